// What the fuzz targets share: a design program on a headless machine, a stop with a message,
// and the check that the pattern grid holds only colours and the empty code, an untouched
// border ring and matching stitch counts.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "design/state.h"
#include "profiles/profile.h"
#include "screen/host/host_headless.h"
#include "screen/machine.h"

namespace fuzz_support {

// A design program with `profile` on a headless machine with no input and no folder, its
// error trap armed, in the design screen's mode when asked; one serves every input of a target.
struct Headless {
    explicit Headless(const profiles::Profile& profile, bool design_mode = false)
        : host(""), machine(host, options()), g(machine, profile) {
        g.arm_flag_trap();
        if (design_mode) machine.screen(g.p.design_mode, 0);
    }
    static screen::MachineOptions options() {
        screen::MachineOptions o;
        o.folder = "/nonexistent";
        o.getenv = [](std::string_view) { return std::string(); };
        return o;
    }
    screen::HeadlessHost host;
    screen::Machine machine;
    design::Program g;
};

[[noreturn]] inline void fault(const char* what, int a = 0, int b = 0) {
    std::fprintf(stderr, "fuzz target: %s (%d, %d)\n", what, a, b);
    std::abort();
}

// Names the first cell or count that is wrong. Slow: only called once a fault is known.
[[noreturn]] inline void report_grid_fault(const design::Program& g) {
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
    fault("grid check");
}

// The same check, cheap enough to run after every read: the ring is all 0, every cell is a
// colour or empty, and the counts match. A row that is all empty (most rows, for most inputs)
// is recognised a word at a time.
inline void check_grid(const design::Program& g) {
    using design::kColumns;
    using design::kEmpty;
    using design::kRows;
    // Eight empty cells as one word; a row is 25 words. (Not memcmp: libFuzzer would take
    // every row it compares as a word worth trying.)
    static_assert(kColumns % 8 == 0);
    constexpr std::uint64_t kEmptyWord = 0x0101010101010101u * kEmpty;
    const auto all_empty = [](const std::uint8_t* row) {
        std::uint64_t differ = 0;
        for (int i = 0; i < kColumns; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, row + i, sizeof word);
            differ |= word ^ kEmptyWord;
        }
        return differ == 0;
    };
    bool wrong = false;
    for (int c = 0; c <= kColumns + 1; ++c)
        wrong |= g.grid.at(c, 0) != 0 || g.grid.at(c, kRows + 1) != 0;
    std::array<int, kColumns + 2> columns{};
    for (int r = 1; r <= kRows; ++r) {
        wrong |= g.grid.at(0, r) != 0 || g.grid.at(kColumns + 1, r) != 0;
        const std::uint8_t* row = g.grid.cells.data() + design::Grid::index(1, r);
        int stitched = 0;
        if (!all_empty(row)) {
            for (int c = 1; c <= kColumns; ++c) {
                const int k = row[c - 1];
                if (k == kEmpty) continue;
                wrong |= k > 15;
                ++stitched;
                ++columns[std::size_t(c)];
            }
        }
        wrong |= stitched != g.row_count[std::size_t(r)];
    }
    for (int c = 1; c <= kColumns; ++c)
        wrong |= columns[std::size_t(c)] != g.column_count[std::size_t(c)];
    if (wrong) report_grid_fault(g);
}

}  // namespace fuzz_support
