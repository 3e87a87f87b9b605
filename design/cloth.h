// The cloth picture: its frame, how each build shows and leaves it, the design outline the
// two-colour builds draw it as, and the view-cloth command.
#pragma once

#include <string>
#include <string_view>

#include "design/state.h"
#include "screen/draw_macro.h"
#include "screen/page.h"

namespace design {

// Draws the cloth frame on page 1 (narrow: the frame drawn after clearing the pattern).
void prepare_cloth_page(Program& g, bool narrow);

// Shows the cloth picture for an operation that works on it (view cloth, jump, copy/move,
// centering). EGA: the kept cloth page becomes active and shown. Hercules: page 1 becomes
// active and shown and the picture is rebuilt on it. CGA: the whole design screen is saved
// in g.whole_screen and DRAWCLOTH draws the picture in the four-colour mode.
void show_cloth(Program& g);
// Back to the design screen, untouched, active and shown (CGA: the design mode again with
// the saved screen put back).
void leave_cloth(Program& g);
// Draws the shown cloth picture again from the grid after the pattern changed while it was
// shown (the EGA cloth page is kept up to date as cells change, so there it does nothing).
void redraw_cloth(Program& g);

// CGA: the four-colour mode, the cloth frame and the design outline, one pixel per marked
// cell. A key poll per cell of the design's extents; Escape stops the drawing at once.
void DRAWCLOTH(Program& g);
// Hercules: the cloth frame and the design outline, two pixels per marked cell, on the
// active page.
void rebuild_cloth(Program& g);
// A cell of the design outline: stitched, with a neighbour (the border ring included) that
// holds another code.
bool outline_marked(const Program& g, int c, int r);

// An outline mark at cloth pixel (x, y) as its two drawing-macro strings (the pen placed, then
// the mark), and the same pixels and pen drawn straight onto a page with the pen at scale 4.
std::string outline_mark_place(int x, int y);
void draw_outline_mark(screen::Page& page, screen::Pen& pen, std::string_view strokes, int x,
                       int y);

void VIEWCLOTH(Program& g);

}  // namespace design
