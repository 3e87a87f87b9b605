// The design view: the window of cells onto the grid (its size is the profile's), its cells,
// the cursor, the scroll thumbs, and PICKCORNER, the modal pointer on the cloth picture.
#pragma once

#include <string>
#include <string_view>

// The cells of the view (cell_box, in_view, draw_cell_code) come with it.
#include "design/cell_draw.h"
#include "design/state.h"
#include "screen/geometry.h"

namespace design {

// The colour of the cursor cross and the arrow pointer over a cell of this code.
int arrow_colour_of(const Program& g, int code);

void DRAWCELL(Program& g, int c, int r);
void DRAWCURSOR(Program& g);

// New origin (p, q), or p = -1 for jump mode; cursor (r, s).
void MOVEVIEW(Program& g, int p, int q, int r, int s);

// The design area of the view at its origin: the background box, the grid lines, then each
// stitched cell's DRAWCELL, one after the other (any build).
void draw_view_cells(Program& g);
// The same pixels composed a row at a time; taken by the colour build, whose cell boxes lie
// between the grid lines. False (nothing drawn) where not taken.
bool draw_view_by_rows(Program& g);

// Thumb offsets along their tracks for a view origin, in the given build and in the EGA one.
int vertical_thumb(const profiles::Profile& p, int origin_row);
int horizontal_thumb(const profiles::Profile& p, int origin_column);
int vertical_thumb(int origin_row);
int horizontal_thumb(int origin_column);

enum class PickMode { Arrow, Box };

// The modal pointer on the cloth page; leaves its result in g.pick_c, g.pick_r (column 0:
// cancelled).
void PICKCORNER(Program& g, int rmin, int rmax, int cmax, int cmin, int start_c, int start_r,
                std::string_view prompt, PickMode mode);

// The arrow pointer on the cloth picture at cell (c, r) in the given colour; the block under
// it is saved in g.arrow_block first.
void draw_arrow(Program& g, int c, int r, int colour);
void restore_arrow(Program& g, int c, int r);

// A dashed outline (black and white dashes of 8 pixels) with the strips under its edges
// saved, and its erasing by putting the strips back.
void draw_dashed_outline(Program& g, EdgeStrips& strips, int x1, int y1, int x2, int y2);
void erase_dashed_outline(Program& g, const EdgeStrips& strips, int x1, int y1, int x2, int y2);

}  // namespace design
