// Runs the design program in-process on the headless host: a script of keys and clicks, a
// scratch folder, a tone log, and the program state and pages to check afterwards.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "design/state.h"
#include "profiles/profile.h"
#include "screen/host/host_headless.h"
#include "screen/machine.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

struct SessionOptions {
    bool mouse = true;
    screen::Adapter adapter = screen::Adapter::Vga;
    // Environment seen by the program; COMSPEC is set to /bin/sh unless given here.
    std::map<std::string, std::string> env;
    const profiles::Profile* profile = nullptr;  // EGA when null
    bool with_logo = true;                       // LOGO.HQW copied into the folder
};

// The adapter a build's own display is.
inline screen::Adapter adapter_for(const profiles::Profile& p) {
    static constexpr profiles::PerBuild<screen::Adapter> kAdapters{
        .ega = screen::Adapter::Vga,
        .cga = screen::Adapter::Cga,
        .hercules = screen::Adapter::Hercules};
    return p.pick(kAdapters);
}

// The two keys that pass the title pages.
inline constexpr const char* kSkipTitle = "key Space\nkey Space\n";

class Session {
  public:
    explicit Session(const std::string& script, SessionOptions options = {});
    ~Session();

    // Start-up only (title, design screen); the script must cover what start-up reads.
    void startup();
    // Start-up and the main loop until the program ends; returns the exit status
    // (3 when the script ran out while the program waited for input).
    int run();
    // Calls `body` with the program, catching the end of the program; returns its status,
    // or -1 when `body` returned normally.
    int call(const std::function<void(design::Program&)>& body);

    // One key poll that finds no key, as the prompt before an operation that reads the mouse
    // alone makes: the script's last key counts as seen and its next line is handed over.
    void idle_key_poll() { machine_->inkey(); }

    design::Program& g() { return *program_; }
    screen::Machine& m() { return *machine_; }
    const screen::Page& page(int n) const { return machine_->display().page(n); }
    // Every tone played so far as (frequency, ticks).
    std::vector<std::pair<int, int>> tones() const;
    const std::filesystem::path& folder() const { return folder_.path; }

  private:
    TempFolder folder_;  // removed with everything in it when the session ends
    std::unique_ptr<screen::HeadlessHost> host_;
    std::unique_ptr<screen::Machine> machine_;
    std::unique_ptr<design::Program> program_;
};

// A session whose start-up has run, ready for commands given one by one.
struct Editor {
    explicit Editor(const std::string& keys, SessionOptions options = {});
    // One pass of the main loop for a command code.
    void command(const std::string& code);
    design::Program& g() { return s.g(); }
    Session s;
};

}  // namespace testing_support
