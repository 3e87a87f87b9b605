// The help screen of each build as texts at their places: on the EGA each key and its
// description in their own colours, on the two-colour builds joined in the one foreground;
// and the check of a whole page against them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/display.h"
#include "screen/page.h"
#include "tests/design/support/text_check.h"

namespace testing_support {

// Every text of the EGA help screen, the colour in effect being (14, 0).
inline std::vector<PlacedText> ega_help_texts(const std::string& print_type) {
    // The arrow keys are shown by their glyph codes 24 to 27, one character each.
    const std::string up(1, char(24)), down(1, char(25)), right(1, char(26)), left(1, char(27));
    // Each entry gives row, column, text and colour: keys in 12, headings and descriptions in 14.
    // Every key text from column 4 is nine characters wide, so its description starts at column
    // 13; for example "W or " + up + "   " is 5 + 1 + 3 = 9. The 21-character "Current Print Type
    // - " at column 27 ends at column 47, so the print type starts at 48.
    return {
        {2, 35, "Needlepad", 14},
        {3, 34, "Help Screen", 14},
        {6, 7, "Movement Keys", 14},
        {8, 4, "Q or Home", 12},
        {8, 13, " - Up and Left", 14},
        {9, 4, "W or " + up + "   ", 12},
        {9, 13, " - Up", 14},
        {10, 4, "E or PgUp", 12},
        {10, 13, " - Up and Right", 14},
        {11, 4, "A or " + left + "   ", 12},
        {11, 13, " - Left", 14},
        {12, 4, "D or " + right + "   ", 12},
        {12, 13, " - Right", 14},
        {13, 4, "Z or End ", 12},
        {13, 13, " - Down and Left", 14},
        {14, 4, "X or " + down + "   ", 12},
        {14, 13, " - Down", 14},
        {15, 4, "C or PgDn", 12},
        {15, 13, " - Down and Right", 14},
        {18, 4, "?", 12},
        {18, 5, " - Help Menu (This Screen)", 14},
        {19, 4, "!", 12},
        {19, 5, " - Clear Pattern", 14},
        {20, 2, "ESC", 12},
        {20, 5, " - Exit Needlepad", 14},
        {6, 33, "Cloth Options", 14},
        {8, 31, "T", 12},
        {8, 32, " - View Cloth", 14},
        {9, 31, "N", 12},
        {9, 32, " - Copy or Move", 14},
        {10, 31, "K", 12},
        {10, 32, " - Center", 14},
        {11, 31, "J", 12},
        {11, 32, " - Jump", 14},
        {6, 60, "Grid Options", 14},
        {8, 58, "O", 12},
        {8, 59, " - Change Symbol", 14},
        {9, 58, "B", 12},
        {9, 59, " - Paint", 14},
        {10, 58, "P", 12},
        {10, 59, " - Pencil up/down", 14},
        {11, 58, "V", 12},
        {11, 59, " - Mirror Mode", 14},
        {14, 45, "File Options", 14},
        {16, 43, "S", 12},
        {16, 44, " - Save Patterns", 14},
        {17, 43, "L", 12},
        {17, 44, " - Load a Pattern", 14},
        {18, 43, "I", 12},
        {18, 44, " - Delete Patterns", 14},
        {19, 43, "/", 12},
        {19, 44, " - Run Setup", 14},
        {21, 43, "R", 12},
        {21, 44, " - Print Pattern", 14},
        {23, 27, "Current Print Type - ", 14},
        {23, 48, print_type, 12},
        {25, 27, "Press any key to continue", 14},
    };
}

// The same layout for the two-colour modes: each key and its description are joined into one text,
// and no entry gives a colour, so PageHoldsOnly never changes the display's colour for these
// texts.
inline std::vector<PlacedText> mono_help_texts(const std::string& print_type) {
    // Builds the nine-character key text ("W or ", the arrow, three spaces), so " - Up" starts at
    // column 13 as on the EGA screen.
    const auto key = [](const char* k, char arrow) { return k + std::string(1, arrow) + "   "; };
    return {
        {2, 35, "Needlepad"},
        {3, 34, "Help Screen"},
        {6, 7, "Movement Keys"},
        {8, 4, "Q or Home - Up and Left"},
        {9, 4, key("W or ", 24) + " - Up"},
        {10, 4, "E or PgUp - Up and Right"},
        {11, 4, key("A or ", 27) + " - Left"},
        {12, 4, key("D or ", 26) + " - Right"},
        {13, 4, "Z or End  - Down and Left"},
        {14, 4, key("X or ", 25) + " - Down"},
        {15, 4, "C or PgDn - Down and Right"},
        {18, 4, "? - Help Menu (This Screen)"},
        {19, 4, "! - Clear Pattern"},
        {20, 2, "ESC - Exit Needlepad"},
        {6, 33, "Cloth Options"},
        {8, 31, "T - View Cloth"},
        {9, 31, "N - Copy or Move"},
        {10, 31, "K - Center"},
        {11, 31, "J - Jump"},
        {6, 60, "Grid Options"},
        {8, 58, "O - Change Symbol"},
        {9, 58, "B - Paint"},
        {10, 58, "P - Pencil up/down"},
        {11, 58, "V - Mirror Mode"},
        {14, 45, "File Options"},
        {16, 43, "S - Save Patterns"},
        {17, 43, "L - Load a Pattern"},
        {18, 43, "I - Delete Patterns"},
        {19, 43, "/ - Run Setup"},
        {20, 43, "R - Print Pattern"},
        {23, 27, "Current Print Type - " + print_type},
        {25, 27, "Press any key to continue"},
    };
}

// The page holds exactly these texts, each in its colour, and nothing else.
inline ::testing::AssertionResult PageHoldsOnly(const screen::Page& page, screen::ModeId mode,
                                                const std::vector<PlacedText>& texts) {
    // Checks each text at its own place first, so a failure names the first wrong character and
    // pixel rather than just a differing page.
    for (const auto& t : texts) {
        auto r = TextInMode(page, mode, t.row, t.column, t.text, t.colour);
        if (!r) return r;
    }
    // Then prints every text onto a fresh display in the same mode and compares whole pages. This
    // catches lit pixels outside the listed texts, which the per-text check never looks at.
    screen::Display want(adapter_for(mode));
    want.select_graphics(mode, 0, 0);
    for (const auto& t : texts) {
        // A colour is set only for entries that give one (0 or above); otherwise the colour in
        // effect stays, which for the two-colour lists is the display's starting colour.
        if (t.colour >= 0) want.set_colour(t.colour, 0);
        want.locate(t.row, t.column);
        want.print(t.text);
    }
    // The pixel vectors are equal only when both pages have the same size and every pixel matches.
    if (page.px != want.page(0).px)
        return ::testing::AssertionFailure() << "the page holds other pixels as well";
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
