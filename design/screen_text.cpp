/*
 * Text colour changes only where the profile sets colours; text prints at a chosen place.
 */
#include "design/screen_text.h"

namespace design {

void text_colour(Program& g, int fg, int bg) {
    if (g.p.sets_colours) g.m.color(fg, bg);
}

void print_at(Program& g, int row, int col, std::string_view text) {
    g.m.locate(row, col);
    g.m.print(text);
}

}  // namespace design
