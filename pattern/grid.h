// The pattern grid: 200 columns by 140 rows of stitch cells inside a one-cell border ring.
// Each cell holds a colour code: 0..15 a thread colour, 20 the empty cell.
#pragma once

#include <array>
#include <cstdint>

namespace pattern {

constexpr int kColumns = 200;
constexpr int kRows = 140;
constexpr std::uint8_t kEmpty = 20;

struct Grid {
    // Columns 0..201 by rows 0..141; the ring (columns 0 and 201, rows 0 and 141) holds 0.
    std::array<std::uint8_t, (kColumns + 2) * (kRows + 2)> cells{};

    static std::size_t index(int c, int r) {
        return std::size_t(r) * (kColumns + 2) + std::size_t(c);
    }
    std::uint8_t at(int c, int r) const { return cells[index(c, r)]; }
    void store(int c, int r, std::uint8_t code) { cells[index(c, r)] = code; }

    // Every cell of the pattern empty, the ring 0.
    void empty() {
        cells.fill(0);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c) store(c, r, kEmpty);
    }
};

// The smallest box of cells holding every stitched cell (any code but the empty one); all 0
// when nothing is stitched.
struct Extents {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool empty() const { return left == 0; }
    int width() const { return empty() ? 0 : right - left + 1; }
    int height() const { return empty() ? 0 : bottom - top + 1; }
};
Extents stitched_extents(const Grid& grid);

// An empty grid, ready to take stitches.
Grid empty_grid();

}  // namespace pattern
