// Laying one stitch: the cell, its counts, its box in the design area and (EGA) its cloth
// mark.
#pragma once

#include "design/state.h"

namespace design {

void PLACESTITCH(Program& g, int c, int r, int k);

// The cloth-page mark of cell (c, r) in code k, drawn on the active page.
void draw_cloth_mark(Program& g, int c, int r, int k);

// The stitch symbol of code k with the pen at (x, y), the top-left pixel of a cell box.
void draw_symbol(Program& g, int k, int x, int y);

}  // namespace design
