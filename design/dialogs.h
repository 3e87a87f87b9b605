// The message line, the beep and the two prompts every operation uses.
#pragma once

#include <string>
#include <string_view>

#include "design/state.h"

namespace design {

void SHOWMSG(Program& g, std::string_view text);
void CLEARMSG(Program& g);
void ERRBEEP(Program& g);
// "Y" or "N".
std::string YESNO(Program& g, std::string_view question);
// The first letter of `first` or of `second`, or the Escape character.
std::string CHOOSE(Program& g, std::string_view question, std::string_view first,
                   std::string_view second);

// Text colour (fg, bg) where the build sets colours; the two-colour builds set none.
void text_colour(Program& g, int fg, int bg);
// Prints at (row, col).
void print_at(Program& g, int row, int col, std::string_view text);

}  // namespace design
