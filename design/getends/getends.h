// Module GETENDS: the stitch counts per column and row, and the design extents.
#pragma once

#include "design/state.h"

namespace design {

struct Extents {
    int left = 0, right = 0, top = 0, bottom = 0;  // all 0 when nothing is stitched
};

// Adjusts the two counts for the change of cell (c, r) to code k that the caller is about
// to make; the caller then stores the code.
void TALLYCELL(Program& g, int c, int r, int k);

Extents FINDENDS(const Program& g);

// Every cell empty and every count 0.
void clear_grid(Program& g);

}  // namespace design
