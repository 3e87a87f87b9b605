// The drawing-macro language: short strings of pen commands (U D L R E F G H, B and N
// prefixes, BM x,y, C n, P c,b, S n) drawn from a pen whose point, colour and scale
// carry over from one string to the next.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/page.h"

namespace screen {

struct Pen {
    int x = 0;
    int y = 0;
    int colour = 15;
    int scale = 4;  // four units a pixel at 4
};

// Draws the string on the page with the pen, leaving the pen where the string ends.
void draw_macro(Page& page, Pen& pen, std::string_view commands);

// One drawn line of a string, in pixels, as the interpreter would plot it.
struct MacroSegment {
    int x1, y1, x2, y2;
    int colour;
    bool operator==(const MacroSegment&) const = default;
};

// The lines a string draws from the pen, without a page (paint commands are skipped);
// used to turn small figures into vector drawings. The pen ends where the string ends.
std::vector<MacroSegment> macro_segments(Pen& pen, std::string_view commands);

// A number turned into text as the language does it: a blank before a non-negative number,
// a minus sign before a negative one (" 12", "-3").
std::string num_text(int value);

}  // namespace screen
