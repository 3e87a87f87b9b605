// Laying one stitch: the cell, its counts, its box in the design area and (EGA) its cloth
// mark.
#pragma once

#include <string>

#include "design/state.h"
#include "screen/draw_macro.h"
#include "screen/page.h"

namespace design {

void PLACESTITCH(Program& g, int c, int r, int k);

// The cloth-page mark of cell (c, r) in code k, drawn on the active page.
void draw_cloth_mark(Program& g, int c, int r, int k);

// The mark as its two drawing-macro strings: the pen placed at the cell's cloth pixel, then
// the mark in code k (on white, a black tick after it). This is what the mark is; the
// straight drawing below gives the same pixels and pen.
std::string cloth_mark_place(int c, int r);
std::string cloth_mark_strokes(int k);

// The mark drawn straight onto a page, without strings, with the pen at scale 4; the pen is
// left where the strings leave it.
void draw_cloth_mark(screen::Page& page, screen::Pen& pen, int c, int r, int k);

}  // namespace design
