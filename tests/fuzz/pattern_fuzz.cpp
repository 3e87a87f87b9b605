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
#include "tests/support/temp_folder.h"

namespace {

[[noreturn]] void fault(const char* what, int a = 0, int b = 0) {
    std::fprintf(stderr, "pattern_fuzz: %s (%d, %d)\n", what, a, b);
    std::abort();
}

// The program's folder for the run, removed when the fuzzer ends.
const std::filesystem::path& folder() {
    static const TempFolder f;
    return f.path;
}

void check_grid(const design::Program& g) {
    using design::kColumns;
    using design::kEmpty;
    using design::kRows;
    for (int r = 0; r <= kRows + 1; ++r)
        for (int c = 0; c <= kColumns + 1; ++c) {
            const int k = g.grid.at(c, r);
            const bool ring = c == 0 || r == 0 || c == kColumns + 1 || r == kRows + 1;
            if (ring && k != 0) fault("border ring written", c, r);
            if (!ring && k > 15 && k != kEmpty) fault("unknown cell code", c, r);
        }
    for (int c = 1; c <= kColumns; ++c) {
        int n = 0;
        for (int r = 1; r <= kRows; ++r) n += g.grid.at(c, r) != kEmpty;
        if (g.column_count[std::size_t(c)] != n) fault("column count", c, n);
    }
    for (int r = 1; r <= kRows; ++r) {
        int n = 0;
        for (int c = 1; c <= kColumns; ++c) n += g.grid.at(c, r) != kEmpty;
        if (g.row_count[std::size_t(r)] != n) fault("row count", r, n);
    }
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
        fault("the load did not end normally", end.status);
    }
    if (machine.files().is_open()) fault("the file was left open");
    check_grid(g);
    return 0;
}
