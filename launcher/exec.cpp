/*
 * Finds the running program's folder from the /proc/self/exe link and replaces the process with a
 * build's file there.
 */
#include "launcher/exec.h"

#include <unistd.h>

#include <string>
#include <system_error>

extern char** environ;

namespace launcher {

std::filesystem::path own_folder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // A failed or non-absolute link gives an empty path, which start_build refuses.
    if (error || !self.is_absolute()) return {};
    return self.parent_path();
}

bool start_build(Build build, const std::filesystem::path& folder) {
    if (folder.empty()) return false;
    const std::string name(build_name(build));
    const std::string file = (folder / name).string();
    char* const argv[] = {const_cast<char*>(name.c_str()), nullptr};
    // execve returns only when it fails.
    execve(file.c_str(), argv, environ);
    return false;
}

}  // namespace launcher
