// Arbitrary bytes as a pattern file, loaded by LOADPAT as the pattern directory calls it, on a
// headless machine. Whatever the bytes, the load must end normally (a failure waits for the
// one key the script gives), only cells of the grid may change, every cell must hold a
// colour or the empty code, and the stitch counts must match the grid.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "design/patfiles/loadpat.h"
#include "design/state.h"
#include "profiles/profile.h"
#include "screen/errors.h"
#include "screen/host/host_headless.h"
#include "screen/machine.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/temp_folder.h"

namespace {

// The program's folder for the run, removed when the fuzzer ends.
const std::filesystem::path& folder() {
    static const TempFolder f;
    return f.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(folder() / "FUZZ.PAT", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    screen::HeadlessHost host("key Space\n");
    screen::MachineOptions options;
    options.folder = folder().string();
    options.getenv = [](std::string_view) { return std::string(); };
    screen::Machine machine(host, options);
    design::Program g(machine, profiles::ega_profile());
    machine.screen(g.p.design_mode, 0);
    g.arm_flag_trap();
    try {
        design::LOADPAT(g, "FUZZ");
    } catch (const screen::ProgramEnd& end) {
        fuzz_support::fault("the load did not end normally", end.status);
    }
    if (machine.files().is_open()) fuzz_support::fault("the file was left open");
    fuzz_support::check_grid(g);
    return 0;
}
