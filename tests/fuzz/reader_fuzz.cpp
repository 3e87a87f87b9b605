// Arbitrary bytes read by the pattern reader alone, from memory, with nothing drawn (the
// CGA build only counts and stores cells while it reads). One machine serves every input, so
// an execution costs the read and the grid check. The read must end, with or without a
// failure, leaving a grid of known codes whose counts match.
#include <cstdint>
#include <string>

#include "design/patfiles/pattern_reader.h"
#include "design/state.h"
#include "profiles/profile.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz_support::Headless reader(profiles::cga_profile());
    design::Program& g = reader.g;
    g.grid.empty();
    g.column_count.fill(0);
    g.row_count.fill(0);
    g.error_flag = 0;
    if (g.m.files().open_bytes(std::string(reinterpret_cast<const char*>(data), size)) != 0)
        fuzz_support::fault("the bytes did not open");
    const bool whole = design::read_pattern(g);
    if (!whole && g.error_flag == 0) fuzz_support::fault("a failed read left no error number");
    g.m.close();
    fuzz_support::check_grid(g);
    return 0;
}
