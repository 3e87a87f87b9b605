/*
 * Builds one in-process run in this order: scratch folder, headless host fed the script, machine
 * on that host, program on that machine. Each piece is built before the one that takes it. call
 * runs a piece of the program and turns the program's end into a status. tones reads back the log
 * that the machine writes in the folder. Editor adds the title-skipping keys and runs start-up.
 */
#include "tests/design/support/session.h"

#include <fstream>
#include <sstream>

#include "design/program.h"

namespace testing_support {

Session::Session(const std::string& script, SessionOptions options) {
    // The program's working folder holds the logo file, as the installed one does.
    const std::filesystem::path logo = std::string(NEEDLEPAD_SOURCE_DIR) + "/data/LOGO.HQW";
    if (options.with_logo && std::filesystem::exists(logo))
        std::filesystem::copy_file(logo, folder_.path / "LOGO.HQW");
    host_ = std::make_unique<screen::HeadlessHost>(script);
    screen::MachineOptions mo;
    mo.adapter = options.adapter;
    mo.mouse_installed = options.mouse;
    mo.folder = folder_.str();
    mo.tone_log = folder_.at("tones.log");
    // The environment is copied into the lambda, so lookups still work after `options` is gone; an
    // unknown name yields an empty string.
    auto env = options.env;
    if (!env.count("COMSPEC")) env["COMSPEC"] = "/bin/sh";
    mo.getenv = [env](std::string_view name) {
        auto it = env.find(std::string(name));
        return it == env.end() ? std::string() : it->second;
    };
    machine_ = std::make_unique<screen::Machine>(*host_, std::move(mo));
    const profiles::Profile& profile = options.profile ? *options.profile : profiles::ega_profile();
    program_ = std::make_unique<design::Program>(*machine_, profile);
}

Session::~Session() = default;

// Only ProgramEnd is caught; any other exception passes to the caller.
int Session::call(const std::function<void(design::Program&)>& body) {
    try {
        body(*program_);
    } catch (const screen::ProgramEnd& end) {
        return end.status;
    }
    return -1;
}

void Session::startup() {
    call([](design::Program& g) { design::STARTUP(g); });
}

int Session::run() {
    return call([](design::Program& g) { design::run(g); });
}

// Reads (frequency, ticks) pairs until one fails to parse; if no tone was logged the list is
// empty.
std::vector<std::pair<int, int>> Session::tones() const {
    std::vector<std::pair<int, int>> out;
    std::ifstream in(folder_.path / "tones.log");
    int f = 0, t = 0;
    while (in >> f >> t) out.emplace_back(f, t);
    return out;
}

Editor::Editor(const std::string& keys, SessionOptions options)
    : s(std::string(kSkipTitle) + keys, std::move(options)) {
    s.startup();
}

void Editor::command(const std::string& code) {
    // Set before every command, so a value left by the previous command does not carry over.
    s.g().move_ok = true;
    design::run_command(s.g(), code);
}

}  // namespace testing_support
