// The CGA design screen, pencil indicator, menu panel and colour selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/colour.h"
#include "design/design_screen.h"
#include "design/menu.h"
#include "design/pen.h"
#include "profiles/profile.h"
#include "tests/design/support/golden.h"
#include "tests/design/support/mono_screen_check.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::count_colour;
using testing_support::DrawnScreen;
using testing_support::kLetterEPixels;
using testing_support::kSymbolPixels;
using testing_support::OutlineIs;
using testing_support::RectIs;

// The colour a pixel reads as when lit in the two-colour mode, where any colour above 0 shows lit.
constexpr int kLit = 1;

// Draws the CGA design screen in a fresh session; script is the input the session reads
// afterwards, and colour is the current colour the screen is drawn with, as the colour-box checks
// below show.
DrawnScreen cga(const std::string& script = "", int colour = 0) {
    return DrawnScreen(profiles::cga_profile(), screen::Adapter::Cga, script, colour);
}

::testing::AssertionResult TextInMode(const screen::Page& page, int row, int col,
                                      std::string_view text) {
    // Fixes the mode to the two-colour one so the checks pass only row, column and text.
    return testing_support::TextInMode(page, screen::ModeId::Cga, row, col, text);
}

// Grid lines fall every 10 pixels across and every 6 down from (20,20), so the area holds 39 by 25
// cells with lit 9 by 5 insides; the last cell, 39 across and 25 down, spans x 401..409, y
// 165..169. The corners (5,5) and (639,199) show that the background outside the panels is lit.
TEST(CgaScreen, DesignAreaFrameAndGrid) {
    DrawnScreen d = cga();
    const screen::Page& p = d.page();
    EXPECT_TRUE(OutlineIs(p, 20, 20, 410, 170, 0));
    EXPECT_TRUE(OutlineIs(p, 14, 15, 416, 175, 0));
    for (int y = 20; y <= 170; y += 6) EXPECT_TRUE(RectIs(p, 20, y, 410, y, 0)) << y;
    for (int x = 20; x <= 410; x += 10) EXPECT_TRUE(RectIs(p, x, 20, x, 170, 0)) << x;
    EXPECT_TRUE(RectIs(p, 21, 21, 29, 25, kLit)) << "first cell";
    EXPECT_TRUE(RectIs(p, 401, 165, 409, 169, kLit)) << "cell 39, 25";
    EXPECT_EQ(p.at(5, 5), kLit);
    EXPECT_EQ(p.at(639, 199), kLit);
}

// Each bar has an arrow box cut off by a black divider at each end (x 34 and 396, y 23 and 167). A
// black thumb sits at the start of each track, and the rest of the track is lit.
TEST(CgaScreen, ScrollBarsArrowsAndThumbs) {
    DrawnScreen d = cga();
    const screen::Page& p = d.page();
    EXPECT_TRUE(OutlineIs(p, 14, 178, 416, 184, 0));
    EXPECT_TRUE(RectIs(p, 34, 178, 34, 184, 0));
    EXPECT_TRUE(RectIs(p, 396, 178, 396, 184, 0));
    EXPECT_TRUE(OutlineIs(p, 421, 15, 435, 175, 0));
    EXPECT_TRUE(RectIs(p, 421, 23, 435, 23, 0));
    EXPECT_TRUE(RectIs(p, 421, 167, 435, 167, 0));
    EXPECT_TRUE(RectIs(p, 35, 179, 55, 183, 0)) << "horizontal thumb";
    EXPECT_TRUE(RectIs(p, 422, 24, 435, 32, 0)) << "vertical thumb";
    EXPECT_TRUE(RectIs(p, 56, 179, 395, 183, kLit)) << "horizontal track";
    EXPECT_TRUE(RectIs(p, 422, 33, 434, 166, kLit)) << "vertical track";
    EXPECT_TRUE(RectIs(p, 18, 181, 26, 181, 0)) << "left arrow";
    EXPECT_TRUE(RectIs(p, 404, 181, 412, 181, 0)) << "right arrow";
    EXPECT_TRUE(RectIs(p, 428, 17, 428, 21, 0)) << "up arrow";
    EXPECT_TRUE(RectIs(p, 428, 169, 428, 173, 0)) << "down arrow";
    EXPECT_EQ(p.at(20, 180), 0);
    EXPECT_EQ(p.at(425, 20), 0);
}

// Every box is a black outline. The shadow is two black lines at x 445 and y 195, so the band
// between it and the panel at x 447 stays lit.
TEST(CgaScreen, SidePanelBoxes) {
    DrawnScreen d = cga();
    const screen::Page& p = d.page();
    struct Box {
        const char* name;
        int x1, y1, x2, y2;
    };
    const Box boxes[] = {
        {"side panel", 450, 5, 630, 191},     {"status outer", 457, 170, 625, 189},
        {"pencil inner", 462, 96, 522, 163},  {"pencil outer", 457, 94, 527, 165},
        {"colour inner", 545, 152, 620, 163}, {"colour outer", 540, 150, 625, 165},
        {"keys inner", 545, 96, 620, 145},    {"keys outer", 540, 94, 625, 147},
        {"menu inner", 460, 30, 620, 90},     {"menu outer", 455, 28, 625, 92},
        {"product outer", 455, 10, 625, 26},
    };
    for (const Box& b : boxes) EXPECT_TRUE(OutlineIs(p, b.x1, b.y1, b.x2, b.y2, 0)) << b.name;
    EXPECT_TRUE(RectIs(p, 445, 9, 445, 195, 0)) << "shadow";
    EXPECT_TRUE(RectIs(p, 445, 195, 626, 195, 0)) << "shadow";
    EXPECT_EQ(p.at(447, 100), kLit) << "the shadow band shows lit";
    EXPECT_TRUE(RectIs(p, 462, 172, 620, 175, 0)) << "status box inside";
    EXPECT_TRUE(RectIs(p, 460, 12, 620, 15, 0)) << "product box inside";
    // The corner lines of the boxes drawn without a bevel.
    EXPECT_EQ(p.at(459, 171), 0) << "status box corner";
    EXPECT_EQ(p.at(623, 188), 0) << "status box corner";
    EXPECT_EQ(p.at(542, 151), 0) << "colour box corner";
    EXPECT_EQ(p.at(623, 146), 0) << "key panel corner";
}

// Rows and columns are text cells of the 640-wide mode.
TEST(CgaScreen, TextsOfThePanel) {
    DrawnScreen d = cga();
    const screen::Page& p = d.page();
    EXPECT_TRUE(TextInMode(p, 3, 65, "Needlepad"));
    EXPECT_TRUE(TextInMode(p, 14, 70, "ALT MVMT"));
    EXPECT_TRUE(TextInMode(p, 15, 72, "KEYS"));
    EXPECT_TRUE(TextInMode(p, 16, 71, "Q W E"));
    EXPECT_TRUE(TextInMode(p, 17, 71, "A   D"));
    EXPECT_TRUE(TextInMode(p, 18, 71, "Z X C"));
    EXPECT_TRUE(TextInMode(p, 5, 61, "    MAIN MENU    "));
}

TEST(CgaScreen, ColourBoxHoldsSixSymbols) {
    // Colour 20 is not one of the 16 swatch colours, so the box is expected to hold no symbol
    // pixels.
    for (int colour : {0, 2, 13, 15, 20}) {
        DrawnScreen d = cga("", colour);
        const screen::Page& p = d.page();
        // Symbols are counted as black pixels inside the box, six copies of that colour's symbol.
        const int want = colour < 16 ? 6 * kSymbolPixels[colour] : 0;
        EXPECT_EQ(count_colour(p, 546, 153, 619, 162, 0), want) << colour;
        if (colour == 0) {
            // x runs 550, 562, ..., 610: six symbols 12 pixels apart, each with a short vertical
            // stroke at x + 4 for colour 0.
            for (int x = 550; x <= 610; x += 12)
                EXPECT_TRUE(RectIs(p, x + 4, 157, x + 4, 159, 0)) << x;
        }
    }
}

// The CGA pencil is short: its body ends 37 below its top, the lead starts at 46, the tip
// is at 53.
void expect_pencil(const screen::Page& p, int a, int b) {
    // (a, b) is the top-left of the pencil's 13 by 13 top square; every other check is an offset
    // from it.
    EXPECT_TRUE(OutlineIs(p, a, b, a + 12, b + 12, 0)) << a << "," << b;
    EXPECT_TRUE(RectIs(p, a + 3, b + 46, a + 9, b + 46, 0)) << "lead line";
    EXPECT_EQ(p.at(a + 6, b + 48), 0) << "lead";
    EXPECT_EQ(p.at(a + 6, b + 40), kLit) << "wood";
    EXPECT_EQ(p.at(a + 6, b + 53), 0) << "tip";
    EXPECT_EQ(p.at(a, b + 37), 0) << "body end";
    EXPECT_EQ(p.at(a, b + 45), kLit) << "no longer body side";
}

// PENTOGGLE flips the pen and redraws the pencil. The raised pencil's top is at y 100 and the
// lowered one's at 110, so Down becomes a raised pencil at 100 and Up a lowered one at 110. Mirror
// mode draws two pencils, at 470 and 500, instead of one at 485.
TEST(CgaPencil, RaisedLoweredAndMirrored) {
    struct Case {
        PenState before;
        bool mirror;
        int y;
        std::vector<int> xs;
    };
    const Case cases[] = {
        {PenState::Down, false, 100, {485}},
        {PenState::Up, false, 110, {485}},
        {PenState::Down, true, 100, {470, 500}},
        {PenState::Up, true, 110, {470, 500}},
    };
    for (const Case& c : cases) {
        DrawnScreen d = cga();
        Program& g = d.s.g();
        g.pen = c.before;
        g.mirror = c.mirror;
        PENTOGGLE(g);
        const screen::Page& p = d.page();
        for (int x : c.xs) expect_pencil(p, x, c.y);
        // Points 473 and 505 fall inside the mirrored pencils' top squares, so they are black only
        // in mirror mode.
        EXPECT_EQ(p.at(473, c.y + 6), c.mirror ? 0 : kLit);
        EXPECT_EQ(p.at(505, c.y + 6), c.mirror ? 0 : kLit);
        if (c.y == 100) {
            // Only checked for the raised pencil.
            EXPECT_TRUE(RectIs(p, 463, 154, 521, 162, kLit)) << "no cloth strip";
        }
        EXPECT_NE(g.pen, c.before);
    }
}

TEST(CgaPencil, DrawScreenLeavesOneRaisedPencil) {
    DrawnScreen d = cga();
    expect_pencil(d.page(), 485, 100);
    // Drawing the screen leaves the pen up, matching the single raised pencil.
    EXPECT_EQ(d.s.g().pen, PenState::Up);
}

std::string padded(std::string s) {
    // Menu rows are 17 characters wide; padding makes the text check also require blanks where a
    // longer earlier line stood. resize also cuts anything longer.
    s.resize(17, ' ');
    return s;
}

TEST(CgaMenu, EveryMenuAsJoinedLines) {
    // rows holds the seven text rows, 5 to 11, each drawn from column 61.
    struct Case {
        int menu;
        const char* rows[7];  // rows 5 to 11
    };
    const Case cases[] = {
        {0,
         {"    MAIN MENU", "", "G-Grid Options", "H-Cloth Options", "F-File Options",
          "U-Setup Options", "1-Other Options"}},
        {1,
         {"    FILE MENU", "", "L-Load Pattern", "S-Save Pattern", "I-Delete Pattern",
          "R-Print Pattern", "M-MAIN MENU"}},
        {2,
         {"    GRID MENU", "", "O-Change Color", "P-Pen Down", "B-Paint", "V-Mirror Mode",
          "M-MAIN MENU"}},
        {3,
         {"   CLOTH MENU", "", "J-Jump", "T-View Cloth", "N-Copy/Move", "K-Center", "M-MAIN MENU"}},
        {4, {"   SETUP MENU", "", "", "/-Run Setup", "M-MAIN MENU", "", "Print Type = L"}},
        {5,
         {"   OTHER MENU", "", "?-Help Screen", "!-Clear Pattern", "ESC-Exit", "M-MAIN MENU", ""}},
    };
    for (const Case& c : cases) {
        DrawnScreen d = cga();
        Program& g = d.s.g();
        // The FILE MENU's five entry lines are drawn first, so any leftover characters would make
        // the padded comparison fail.
        g.menu = 1;  // five long lines first: the new menu must erase them
        SHOWMENU(g);
        g.menu = c.menu;
        SHOWMENU(g);
        for (int k = 0; k < 7; ++k)
            EXPECT_TRUE(TextInMode(d.page(), 5 + k, 61, padded(c.rows[k])))
                << "menu " << c.menu << " row " << 5 + k;
    }
}

// The pen entry names the opposite of the current state, so a lowered pen shows "P-Pen UP".
// PENTOGGLE rewrites only that word, and the trailing blanks show the longer DOWN being covered
// when the word shrinks back to UP.
TEST(CgaMenu, PenWordRewrittenInPlace) {
    DrawnScreen d = cga();
    Program& g = d.s.g();
    g.menu = 2;
    g.pen = PenState::Down;
    SHOWMENU(g);
    EXPECT_TRUE(TextInMode(d.page(), 8, 61, padded("P-Pen UP")));
    PENTOGGLE(g);  // up
    EXPECT_TRUE(TextInMode(d.page(), 8, 61, padded("P-Pen DOWN  ")));
    PENTOGGLE(g);  // down
    EXPECT_TRUE(TextInMode(d.page(), 8, 61, padded("P-Pen UP  ")));
}

int pick(DrawnScreen& d) {
    // s.call gives 3 when the script runs out with PICKCOLOR still waiting for input, and -1 when
    // it returns.
    return d.s.call([](Program& g) { PICKCOLOR(g); });
}

// Seventeen swatches 20 pixels wide start at x 40 (x = 20 i + 40). Swatches 0..15 show their
// symbol and swatch 16, at x 360, an E. One Right moves from colour 0 to 1: the marker moves from
// under x 45..47 to under x 65..73, and the colour box already shows colour 1 while the bar is
// still open.
TEST(CgaPickColor, OpenBarWithSymbolSwatchesAndMarker) {
    DrawnScreen d = cga("key Right\n");
    EXPECT_EQ(pick(d), 3) << "still open when the script ran out";
    const screen::Page& p = d.page();
    EXPECT_TRUE(RectIs(p, 20, 155, 405, 159, 0)) << "black backing";
    EXPECT_TRUE(RectIs(p, 20, 191, 405, 195, 0)) << "black backing";
    EXPECT_TRUE(RectIs(p, 35, 170, 390, 174, kLit)) << "lit bar";
    EXPECT_TRUE(TextInMode(p, 21, 9, " Select color and press ENTER to Save "));
    for (int i = 0; i <= 16; ++i) {
        const int x = 20 * i + 40;
        EXPECT_TRUE(OutlineIs(p, x, 175, x + 20, 185, 0)) << "swatch " << i;
        const int want = i < 16 ? kSymbolPixels[i] : kLetterEPixels;
        EXPECT_EQ(count_colour(p, x + 1, 176, x + 19, 184, 0), want) << "swatch " << i;
    }
    EXPECT_TRUE(RectIs(p, 368, 177, 372, 177, 0)) << "E on the erase swatch";
    EXPECT_TRUE(RectIs(p, 368, 177, 368, 183, 0)) << "E on the erase swatch";
    EXPECT_TRUE(RectIs(p, 50, 179, 50, 181, 0)) << "black's bar at column 4";
    // Marker under swatch 1; the one under swatch 0 is gone.
    EXPECT_EQ(p.at(67, 188), 0);
    EXPECT_EQ(p.at(73, 188), 0);
    EXPECT_EQ(p.at(65, 190), 0);
    EXPECT_EQ(p.at(47, 188), kLit);
    EXPECT_EQ(p.at(45, 190), kLit);
    EXPECT_EQ(count_colour(p, 546, 153, 619, 162, 0), 6 * kSymbolPixels[1]);
    EXPECT_EQ(d.s.g().colour, 1);
}

TEST(CgaPickColor, OpeningSetsTheClickRowForSwatchClicks) {
    // The script is empty, so the bar stays open and click_r keeps the value the opening wrote.
    DrawnScreen d = cga("");
    d.s.g().click_r = 50;
    EXPECT_EQ(pick(d), 3);
    // -10 is the click row the click decoding reads as the swatch row being shown.
    EXPECT_EQ(d.s.g().click_r, -10);
}

TEST(CgaPickColor, EraseSwatchShowsTheWordErase) {
    // Left from the default colour 0 wraps to colour 16, the erase swatch.
    DrawnScreen d = cga("key Left\n");
    EXPECT_EQ(pick(d), 3);
    const screen::Page& p = d.page();
    EXPECT_EQ(d.s.g().colour, 16);
    // The colour box shows an E at x 560 and x 600 instead of the six symbols.
    for (int x : {560, 600}) {
        EXPECT_TRUE(RectIs(p, x, 154, x + 4, 154, 0)) << "E at " << x;
        EXPECT_TRUE(RectIs(p, x, 154, x, 160, 0)) << "E at " << x;
        EXPECT_EQ(count_colour(p, x, 154, x + 4, 160, 0), kLetterEPixels) << x;
    }
    EXPECT_TRUE(RectIs(p, 546, 153, 558, 162, kLit)) << "no symbols";
    EXPECT_EQ(p.at(367, 188), 0) << "marker under swatch 16";
}

// Enter keeps the colour moved to (0 plus two Rights gives 2), and Esc restores the starting
// colour. In both cases the bar's black backing stays on the page.
TEST(CgaPickColor, ClosingLeavesTheBarForTheMainLoop) {
    struct Case {
        const char* name;
        int start;
        const char* keys;
        int want;
        bool erase_word;
    };
    const Case cases[] = {
        {"enter keeps the move", 0, "key Right\nkey Right\nkey Enter\n", 2, false},
        {"escape restores white", 15, "key Left\nkey Esc\n", 15, false},
        {"escape restores erase plain", kEmpty, "key Right\nkey Esc\n", kEmpty, false},
        {"enter on erase", kEmpty, "key Enter\n", kEmpty, true},
        {"left from black to erase", 0, "key Left\nkey Enter\n", kEmpty, true},
    };
    for (const Case& c : cases) {
        // start is the colour the screen is drawn with; kEmpty is the erase entry.
        DrawnScreen d = cga(c.keys, c.start);
        EXPECT_EQ(pick(d), -1) << c.name;
        const screen::Page& p = d.page();
        EXPECT_EQ(d.s.g().colour, c.want) << c.name;
        EXPECT_TRUE(RectIs(p, 20, 155, 405, 159, 0)) << c.name << ": bar still there";
        // The erase colour shows the letter E in the colour box; every other colour shows its
        // symbols.
        if (c.erase_word) {
            EXPECT_EQ(count_colour(p, 560, 154, 564, 160, 0), kLetterEPixels) << c.name;
        } else {
            const int symbols = c.want < 16 ? 6 * kSymbolPixels[c.want] : 0;
            EXPECT_EQ(count_colour(p, 546, 153, 619, 162, 0), symbols) << c.name;
        }
    }
}

TEST(CgaGolden, DesignScreen) {
    DrawnScreen d = cga();
    // Compares page 0 of the display against the stored cga_design_screen image.
    EXPECT_TRUE(testing_support::MatchesGolden(d.s.m().display(), 0, "cga_design_screen"));
}

}  // namespace
