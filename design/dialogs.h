// The message line, the beep and the two prompts every operation uses.
#pragma once

#include <string>
#include <string_view>

// The message line prints with text_colour and print_at, and so do its users.
#include "design/screen_text.h"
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

}  // namespace design
