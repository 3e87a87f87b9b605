// The order in which a shifted copy of a box of cells must be written so that every source
// cell is read before anything overwrites it, whatever the overlap.
#pragma once

#include "design/state.h"

namespace design {

// Calls visit(x, y, code) for each stitched cell of columns c1..c2 and rows r1..r2 (c1 <= c2,
// r1 <= r2): columns form the outer loop, rows the inner; a box going left (dx < 0) is read
// from its left column, otherwise from its right one, and likewise up or down for rows.
template <class Visit>
void for_each_stitch_in_shift_order(const Program& g, int c1, int r1, int c2, int r2, int dx,
                                    int dy, Visit visit) {
    const int c_step = dx < 0 ? 1 : -1;
    const int r_step = dy < 0 ? 1 : -1;
    const int c_from = dx < 0 ? c1 : c2, c_to = dx < 0 ? c2 : c1;
    const int r_from = dy < 0 ? r1 : r2, r_to = dy < 0 ? r2 : r1;
    for (int x = c_from; x != c_to + c_step; x += c_step) {
        for (int y = r_from; y != r_to + r_step; y += r_step) {
            const int k = g.grid.at(x, y);
            if (k != kEmpty) visit(x, y, k);
        }
    }
}

}  // namespace design
