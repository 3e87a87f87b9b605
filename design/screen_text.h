// Text on the design screen: the text colour where the build sets colours, and text printed
// at a place.
#pragma once

#include <string_view>

#include "design/state.h"

namespace design {

// Text colour (fg, bg) where the build sets colours; the two-colour builds set none.
void text_colour(Program& g, int fg, int bg);
// Prints at (row, col).
void print_at(Program& g, int row, int col, std::string_view text);

}  // namespace design
