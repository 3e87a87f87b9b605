// The menu panel, the pen and mirror switches with their pencils, and the commands that
// leave the drawing modes.
#include <gtest/gtest.h>

#include "design/menu.h"
#include "design/pen.h"
#include "design/program.h"
#include "design/view.h"
#include "screen/display.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::count_colour;
using testing_support::OutlineIs;
using testing_support::RectIs;
using testing_support::Session;

// The pixels of text row `row`, columns `c1`..`c2` of page 0.
std::vector<std::uint8_t> cells(const screen::Page& p, int row, int c1, int c2) {
    // A text row is 14 pixels high and a cell 8 wide: row 5 covers y 56..69 and columns 59..61
    // cover x 464..487.
    std::vector<std::uint8_t> out;
    for (int y = (row - 1) * 14; y < row * 14; ++y)
        for (int x = (c1 - 1) * 8; x < c2 * 8; ++x) out.push_back(p.at(x, y));
    return out;
}

// The same text printed by the display services on a scratch EGA page, in one colour.
std::vector<std::uint8_t> printed(const std::string& text, int fg, int width_cells) {
    // A fresh display draws the reference text, so only the pixels of the printed cells are
    // compared.
    screen::Display d(screen::Adapter::Vga);
    d.select_graphics(screen::ModeId::Ega, 0, 0);
    d.set_colour(fg, 0);
    d.locate(1, 1);
    // The text is padded with blanks to width_cells, so width_cells must be at least text.size().
    d.print(text + std::string(std::size_t(width_cells) - text.size(), ' '));
    return cells(d.page(0), 1, 1, width_cells);
}

struct MenuCase {
    int menu;
    int row;
    int column;
    std::string text;
    int colour;
};

// Each case draws its menu in its own session and compares the cells from its column to the last
// cell of the text.
TEST(Menu, EachMenuShowsItsLines) {
    const MenuCase cases[] = {
        {0, 5, 59, "     MAIN MENU", 12}, {0, 7, 64, "Grid Options", 14},
        {0, 11, 59, " 1 =", 11},          {1, 10, 64, "Print Pattern", 14},
        {2, 8, 64, "Pen DOWN", 14},       {3, 9, 64, "Copy/Move", 14},
        {4, 8, 64, "Run Setup", 14},      {4, 11, 59, " Print Type = ", 14},
        {5, 9, 66, "Exit", 14},           {5, 9, 59, " ESC =", 11},
    };
    for (const auto& tc : cases) {
        Session s(testing_support::kSkipTitle);
        s.startup();
        s.g().menu = tc.menu;
        SHOWMENU(s.g());
        // For example, "Grid Options" at column 64 ends at 64 + 12 − 1 = 75.
        const int last = tc.column + int(tc.text.size()) - 1;
        EXPECT_EQ(cells(s.page(0), tc.row, tc.column, last),
                  printed(tc.text, tc.colour, int(tc.text.size())))
            << "menu " << tc.menu << " row " << tc.row << " \"" << tc.text << "\"";
    }
}

TEST(Menu, SetupMenuShowsThePrintType) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    s.g().menu = 4;
    SHOWMENU(s.g());
    // " Print Type = " fills columns 59..72 of row 11, so the type letter is in column 73, in
    // colour 11.
    EXPECT_EQ(cells(s.page(0), 11, 73, 73), printed("L", 11, 1));
}

TEST(Menu, SwitchingLeavesNoTraceOfTheOldLines) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    s.g().menu = 0;
    SHOWMENU(s.g());
    // Menu 4 is drawn over menu 0, so any line menu 0 had must be blanked.
    s.g().menu = 4;
    SHOWMENU(s.g());
    // Row 7 of the SETUP MENU is blank: all black from column 59 to 77.
    EXPECT_TRUE(RectIs(s.page(0), 464, 84, 615, 97, 0));
    EXPECT_TRUE(RectIs(s.page(0), 464, 126, 615, 139, 0)) << "row 10 is blank too";
}

TEST(Menu, MenuKeysSwitchTheMenu) {
    struct Case {
        const char* key;
        int menu;
    };
    // Lower-case keys choose the menus: f, g, h, u and 1 give 1 to 5, and m returns to 0.
    for (auto tc : {Case{"f", 1}, {"g", 2}, {"h", 3}, {"u", 4}, {"1", 5}, {"m", 0}}) {
        Session s(std::string(testing_support::kSkipTitle) + "key " + tc.key + "\n");
        EXPECT_EQ(s.run(), 3);
        EXPECT_EQ(s.g().menu, tc.menu) << tc.key;
    }
}

TEST(Pen, GridMenuWordFollowsThePen) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    Program& g = s.g();
    g.menu = 2;
    SHOWMENU(g);
    // The word names the command, so it reads DOWN while the pen is up; eight cells are compared
    // so the blanks after "Pen UP" show no letters of DOWN left.
    EXPECT_EQ(cells(s.page(0), 8, 64, 71), printed("Pen DOWN", 14, 8));
    PENTOGGLE(g);  // down
    EXPECT_EQ(g.pen, PenState::Down);
    EXPECT_EQ(cells(s.page(0), 8, 64, 71), printed("Pen UP", 14, 8));
    PENTOGGLE(g);  // up again
    EXPECT_EQ(cells(s.page(0), 8, 64, 71), printed("Pen DOWN", 14, 8));
    MIRRORTOGGLE(g);
    EXPECT_EQ(cells(s.page(0), 8, 64, 71), printed("Pen DOWN", 14, 8));
}

// A raised pencil is outlined from y 173 to 185 and a lowered one from 182 to 194; a single pencil
// sits at x 482, mirror mode draws two at 472 and 492.
TEST(Pen, PencilRowAndCount) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    Program& g = s.g();
    PENTOGGLE(g);  // lowered: one pencil at (482, 182)
    EXPECT_TRUE(OutlineIs(s.page(0), 482, 182, 494, 194, 0));
    // Lowering the pencil puts colour 15 back where the raised one was.
    EXPECT_EQ(s.page(0).at(483, 174), 15) << "the raised pencil is gone";
    MIRRORTOGGLE(g);  // two lowered pencils at 472 and 492
    EXPECT_TRUE(OutlineIs(s.page(0), 472, 182, 484, 194, 0));
    EXPECT_TRUE(OutlineIs(s.page(0), 492, 182, 504, 194, 0));
    EXPECT_EQ(g.pen, PenState::Down);
    PENTOGGLE(g);  // two raised pencils
    EXPECT_TRUE(OutlineIs(s.page(0), 472, 173, 484, 185, 0));
    EXPECT_TRUE(OutlineIs(s.page(0), 492, 173, 504, 185, 0));
}

// Each command starts from mirror on at column 50 with the pen down; the Esc keys and the Space
// answer whatever the command asks, and afterwards mirror is off, the limit back at 200, the pen
// up, the label DOWN and one raised pencil at 482.
TEST(Pen, CopyCenterAndJumpLeaveTheDrawingModes) {
    for (const char* command : {"N", "K", "J"}) {
        Session s(std::string(testing_support::kSkipTitle) +
                  "key Esc\nkey Esc\nkey Esc\nkey Space\n");
        s.startup();
        Program& g = s.g();
        g.menu = 2;
        SHOWMENU(g);
        MOVEVIEW(g, 1, 1, 50, 10);
        g.move_ok = true;
        run_command(g, "V");
        run_command(g, "P");
        ASSERT_TRUE(g.mirror);
        ASSERT_EQ(g.pen, PenState::Down);
        s.call([&](Program& p) { run_command(p, command); });
        EXPECT_FALSE(g.mirror) << command;
        EXPECT_EQ(g.pen, PenState::Up) << command;
        EXPECT_EQ(g.right_limit, 200) << command;
        EXPECT_EQ(cells(s.page(0), 8, 64, 71), printed("Pen DOWN", 14, 8)) << command;
        EXPECT_TRUE(OutlineIs(s.page(0), 482, 173, 494, 185, 0)) << command;
    }
}

TEST(MainLoop2, ScrollBarClicksMoveTheView) {
    // Down arrow of the vertical bar, then a click on the horizontal track.
    Session s(std::string(testing_support::kSkipTitle) + "click 438 295\nclick 200 309\n");
    EXPECT_EQ(s.run(), 3);
    // The cursor follows the view to its new origin.
    EXPECT_EQ(s.g().origin_r, 5);
    EXPECT_EQ(s.g().origin_c, 70);
    EXPECT_EQ(s.g().cursor_c, 70);
    EXPECT_EQ(s.g().cursor_r, 5);
}

TEST(MainLoop2, ScrollBarUpArrowClampsToOne) {
    // An up-arrow click at the top row and a click at the left end of the track both leave the
    // origin at 1.
    Session s(std::string(testing_support::kSkipTitle) + "click 438 20\nclick 20 309\n");
    EXPECT_EQ(s.run(), 3);
    EXPECT_EQ(s.g().origin_r, 1);
    EXPECT_EQ(s.g().origin_c, 1);
}

TEST(MainLoop2, ClickInTheDesignAreaMovesTheCursor) {
    // The click at pixel (101, 51) lands on cell (11, 6).
    Session s(std::string(testing_support::kSkipTitle) + "click 101 51\n");
    EXPECT_EQ(s.run(), 3);
    EXPECT_EQ(s.g().cursor_c, 11);
    EXPECT_EQ(s.g().cursor_r, 6);
}

TEST(MainLoop2, ClickRightOfTheMirrorAxisIsRefused) {
    // A click handed over in the same wait as a key wins over it, so a blank key separates
    // the V from the click.
    Session s(std::string(testing_support::kSkipTitle) + "key v\nkey Space\nclick 101 51\n");
    EXPECT_EQ(s.run(), 3);
    EXPECT_EQ(s.g().cursor_c, 1);
    // Three tones are exactly one refused-move beep; switching mirror on adds none.
    EXPECT_EQ(s.tones().size(), 3u);
}

}  // namespace
