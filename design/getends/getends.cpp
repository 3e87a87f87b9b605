/*
 * Keeps per-column and per-row counts of non-empty cells in step with the grid, so FINDENDS finds
 * the stitched extents from the counts alone. TALLYCELL reads the cell's old code, so it must run
 * before the store.
 */
#include "design/getends/getends.h"

namespace design {

// Only changes between empty and non-empty move the counts; recoding a stitched cell leaves them
// unchanged.
void TALLYCELL(Program& g, int c, int r, int k) {
    const int now = g.grid.at(c, r);
    if (k != kEmpty && now == kEmpty) {
        ++g.column_count[std::size_t(c)];
        ++g.row_count[std::size_t(r)];
    } else if (k == kEmpty && now != kEmpty) {
        --g.column_count[std::size_t(c)];
        --g.row_count[std::size_t(r)];
    }
}

// Scanning upward, the first counted index sets left or top, and the last sets right or bottom.
// Stitches in columns 3 and 7 give left 3 and right 7.
Extents FINDENDS(const Program& g) {
    Extents e;
    for (int c = 1; c <= kColumns; ++c) {
        if (g.column_count[std::size_t(c)] == 0) continue;
        if (e.left == 0) e.left = c;
        if (e.right < c) e.right = c;
    }
    for (int r = 1; r <= kRows; ++r) {
        if (g.row_count[std::size_t(r)] == 0) continue;
        if (e.top == 0) e.top = r;
        if (e.bottom < r) e.bottom = r;
    }
    return e;
}

// The counts are zeroed along with the cells so that they still match the grid.
void clear_grid(Program& g) {
    g.grid.empty();
    g.column_count.fill(0);
    g.row_count.fill(0);
}

}  // namespace design
