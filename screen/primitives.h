// Drawing primitives as free functions on a page. Pixels outside the page are skipped;
// colours above the page's highest are drawn as the highest.
#pragma once

#include <cstdint>
#include <vector>

#include "screen/page.h"

namespace screen {

constexpr std::uint16_t kSolid = 0xFFFF;

void pset(Page& page, int x, int y, int colour);

// A solid run of row y from xa to xb (either order), clipped to the page.
void row_span(Page& page, int xa, int xb, int y, int colour);

// Line from (x1,y1) to (x2,y2), both ends included. The 16-bit style repeats from its top
// bit along the line: a 1 bit draws the pixel, a 0 bit leaves it.
void line(Page& page, int x1, int y1, int x2, int y2, int colour, std::uint16_t style = kSolid);

// Outline of the rectangle with corners (x1,y1) and (x2,y2), in either order. The style runs
// on along the four edges as one pattern.
void box(Page& page, int x1, int y1, int x2, int y2, int colour, std::uint16_t style = kSolid);

// The whole rectangle, edges included, in either corner order.
void fill_box(Page& page, int x1, int y1, int x2, int y2, int colour);

// Paint fill: every pixel 4-connected to (x,y) through pixels that are not the border colour
// gets the fill colour, whatever colour it had. Nothing happens when (x,y) is outside the
// page or is itself the border colour.
void paint(Page& page, int x, int y, int colour, int border);

// Ellipse outline centred at (cx,cy), radius r across and r * aspect down.
void ellipse(Page& page, int cx, int cy, int r, double aspect, int colour);

// A saved rectangle of pixels (screen block save / restore).
struct Block {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> px;
};

// Saves the rectangle (x1,y1)-(x2,y2) (either corner order); pixels outside the page save as 0.
Block save_block(const Page& page, int x1, int y1, int x2, int y2);
// Puts a saved block back with its top-left corner at (x,y), replacing the pixels there.
void restore_block(Page& page, const Block& block, int x, int y);

}  // namespace screen
