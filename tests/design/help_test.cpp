// The help screen: its texts, places and colours on the blue background, the print type it
// names, and the way back to the design screen with the key that ended it swallowed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/help/help.h"
#include "design/program.h"
#include "screen/display.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"

namespace {

using namespace design;
using testing_support::Editor;
using testing_support::Session;
using testing_support::TextAt;

struct HelpText {
    int row, column;
    std::string text;
    int colour;
};

const std::string kArrowUp(1, char(24)), kArrowDown(1, char(25)), kArrowRight(1, char(26)),
    kArrowLeft(1, char(27));

// Every text of the screen with the print type "L", the colour in effect being (14, 0).
std::vector<HelpText> expected_help() {
    return {
        {2, 35, "Needlepad", 14},
        {3, 34, "Help Screen", 14},
        {6, 7, "Movement Keys", 14},
        {8, 4, "Q or Home", 12},
        {8, 13, " - Up and Left", 14},
        {9, 4, "W or " + kArrowUp + "   ", 12},
        {9, 13, " - Up", 14},
        {10, 4, "E or PgUp", 12},
        {10, 13, " - Up and Right", 14},
        {11, 4, "A or " + kArrowLeft + "   ", 12},
        {11, 13, " - Left", 14},
        {12, 4, "D or " + kArrowRight + "   ", 12},
        {12, 13, " - Right", 14},
        {13, 4, "Z or End ", 12},
        {13, 13, " - Down and Left", 14},
        {14, 4, "X or " + kArrowDown + "   ", 12},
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
        {23, 48, "L", 12},
        {25, 27, "Press any key to continue", 14},
    };
}

TEST(Help, EveryTextInItsPlaceAndColourOnBlue) {
    Editor e("");
    e.s.m().color(14, 0);  // as the main loop leaves it for the status line
    HELP(e.s.g(), "L");
    EXPECT_EQ(e.s.m().display().background(), 1);
    EXPECT_EQ(e.s.m().display().mode(), screen::ModeId::Ega);

    // Everything on the page is one of these texts; the rest is cleared.
    screen::Display want;
    want.select_graphics(screen::ModeId::Ega, 0, 0);
    for (const auto& t : expected_help()) {
        EXPECT_TRUE(TextAt(e.s.page(0), t.row, t.column, t.text, t.colour));
        want.set_colour(t.colour, 0);
        want.locate(t.row, t.column);
        want.print(t.text);
    }
    EXPECT_TRUE(e.s.page(0).px == want.page(0).px) << "the page holds other pixels as well";
}

TEST(Help, ArrowCharactersAreDrawn) {
    Editor e("");
    HELP(e.s.g(), "L");
    // The arrow cells (column 9 of rows 9, 11, 12, 14) are not blank and differ from each other.
    std::vector<std::vector<int>> cells;
    for (int row : {9, 11, 12, 14}) {
        std::vector<int> px;
        for (int y = (row - 1) * 14; y < row * 14; ++y)
            for (int x = 64; x < 72; ++x) px.push_back(e.s.page(0).at(x, y));
        EXPECT_GT(std::count(px.begin(), px.end(), 12), 4) << row;
        for (const auto& other : cells) EXPECT_NE(px, other) << row;
        cells.push_back(px);
    }
}

TEST(Help, ShowsThePrintTypeItIsGiven) {
    for (const char* type : {"L", "C", "S"}) {
        Editor e("");
        HELP(e.s.g(), type);
        EXPECT_TRUE(TextAt(e.s.page(0), 23, 27, "Current Print Type - ", 14)) << type;
        EXPECT_TRUE(TextAt(e.s.page(0), 23, 48, type, 12)) << type;
    }
}

TEST(Help, TheKeyOrClickAfterItIsSwallowedAndTheScreenRebuilt) {
    for (const char* input : {"key D\n", "key Right\n", "key o\n", "click 100 100\n"}) {
        Editor e(input);
        e.command("M");  // the cursor cross as every pass draws it
        const auto before = e.s.page(0).px;
        e.command("?");
        EXPECT_EQ(e.s.g().cursor_c, 1) << input;
        EXPECT_EQ(e.s.g().cursor_r, 1) << input;
        EXPECT_EQ(e.s.g().pen, PenState::Up) << input;
        EXPECT_EQ(e.s.m().display().background(), 0) << input;
        EXPECT_TRUE(e.s.page(0).px == before) << input << ": the design screen differs";
    }
}

TEST(Help, LeavesThePenUpAndKeepsTheMenuAndStitches) {
    Editor e("key x\n");
    e.command("P");  // pen down: a stitch at (1, 1)
    e.command("U");  // the SETUP MENU, and a second stitch on the same cell
    ASSERT_EQ(e.s.g().pen, PenState::Down);
    e.command("?");
    EXPECT_EQ(e.s.g().pen, PenState::Up);
    EXPECT_EQ(e.s.g().menu, 4);
    EXPECT_EQ(e.s.g().grid.at(1, 1), 0);
    EXPECT_TRUE(TextAt(e.s.page(0), 5, 59, "    SETUP MENU", 12));
    EXPECT_TRUE(TextAt(e.s.page(0), 11, 59, " Print Type = ", 14));
    EXPECT_TRUE(TextAt(e.s.page(0), 11, 73, "L", 11));
    EXPECT_TRUE(testing_support::CountsMatchGrid(e.s.g()));
}

}  // namespace
