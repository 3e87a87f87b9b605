// The process side of the machine: options from the environment and the program entry.
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "screen/environment_check.h"
#include "screen/machine.h"

namespace screen {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

MachineOptions options_from_environment() {
    MachineOptions options;
    options.adapter = parse_adapter(variable("NEEDLEPAD_ADAPTER"));
    options.mouse_installed = variable("NEEDLEPAD_MOUSE") != "none";
    options.tone_log = variable("NEEDLEPAD_TONES");
    options.title_log = variable("NEEDLEPAD_TITLES");
    return options;
}

int run_program(const std::function<void(Machine&)>& program) {
    // A write past the file size limit then fails with EFBIG, which the file services report
    // as a failed write, instead of ending the program and losing the design.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string refused =
        refused_choice([](std::string_view name) { return variable(std::string(name).c_str()); });
    if (!refused.empty()) {
        std::cerr << refused << '\n';
        return 2;
    }
    std::unique_ptr<Host> host;
    try {
        host = make_host_from_environment();
    } catch (const ProgramEnd& end) {
        return end.status;  // the host has said why on stderr
    }
    if (!host) {
        std::cerr << "Needlepad cannot start: no host to run on.\n";
        return 1;
    }
    Machine machine(*host, options_from_environment());
    int status = 0;
    try {
        program(machine);
    } catch (const ProgramEnd& end) {
        status = end.status;
    } catch (const std::exception& failure) {
        std::cerr << "Needlepad stopped: " << failure.what() << '\n';
        status = 1;
    }
    if (machine.display().mode() == ModeId::Text) {
        std::string text = machine.display().text().dump();
        if (!text.empty() && text.back() != '\n') text.push_back('\n');
        std::cout << text << std::flush;
    }
    host->finish(machine.view());
    return status;
}

}  // namespace screen
