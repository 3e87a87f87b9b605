// NPSTART: finds the active display adapter and starts the build of the design program
// that fits it, or says that none does.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "launcher/detect.h"
#include "launcher/exec.h"
#include "launcher/select.h"
#include "launcher/simulated_machine.h"
#include "screen/environment_check.h"

namespace {

constexpr std::string_view kNoAdapter = "Error: No Compatible Graphics Adaptor Active";
// The status is the number of characters written: the message and its line end.
constexpr int kNoAdapterStatus = 45;
static_assert(kNoAdapter.size() + 1 == kNoAdapterStatus);

}  // namespace

int main() {
    // An unknown host, mouse or adapter is refused here as the builds would refuse it.
    const std::string refused = screen::refused_choice([](std::string_view name) {
        const char* value = std::getenv(std::string(name).c_str());
        return std::string(value ? value : "");
    });
    if (!refused.empty()) {
        std::fprintf(stderr, "%s\n", refused.c_str());
        return 2;
    }
    const char* adapter = std::getenv("NEEDLEPAD_ADAPTER");
    launcher::SimulatedMachine machine(launcher::machine_for_adapter(adapter ? adapter : ""));
    const launcher::Flags flags = launcher::detect(machine);

    const auto folder = launcher::own_folder();
    // A build that starts replaces this process, so only failed starts come back here.
    launcher::choose(flags,
                     [&](launcher::Build build) { return launcher::start_build(build, folder); });

    std::fwrite(kNoAdapter.data(), 1, kNoAdapter.size(), stdout);
    std::fputc('\n', stdout);
    return kNoAdapterStatus;
}
