// The Hercules design screen, pencil indicator, menu panel and colour selection.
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

// The colour value of a set pixel on the two-colour page.
constexpr int kLit = 1;

// A session drawn up to the design screen, with an optional input script and a starting colour.
DrawnScreen hercules(const std::string& script = "", int colour = 0) {
    return DrawnScreen(profiles::hercules_profile(), screen::Adapter::Hercules, script, colour);
}

::testing::AssertionResult TextInMode(const screen::Page& page, int row, int col,
                                      std::string_view text) {
    // Fixes the text check to the Hercules mode, so the tests give only row, column and text.
    return testing_support::TextInMode(page, screen::ModeId::Hercules, row, col, text);
}

// Lines every 10 pixels from 20 to 470 and every 6 from 20 to 296 make (470 - 20) / 10 = 45
// columns and (296 - 20) / 6 = 46 rows. Each cell's inside, such as 21..29 by 21..25, stays lit.
TEST(HerculesScreen, DesignAreaFrameAndGrid) {
    DrawnScreen d = hercules();
    const screen::Page& p = d.page();
    EXPECT_TRUE(OutlineIs(p, 20, 20, 470, 296, 0));
    EXPECT_TRUE(OutlineIs(p, 14, 15, 476, 301, 0));
    for (int y = 20; y <= 296; y += 6) EXPECT_TRUE(RectIs(p, 20, y, 470, y, 0)) << y;
    for (int x = 20; x <= 470; x += 10) EXPECT_TRUE(RectIs(p, x, 20, x, 296, 0)) << x;
    EXPECT_TRUE(RectIs(p, 21, 21, 29, 25, kLit)) << "first cell";
    EXPECT_TRUE(RectIs(p, 461, 291, 469, 295, kLit)) << "cell 45, 46";
    EXPECT_EQ(p.at(5, 5), kLit);
    EXPECT_EQ(p.at(719, 347), kLit);
    EXPECT_EQ(p.at(200, 17), kLit) << "the dark band shows lit";
}

// At the first origin the horizontal thumb fills 35..55, which is 21 pixels, and the vertical
// thumb fills 28..40, which is 13; the tracks beyond them are lit.
TEST(HerculesScreen, ScrollBarsArrowsAndThumbs) {
    DrawnScreen d = hercules();
    const screen::Page& p = d.page();
    EXPECT_TRUE(OutlineIs(p, 14, 304, 476, 314, 0));
    EXPECT_TRUE(RectIs(p, 34, 304, 34, 314, 0));
    EXPECT_TRUE(RectIs(p, 456, 304, 456, 314, 0));
    EXPECT_TRUE(OutlineIs(p, 481, 15, 495, 301, 0));
    EXPECT_TRUE(RectIs(p, 481, 27, 495, 27, 0));
    EXPECT_TRUE(RectIs(p, 481, 289, 495, 289, 0));
    EXPECT_TRUE(RectIs(p, 35, 305, 55, 313, 0)) << "horizontal thumb";
    EXPECT_TRUE(RectIs(p, 482, 28, 495, 40, 0)) << "vertical thumb";
    EXPECT_TRUE(RectIs(p, 56, 305, 455, 313, kLit)) << "horizontal track";
    EXPECT_TRUE(RectIs(p, 482, 41, 494, 288, kLit)) << "vertical track";
    EXPECT_TRUE(RectIs(p, 18, 309, 23, 309, 0)) << "left arrow";
    EXPECT_TRUE(RectIs(p, 464, 309, 472, 309, 0)) << "right arrow";
    EXPECT_TRUE(RectIs(p, 488, 17, 488, 24, 0)) << "up arrow";
    EXPECT_TRUE(RectIs(p, 488, 291, 488, 299, 0)) << "down arrow";
    EXPECT_EQ(p.at(469, 306), 0);
    EXPECT_EQ(p.at(484, 20), 0);
}

// Each inner box has an outer outline 4 to 5 pixels around it; the shadow lines run down x 525 and
// along y 304 to x 706.
TEST(HerculesScreen, SidePanelBoxes) {
    DrawnScreen d = hercules();
    const screen::Page& p = d.page();
    struct Box {
        const char* name;
        int x1, y1, x2, y2;
    };
    const Box boxes[] = {
        {"side panel", 530, 16, 710, 300},    {"status inner", 530, 320, 700, 335},
        {"status outer", 525, 316, 705, 339}, {"pencil inner", 542, 170, 602, 290},
        {"pencil outer", 537, 166, 607, 294}, {"colour inner", 615, 270, 700, 290},
        {"colour outer", 610, 266, 705, 294}, {"keys inner", 615, 170, 700, 255},
        {"keys outer", 610, 166, 705, 259},   {"menu inner", 540, 55, 700, 155},
        {"menu outer", 535, 51, 705, 159},    {"product inner", 540, 25, 700, 42},
        {"product outer", 535, 21, 705, 46},
    };
    // The box name labels a failing outline.
    for (const Box& b : boxes) EXPECT_TRUE(OutlineIs(p, b.x1, b.y1, b.x2, b.y2, 0)) << b.name;
    EXPECT_TRUE(RectIs(p, 525, 20, 525, 304, 0)) << "shadow";
    EXPECT_TRUE(RectIs(p, 525, 304, 706, 304, 0)) << "shadow";
    EXPECT_EQ(p.at(706, 304), 0);
    EXPECT_EQ(p.at(527, 100), kLit) << "the shadow band shows lit";
    // The status box is filled black inside, unlike the panel boxes.
    EXPECT_TRUE(RectIs(p, 531, 321, 699, 334, 0)) << "status box inside";
}

// Row and column are text cells; each string must appear exactly at that place.
TEST(HerculesScreen, TextsOfThePanel) {
    DrawnScreen d = hercules();
    const screen::Page& p = d.page();
    EXPECT_TRUE(TextInMode(p, 3, 66, "Needlepad"));
    EXPECT_TRUE(TextInMode(p, 14, 70, "ALT MVMT"));
    EXPECT_TRUE(TextInMode(p, 15, 72, "KEYS"));
    EXPECT_TRUE(TextInMode(p, 16, 72, "Q W E"));
    EXPECT_TRUE(TextInMode(p, 17, 72, "A   D"));
    EXPECT_TRUE(TextInMode(p, 18, 72, "Z X C"));
    EXPECT_TRUE(TextInMode(p, 5, 61, "     MAIN MENU    "));
}

// Colours from 16 upward show no symbol, so colour 20 expects no black pixels; colour 4 expects 12
// times the pixel count of symbol 4.
TEST(HerculesScreen, ColourBoxHoldsTwelveSymbols) {
    for (int colour : {0, 4, 12, 15, 20}) {
        DrawnScreen d = hercules("", colour);
        const screen::Page& p = d.page();
        const int want = colour < 16 ? 12 * kSymbolPixels[colour] : 0;
        EXPECT_EQ(count_colour(p, 616, 271, 699, 289, 0), want) << colour;
        // Colour 0's symbol has a vertical bar at x + 4; it is checked in 6 columns, 623 to 683 in
        // steps of 12, on the two rows 275 and 282, which makes the 12 symbols.
        if (colour == 0) {
            for (int y : {275, 282})
                for (int x = 623; x <= 683; x += 12)
                    EXPECT_TRUE(RectIs(p, x + 4, y + 1, x + 4, y + 3, 0)) << x << "," << y;
        }
    }
}

// The pencil's top box, its black lead and the lit wood above the lead.
void expect_pencil(const screen::Page& p, int a, int b) {
    // (a, b) is the top-left corner of the pencil's 13 x 13 top box; the lead, wood and tip are
    // checked at fixed offsets below it.
    EXPECT_TRUE(OutlineIs(p, a, b, a + 12, b + 12, 0)) << a << "," << b;
    EXPECT_TRUE(RectIs(p, a + 3, b + 91, a + 9, b + 91, 0)) << "lead line";
    EXPECT_EQ(p.at(a + 6, b + 93), 0) << "lead";
    EXPECT_EQ(p.at(a + 6, b + 85), kLit) << "wood";
    EXPECT_EQ(p.at(a + 6, b + 98), 0) << "tip";
}

// After a toggle from Down the pencil is drawn raised at y 173, and after a toggle from Up it is
// lowered 9 pixels, to 182. Mirror mode draws two pencils, 10 pixels on either side of the single
// pencil's x of 562.
TEST(HerculesPencil, RaisedLoweredAndMirrored) {
    struct Case {
        PenState before;
        bool mirror;
        int y;
        std::vector<int> xs;
    };
    const Case cases[] = {
        {PenState::Down, false, 173, {562}},
        {PenState::Up, false, 182, {562}},
        {PenState::Down, true, 173, {552, 572}},
        {PenState::Up, true, 182, {552, 572}},
    };
    for (const Case& c : cases) {
        DrawnScreen d = hercules();
        Program& g = d.s.g();
        g.pen = c.before;
        g.mirror = c.mirror;
        PENTOGGLE(g);
        const screen::Page& p = d.page();
        for (int x : c.xs) expect_pencil(p, x, c.y);
        // The ferrule line of a left-hand pencil, and the right edge of a right-hand one.
        EXPECT_EQ(p.at(555, c.y + 6), c.mirror ? 0 : kLit);
        EXPECT_EQ(p.at(580, c.y + 6), c.mirror ? 0 : kLit);
        // The cloth strip under the pencils must survive every redraw.
        EXPECT_TRUE(OutlineIs(p, 550, 280, 590, 285, 0)) << "cloth strip";
        EXPECT_TRUE(RectIs(p, 551, 281, 589, 284, kLit));
        // The toggle must change the pen state, whichever state it starts from.
        EXPECT_NE(g.pen, c.before);
    }
}

TEST(HerculesPencil, DrawScreenLeavesOneRaisedPencil) {
    DrawnScreen d = hercules();
    expect_pencil(d.page(), 562, 173);
    EXPECT_EQ(d.s.g().pen, PenState::Up);
}

// Pads or cuts to 18 characters, the width of a menu row, so that a shorter menu line is checked
// for the blanks that erase an older, longer one.
std::string padded(std::string s) {
    s.resize(18, ' ');
    return s;
}

// rows[k] is expected at text row 5 + k, column 61, after padding.
TEST(HerculesMenu, EveryMenuAsJoinedLines) {
    struct Case {
        int menu;
        const char* rows[7];  // rows 5 to 11
    };
    const Case cases[] = {
        {0,
         {"     MAIN MENU", "", " G-Grid Options", " H-Cloth Options", " F-File Options",
          " U-Setup Options", " 1-Other Options"}},
        {1,
         {"     FILE MENU", "", " L-Load Pattern", " S-Save Pattern", " I-Delete Pattern",
          " R-Print Pattern", " M-MAIN MENU"}},
        {2,
         {"     GRID MENU", "", " O-Change Color", " P-Pen Down", " B-Paint", " V-Mirror Mode",
          " M-MAIN MENU"}},
        {3,
         {"    CLOTH MENU", "", " J-Jump", " T-View Cloth", " N-Copy/Move", " K-Center",
          " M-MAIN MENU"}},
        {4, {"    SETUP MENU", "", "", " /-Run Setup", " M-MAIN MENU", "", " Print Type = L"}},
        {5,
         {"    OTHER MENU", "", " ?-Help Screen", " !-Clear Pattern", " ESC-Exit", " M-MAIN MENU",
          ""}},
    };
    for (const Case& c : cases) {
        DrawnScreen d = hercules();
        Program& g = d.s.g();
        g.menu = 1;  // five long lines first: the new menu must erase them
        SHOWMENU(g);
        g.menu = c.menu;
        SHOWMENU(g);
        // Row 6 is the blank line between each menu's title and its entries.
        for (int k = 0; k < 7; ++k)
            EXPECT_TRUE(TextInMode(d.page(), 5 + k, 61, padded(c.rows[k])))
                << "menu " << c.menu << " row " << 5 + k;
    }
}

// Row 8 names the state a P press would give: Down shows "P-Pen UP". With menu 0 current, the
// toggle leaves the row as it was, so only menu 2 gets the word rewritten.
TEST(HerculesMenu, PenWordRewrittenInPlace) {
    DrawnScreen d = hercules();
    Program& g = d.s.g();
    g.menu = 2;
    g.pen = PenState::Down;
    SHOWMENU(g);
    EXPECT_TRUE(TextInMode(d.page(), 8, 61, padded(" P-Pen UP")));
    PENTOGGLE(g);  // up
    EXPECT_TRUE(TextInMode(d.page(), 8, 61, padded(" P-Pen DOWN  ")));
    PENTOGGLE(g);  // down
    EXPECT_TRUE(TextInMode(d.page(), 8, 61, padded(" P-Pen UP  ")));
    g.menu = 0;
    PENTOGGLE(g);
    EXPECT_TRUE(TextInMode(d.page(), 8, 61, padded(" P-Pen UP  "))) << "other menus untouched";
}

// Runs the colour selection until the script runs out or it closes.
int pick(DrawnScreen& d) {
    // The status is 3 when the selection was still open as the script ran out, and -1 when
    // PICKCOLOR returned.
    return d.s.call([](Program& g) { PICKCOLOR(g); });
}

// Right moves colour 0 to 1 while the bar stays open; g.colour and the panel's colour box already
// follow the marker.
TEST(HerculesPickColor, OpenBarWithSymbolSwatchesAndMarker) {
    DrawnScreen d = hercules("key Right\n");
    EXPECT_EQ(pick(d), 3) << "still open when the script ran out";
    const screen::Page& p = d.page();
    EXPECT_TRUE(OutlineIs(p, 35, 320, 390, 340, 0)) << "bar";
    EXPECT_TRUE(TextInMode(p, 24, 45, " ENTER = Save "));
    for (int i = 0; i <= 16; ++i) {
        // Swatch i spans 20i + 40 to 20i + 60; i = 16 is the erase swatch at 360..380, marked with
        // an E instead of a symbol.
        const int x = 20 * i + 40;
        EXPECT_TRUE(OutlineIs(p, x, 325, x + 20, 335, 0)) << "swatch " << i;
        const int want = i < 16 ? kSymbolPixels[i] : kLetterEPixels;
        EXPECT_EQ(count_colour(p, x + 1, 326, x + 19, 334, 0), want) << "swatch " << i;
    }
    EXPECT_TRUE(RectIs(p, 368, 327, 372, 327, 0)) << "E on the erase swatch";
    EXPECT_TRUE(RectIs(p, 50, 329, 50, 331, 0)) << "black's bar at column 4";
    // Marker under swatch 1; the one under swatch 0 is gone.
    EXPECT_EQ(p.at(67, 338), 0);
    EXPECT_EQ(p.at(73, 338), 0);
    EXPECT_EQ(p.at(70, 335), 0);
    EXPECT_EQ(p.at(47, 338), kLit);
    EXPECT_EQ(p.at(53, 338), kLit);
    EXPECT_EQ(count_colour(p, 616, 271, 699, 289, 0), 12 * kSymbolPixels[1]);
    EXPECT_EQ(d.s.g().colour, 1);
}

// Left from colour 0 wraps to 16, the erase swatch, and the colour box shows a word in place of
// symbols.
TEST(HerculesPickColor, EraseSwatchShowsTheWordErase) {
    DrawnScreen d = hercules("key Left\n");
    EXPECT_EQ(pick(d), 3);
    const screen::Page& p = d.page();
    EXPECT_EQ(d.s.g().colour, 16);
    // The two Es, 40 pixels apart, are the first and last letters of the word.
    for (int x : {635, 675}) {
        EXPECT_TRUE(RectIs(p, x, 277, x + 4, 277, 0)) << "E at " << x;
        EXPECT_TRUE(RectIs(p, x, 277, x, 283, 0)) << "E at " << x;
        EXPECT_EQ(count_colour(p, x, 277, x + 4, 283, 0), kLetterEPixels) << x;
    }
    EXPECT_TRUE(RectIs(p, 616, 271, 630, 289, kLit)) << "no symbols";
    EXPECT_EQ(p.at(367, 338), 0) << "marker under swatch 16";
}

// Escape brings the starting colour back but redraws it as symbols, so a start of kEmpty that is
// moved and then escaped shows no word; only Enter on the erase swatch keeps it.
TEST(HerculesPickColor, ClosingKeysAndTheBoxAfterwards) {
    struct Case {
        const char* name;
        int start;
        const char* keys;
        int want;
        bool erase_word;  // the box still reads ERASE
    };
    const Case cases[] = {
        {"enter keeps the move", 0, "key Right\nkey Right\nkey Enter\n", 2, false},
        {"escape restores white", 15, "key Left\nkey Esc\n", 15, false},
        {"escape restores erase plain", kEmpty, "key Right\nkey Esc\n", kEmpty, false},
        {"enter on erase", kEmpty, "key Enter\n", kEmpty, true},
        {"wrap from erase", kEmpty, "key Right\nkey Enter\n", 0, false},
        {"other keys ignored", 7, "key x\nkey 3\nkey Enter\n", 7, false},
    };
    for (const Case& c : cases) {
        DrawnScreen d = hercules(c.keys, c.start);
        EXPECT_EQ(pick(d), -1) << c.name;
        const screen::Page& p = d.page();
        EXPECT_EQ(d.s.g().colour, c.want) << c.name;
        // Closing must clear the whole bar and prompt band back to lit.
        EXPECT_TRUE(RectIs(p, 35, 320, 524, 340, kLit)) << c.name << ": bar and prompt removed";
        if (c.erase_word) {
            EXPECT_EQ(count_colour(p, 635, 277, 639, 283, 0), kLetterEPixels) << c.name;
        } else {
            // A colour of 16 or more shows no symbol, so no black pixels are expected.
            const int symbols = c.want < 16 ? 12 * kSymbolPixels[c.want] : 0;
            EXPECT_EQ(count_colour(p, 616, 271, 699, 289, 0), symbols) << c.name;
        }
    }
}

// The click's x of 145 lies in swatch (145 - 40) div 20 = 5, so the colour becomes 5 and the
// selection closes.
TEST(HerculesPickColor, ClickOnASwatchSelectsAndCloses) {
    DrawnScreen d = hercules("click 145 330\n");
    // The flag becomes 1 only if mouse(0) reports ax -1; the click is read only after this.
    d.s.g().mouse_present = d.s.m().mouse(0).ax == -1 ? 1 : 0;
    EXPECT_EQ(pick(d), -1);
    EXPECT_EQ(d.s.g().colour, 5);
    EXPECT_EQ(count_colour(d.page(), 616, 271, 699, 289, 0), 12 * kSymbolPixels[5]);
}

// Compares display page 0 with the stored golden image of that name.
TEST(HerculesGolden, DesignScreen) {
    DrawnScreen d = hercules();
    EXPECT_TRUE(testing_support::MatchesGolden(d.s.m().display(), 0, "hercules_design_screen"));
}

}  // namespace
