/*
 * Finds the box of stitched cells by scanning the pattern area row by row, and makes a fresh empty
 * grid.
 */
#include "pattern/grid.h"

namespace pattern {

Extents stitched_extents(const Grid& grid) {
    Extents e;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            if (grid.at(c, r) == kEmpty) continue;
            if (e.left == 0 || c < e.left) e.left = c;
            if (c > e.right) e.right = c;
            // Rows go top to bottom, so the first stitched row sets top and the last sets bottom.
            if (e.top == 0) e.top = r;
            e.bottom = r;
        }
    }
    return e;
}

Grid empty_grid() {
    Grid g;
    g.empty();
    return g;
}

}  // namespace pattern
