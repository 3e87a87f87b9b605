// Module GETENDS: the stitch counts per column and row, and the design extents.
#pragma once

#include "design/state.h"
#include "pattern/grid.h"

namespace design {

// The design extents: all 0 when nothing is stitched.
using Extents = pattern::Extents;

// Adjusts the two counts for the change of cell (c, r) to code k that the caller is about
// to make; the caller then stores the code.
void TALLYCELL(Program& g, int c, int r, int k);

Extents FINDENDS(const Program& g);

// Every cell empty and every count 0.
void clear_grid(Program& g);

}  // namespace design
