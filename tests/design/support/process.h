// Runs a built program as its own process in a folder, with an environment and a script for
// the headless host, and collects its exit status and output.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace testing_support {

struct ProcessResult {
    int status = -1;
    std::string out;
    std::string err;
};

// The path of a built executable (NPCOLOR, NPSTART, ...).
std::filesystem::path built_program(const std::string& name);

// Runs `program` in `folder` with exactly `env` (plus PATH); when `script` is not empty it
// is written to the folder and the headless host is selected. `in_child` runs in the new
// process just before the program starts (to set a limit or the umask).
ProcessResult run_process(const std::filesystem::path& program, const std::filesystem::path& folder,
                          std::map<std::string, std::string> env, const std::string& script,
                          const std::function<void()>& in_child = {});

}  // namespace testing_support
