#include "design/title_letters.h"

#include "screen/draw_macro.h"

namespace design {

std::string_view letter_h_outline() {
    // Two stems 12 units wide with bevelled outer tops, joined by a bar 6 units high;
    // filled from the foot of the left stem. The stems' feet are drawn as two odd moves
    // each so that, at a scale of 2.5 pixels a unit, the rounded moves left and right still
    // add up to the same width and the path closes.
    return " U17 E3 R9 D7 R27 U7 R9 F3 D17 L5 L7 U7 L27 D7 L5 L7 BR6 BU3";
}

std::string_view letter_q_outline() {
    // A bowl with bevelled corners and a tail leaving it at the lower right. The tail's
    // upper edge runs on into the bowl and is drawn twice, so the counter (an octagon)
    // hangs on the same path and stays a closed hole. Filled from the bowl's lower left.
    // The top is two odd moves so that the path also closes at 2.5 pixels a unit.
    return " U16 E4 R7 R9 F4 D10 H6 H3 L6 G3 D4 F3 R6 E3 U4 F6 F6 L4 H3 G3 L20 BR3 BU3";
}

std::string letter_string(int scale, int outline_colour, int fill_colour,
                          std::string_view outline) {
    using screen::num_text;
    return "S" + num_text(scale) + " C " + num_text(outline_colour) + std::string(outline) + " P" +
           num_text(fill_colour) + "," + num_text(outline_colour);
}

}  // namespace design
