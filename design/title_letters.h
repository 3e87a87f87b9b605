// The two monogram letters of the title page, H and Q, as drawing-macro strings. Each
// outline is a closed path from the letter's lower-left corner, followed by a move without
// drawing to a point of the letter's body where the fill starts.
#pragma once

#include <string>
#include <string_view>

namespace design {

// Letter outlines in units (H 51 wide, Q 30 wide, both 20 high), ending with the move to
// the fill point.
std::string_view letter_h_outline();
std::string_view letter_q_outline();

// "S" scale, " C " outline colour, the outline, " P" fill "," outline colour.
std::string letter_string(int scale, int outline_colour, int fill_colour, std::string_view outline);

}  // namespace design
