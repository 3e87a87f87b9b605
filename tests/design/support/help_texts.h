// The help screen of the two-colour builds as texts at their places (keys and descriptions
// joined: these builds print them in one colour), and the check of a whole page against it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/display.h"
#include "screen/page.h"
#include "tests/design/support/text_check.h"

namespace testing_support {

struct PlacedText {
    int row, column;
    std::string text;
};

inline std::vector<PlacedText> mono_help_texts(const std::string& print_type) {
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

// The page holds exactly these texts, in the mode's one foreground, and nothing else.
inline ::testing::AssertionResult PageHoldsOnly(const screen::Page& page, screen::ModeId mode,
                                                const std::vector<PlacedText>& texts) {
    for (const auto& t : texts) {
        auto r = TextInMode(page, mode, t.row, t.column, t.text);
        if (!r) return r;
    }
    screen::Display want(adapter_for(mode));
    want.select_graphics(mode, 0, 0);
    for (const auto& t : texts) {
        want.locate(t.row, t.column);
        want.print(t.text);
    }
    if (page.px != want.page(0).px)
        return ::testing::AssertionFailure() << "the page holds other pixels as well";
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
