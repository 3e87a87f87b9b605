// NPSTART: finds the active display adapter and starts the build of the design program
// that fits it, or says that none does.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "launcher/detect.h"
#include "launcher/exec.h"
#include "launcher/select.h"
#include "launcher/simulated_machine.h"

namespace {

constexpr std::string_view kNoAdapter = "Error: No Compatible Graphics Adaptor Active";
// The status is the number of characters written: the message and its line end.
constexpr int kNoAdapterStatus = 45;
static_assert(kNoAdapter.size() + 1 == kNoAdapterStatus);

}  // namespace

int main() {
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
