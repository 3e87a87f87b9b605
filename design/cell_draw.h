// The cells of the design area: where a cell's box lies, a cell drawn as its stitch shows,
// the stitch symbols of the two-colour builds, and the grid lines between the cells. Used by
// the view (DRAWCELL, MOVEVIEW), by laying a stitch (PLACESTITCH) and by the design screen.
#pragma once

#include "design/state.h"
#include "screen/geometry.h"

namespace design {

// The box of cell (c, r) in the design area at the view's origin, the grid lines around it
// left out.
screen::Rect cell_box(const Program& g, int c, int r);
bool in_view(const Program& g, int c, int r);

// Draws the cell box of (c, r) as code k shows in the build: filled in k's colour (white with
// a black centre) in the colour build; lit, with k's symbol where k has one, in the
// two-colour builds. DRAWCELL and PLACESTITCH both draw their cell with it.
void draw_cell_code(Program& g, int c, int r, int k);

// The stitch symbol of code k with the pen at (x, y), the top-left pixel of a cell box.
void draw_symbol(Program& g, int k, int x, int y);

// The grid lines of the design area: a horizontal line at every cell pitch down and a
// vertical one at every pitch across.
void draw_grid_lines(Program& g);

}  // namespace design
