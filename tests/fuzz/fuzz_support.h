// What the fuzz targets share: a stop with a message, and the check that the pattern grid
// holds only colours and the empty code, an untouched border ring and matching stitch counts.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "design/state.h"

namespace fuzz_support {

[[noreturn]] inline void fault(const char* what, int a = 0, int b = 0) {
    std::fprintf(stderr, "fuzz target: %s (%d, %d)\n", what, a, b);
    std::abort();
}

inline void check_grid(const design::Program& g) {
    using design::kColumns;
    using design::kEmpty;
    using design::kRows;
    std::array<int, kColumns + 2> columns{};
    std::array<int, kRows + 2> rows{};
    for (int r = 0; r <= kRows + 1; ++r)
        for (int c = 0; c <= kColumns + 1; ++c) {
            const int k = g.grid.at(c, r);
            const bool ring = c == 0 || r == 0 || c == kColumns + 1 || r == kRows + 1;
            if (ring) {
                if (k != 0) fault("border ring written", c, r);
                continue;
            }
            if (k > 15 && k != kEmpty) fault("unknown cell code", c, r);
            if (k != kEmpty) ++columns[std::size_t(c)], ++rows[std::size_t(r)];
        }
    for (int c = 1; c <= kColumns; ++c)
        if (g.column_count[std::size_t(c)] != columns[std::size_t(c)])
            fault("column count", c, columns[std::size_t(c)]);
    for (int r = 1; r <= kRows; ++r)
        if (g.row_count[std::size_t(r)] != rows[std::size_t(r)])
            fault("row count", r, rows[std::size_t(r)]);
}

}  // namespace fuzz_support
