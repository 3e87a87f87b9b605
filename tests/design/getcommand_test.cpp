// Keys and clicks turned into command codes on every build: EGA (640 x 350 design screen),
// CGA (640 x 200) and Hercules (720 x 348).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/keys/keys.h"
#include "design/view.h"
#include "profiles/profile.h"
#include "tests/design/support/builds.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::Session;
using testing_support::SessionOptions;

constexpr int kAny = -999;
constexpr int kUntouched = 1234;  // the click values before the click

struct ClickCase {
    int x, y;
    int menu;
    int origin_c, origin_r;
    int click_r_before;  // -10: the colour selection's swatch row is shown
    std::string code;
    int click_c, click_r;  // expected click values; kAny = not checked
};

struct Build {
    const testing_support::Build* build;
    // The CGA tests select the design screen's mode again after start-up.
    bool reselects_mode;
    std::vector<ClickCase> clicks;
    int panel_top_x, panel_top_y;  // a click on the panel's top row
    int pointer_page_waiting;      // where the pointer is while GETMOVE waits (two-colour)
    int move_x, move_y;            // a click GETMOVE reports
    int pointer_page_before_move;  // set before GETMOVE; -1: left as start-up leaves it
    int pointer_page_after_move;
};

SessionOptions options(const Build& b) {
    return b.build->options();
}

const std::string kEsc(1, kEscape);

const Build kEga{
    &testing_support::ega_build(),
    false,
    {
        {21, 21, 0, 1, 1, kUntouched, "*1", 0, 0},
        {28, 21, 0, 1, 1, kUntouched, "*1", 1, 0},  // the grid line counts to the cell on its right
        {419, 295, 0, 1, 1, kUntouched, "*1", 49, 45},
        {461, 171, 0, 1, 1, kUntouched, "P", kAny, kAny},
        {519, 289, 0, 1, 1, kUntouched, "P", kAny, kAny},
        {536, 271, 0, 1, 1, kUntouched, "O", kAny, kAny},
        {100, 325, 0, 1, 1, kUntouched, "*4", 100, kAny},
        {438, 20, 0, 1, 3, kUntouched, "*2", kAny, -1},    // up arrow
        {438, 295, 0, 1, 3, kUntouched, "*2", kAny, 7},    // down arrow
        {438, 100, 0, 1, 3, kUntouched, "*2", kAny, 28},   // (100 - 27) x 5 / 13 = 28.08
        {20, 309, 0, 10, 1, kUntouched, "*3", 5, kAny},    // left arrow
        {410, 309, 0, 10, 1, kUntouched, "*3", 15, kAny},  // right arrow
        {200, 309, 0, 10, 1, kUntouched, "*3", 70, kAny},  // (200 - 33) x 8 / 19 = 70.3
        {500, 85, 0, 1, 1, kUntouched, "G", kAny, kAny},
        {500, 149, 0, 1, 1, kUntouched, "1", kAny, kAny},
        {500, 111, 5, 1, 1, kUntouched, kEsc, kAny, kAny},  // OTHER MENU row 3: the exit
        {500, 98, 1, 1, 1, kUntouched, "S", kAny, kAny},
        {500, 140, 4, 1, 1, kUntouched, " ", kAny, kAny},  // a blank row of the SETUP MENU
        {600, 249, 0, 1, 1, kUntouched, "C", kAny, kAny},
        {560, 212, 0, 1, 1, kUntouched, "Q", kAny, kAny},
        {580, 230, 0, 1, 1, kUntouched, " ", kAny, kAny},  // the panel's middle cell
        {5, 5, 0, 1, 1, kUntouched, " ", kAny, kAny},      // outside every region
    },
    580,
    211,
    0,  // not looked at: GETMOVE's pointer while waiting is a two-colour test
    300,
    200,
    -1,
    0,
};

const Build kCga{
    &testing_support::cga_build(),
    true,
    {
        {21, 21, 0, 10, 3, kUntouched, "*1", 0, 0},
        {30, 21, 0, 10, 3, kUntouched, "*1", 1,
         0},  // the grid line counts to the cell on its right
        {409, 169, 0, 10, 3, kUntouched, "*1", 38, 24},
        {463, 97, 0, 10, 3, kUntouched, "P", kUntouched, kUntouched},
        {521, 162, 0, 10, 3, kUntouched, "P", kAny, kAny},
        {546, 153, 0, 10, 3, kUntouched, "O", kUntouched, kUntouched},
        {619, 162, 0, 10, 3, kUntouched, "O", kAny, kAny},
        // The swatch strip: with the swatch row shown a click there is "*4" and the click
        // row becomes 0; otherwise the scroll bar under it takes the click.
        {100, 180, 0, 10, 3, -10, "*4", 100, 0},
        {100, 180, 0, 10, 3, kUntouched, "*3", 32, kUntouched},   // nearest of 67 x 8 / 17 = 31.5
        {100, 177, 0, 10, 3, kUntouched, "*4", 100, kUntouched},  // above the scroll bar
        {100, 184, 0, 10, 3, kUntouched, "*4", 100, kUntouched},  // below it
        {20, 181, 0, 10, 3, -10, "*3", 5, -10},                   // left arrow, beside the strip
        {400, 181, 0, 10, 3, kUntouched, "*3", 15, kUntouched},   // right arrow
        {390, 181, 0, 10, 3, kUntouched, "*3", 168, kUntouched},  // 357 x 8 / 17 = 168
        {428, 20, 0, 10, 3, kUntouched, "*2", kUntouched, -1},    // up arrow
        {428, 170, 0, 10, 3, kUntouched, "*2", kUntouched, 7},    // down arrow
        {428, 100, 0, 10, 3, kUntouched, "*2", kUntouched, 64},   // 77 x 10 / 12 = 64.2
        {428, 26, 0, 10, 3, kUntouched, "*2", kUntouched, 2},     // 2.5 goes to the even 2
        {428, 32, 0, 10, 3, kUntouched, "*2", kUntouched, 8},     // 7.5 goes to the even 8
        {500, 47, 0, 10, 3, kUntouched, "G", kAny, kAny},
        {500, 85, 0, 10, 3, kUntouched, "1", kAny, kAny},   // (85 - 46) div 8 + 1 = 5
        {461, 54, 1, 10, 3, kUntouched, "S", kAny, kAny},   // FILE MENU row 2
        {619, 62, 5, 10, 3, kUntouched, kEsc, kAny, kAny},  // OTHER MENU row 3: the exit
        {598, 142, 0, 10, 3, kUntouched, "C", kAny, kAny},
        {561, 127, 0, 10, 3, kUntouched, "Q", kAny, kAny},
        {585, 140, 0, 10, 3, kUntouched, "X", kAny, kAny},  // (599 - 585) div 13 + 1 = 2, row 0
        {580, 130, 0, 10, 3, kUntouched, " ", kAny, kAny},  // the panel's middle cell
        {5, 5, 0, 10, 3, kUntouched, " ", kUntouched, kUntouched},
        {500, 190, 0, 10, 3, kUntouched, " ", kAny, kAny},
    },
    580,
    119,  // (143 - 119) div 8 = 3: beyond the panel key string
    0,
    300,
    150,
    1,  // a page the one-page build never asks for: left alone
    1,
};

const Build kHercules{
    &testing_support::hercules_build(),
    false,
    {
        {21, 21, 0, 10, 3, kUntouched, "*1", 0, 0},
        {30, 21, 0, 10, 3, kUntouched, "*1", 1,
         0},  // the grid line counts to the cell on its right
        {469, 295, 0, 10, 3, kUntouched, "*1", 44, 45},
        {543, 171, 0, 10, 3, kUntouched, "P", kUntouched, kUntouched},
        {601, 289, 0, 10, 3, kUntouched, "P", kAny, kAny},
        {616, 271, 0, 10, 3, kUntouched, "O", kUntouched, kUntouched},
        {699, 289, 0, 10, 3, kUntouched, "O", kAny, kAny},
        {100, 330, 0, 10, 3, kUntouched, "*4", 100, kUntouched},
        {100, 326, 0, 10, 3, -10, "*4", 100, -10},  // no overlap here: the click row is left alone
        {488, 20, 0, 10, 3, kUntouched, "*2", kUntouched, -1},    // up arrow
        {488, 295, 0, 10, 3, kUntouched, "*2", kUntouched, 7},    // down arrow
        {488, 100, 0, 10, 3, kUntouched, "*2", kUntouched, 28},   // 73 x 5 / 13 = 28.1
        {20, 309, 0, 10, 3, kUntouched, "*3", 5, kUntouched},     // left arrow
        {460, 309, 0, 10, 3, kUntouched, "*3", 15, kUntouched},   // right arrow
        {200, 309, 0, 10, 3, kUntouched, "*3", 64, kUntouched},   // 167 x 8 / 21 = 63.6
        {456, 309, 0, 10, 3, kUntouched, "*3", 161, kUntouched},  // 423 x 8 / 21 = 161.1
        {541, 85, 0, 10, 3, kUntouched, "G", kAny, kAny},
        {699, 149, 0, 10, 3, kUntouched, "1", kAny, kAny},
        {600, 111, 5, 10, 3, kUntouched, kEsc, kAny, kAny},  // OTHER MENU row 3: the exit
        {683, 249, 0, 10, 3, kUntouched, "C", kAny, kAny},   // (681 - 683) div 15 drops to 0
        {640, 212, 0, 10, 3, kUntouched, "Q", kAny, kAny},
        {660, 230, 0, 10, 3, kUntouched, " ", kAny, kAny},  // the panel's middle cell
        {660, 240, 0, 10, 3, kUntouched, "X", kAny, kAny},
        {5, 5, 0, 10, 3, kUntouched, " ", kUntouched, kUntouched},
        {440, 325, 0, 10, 3, kUntouched, " ", kAny, kAny},  // right of the swatch strip
    },
    660,
    211,
    1,  // the cloth page
    700,
    340,
    -1,
    0,  // put back
};

class GetCommandOnEachBuild : public testing::TestWithParam<Build> {};

TEST_P(GetCommandOnEachBuild, ClickRegions) {
    const Build& b = GetParam();
    for (const auto& tc : b.clicks) {
        const std::string where = std::to_string(tc.x) + "," + std::to_string(tc.y);
        Session s(std::string(testing_support::kSkipTitle) + "click " + std::to_string(tc.x) + " " +
                      std::to_string(tc.y) + "\n",
                  options(b));
        s.startup();
        if (b.reselects_mode) {
            s.m().screen(screen::ModeId::Cga, 0, 0);
            s.m().screen(screen::ModeId::Cga, 0, 0);  // the design screen's mode
        }
        Program& g = s.g();
        ASSERT_EQ(g.mouse_present, 1);
        g.menu = tc.menu;
        g.origin_c = tc.origin_c;
        g.origin_r = tc.origin_r;
        g.click_c = kUntouched;
        g.click_r = tc.click_r_before;
        EXPECT_EQ(GETCOMMAND(g), tc.code) << where;
        if (tc.click_c != kAny) {
            EXPECT_EQ(g.click_c, tc.click_c) << where;
        }
        if (tc.click_r != kAny) {
            EXPECT_EQ(g.click_r, tc.click_r) << where;
        }
    }
}

TEST_P(GetCommandOnEachBuild, PanelTopRowWaitsForTheNextInput) {
    const Build& b = GetParam();
    Session s(std::string(testing_support::kSkipTitle) + "click " + std::to_string(b.panel_top_x) +
                  " " + std::to_string(b.panel_top_y) + "\nkey d\n",
              options(b));
    s.startup();
    if (b.reselects_mode) s.m().screen(screen::ModeId::Cga, 0, 0);
    EXPECT_EQ(GETCOMMAND(s.g()), "D");
}

// The two-colour builds show GETMOVE's pointer on the page it is asked for while it waits.
class GetMoveTwoColour : public testing::TestWithParam<Build> {};

TEST_P(GetMoveTwoColour, PointerPageWhileWaiting) {
    const Build& b = GetParam();
    Session s(testing_support::kSkipTitle, options(b));
    s.startup();
    if (b.reselects_mode) s.m().screen(screen::ModeId::Cga, 0, 0);
    EXPECT_EQ(s.call([](Program& g) { GETMOVE(g); }), 3);
    EXPECT_EQ(s.m().mouse_driver().pointer_page(), b.pointer_page_waiting);
    EXPECT_TRUE(s.m().mouse_driver().pointer_shown());
}

TEST_P(GetCommandOnEachBuild, GetMoveReportsTheRawPixelAndHidesThePointer) {
    const Build& b = GetParam();
    Session s(std::string(testing_support::kSkipTitle) + "click " + std::to_string(b.move_x) + " " +
                  std::to_string(b.move_y) + "\n",
              options(b));
    s.startup();
    if (b.reselects_mode) s.m().screen(screen::ModeId::Cga, 0, 0);
    Program& g = s.g();
    if (b.pointer_page_before_move >= 0) g.m.mouse(29, b.pointer_page_before_move);
    EXPECT_EQ(GETMOVE(g), "*1");
    EXPECT_EQ(g.click_c, b.move_x);
    EXPECT_EQ(g.click_r, b.move_y);
    EXPECT_EQ(s.m().mouse_driver().pointer_page(), b.pointer_page_after_move);
    EXPECT_FALSE(s.m().mouse_driver().pointer_shown());
}

INSTANTIATE_TEST_SUITE_P(Builds, GetCommandOnEachBuild, testing::Values(kEga, kCga, kHercules),
                         testing_support::build_row_name<Build>);
INSTANTIATE_TEST_SUITE_P(Builds, GetMoveTwoColour, testing::Values(kCga, kHercules),
                         testing_support::build_row_name<Build>);

TEST(GetCommand, Keys) {
    struct KeyCase {
        const char* line;
        std::string code;
    };
    const KeyCase cases[] = {
        {"key a", "A"},
        {"key ?", "?"},
        {"key !", "!"},
        {"key Up", "W"},
        {"key Down", "X"},
        {"key Home", "Q"},
        {"key PgUp", "E"},
        {"key Left", "A"},
        {"key Right", "D"},
        {"key End", "Z"},
        {"key PgDn", "C"},
        {"key Esc", "\x1b"},
        {"key F1", std::string("\0;", 2)},
        {"key Enter", "\r"},
        {"key /", "/"},
    };
    for (const auto& tc : cases) {
        Session s(std::string(testing_support::kSkipTitle) + tc.line + "\n");
        s.startup();
        EXPECT_EQ(GETCOMMAND(s.g()), tc.code) << tc.line;
    }
}

TEST(GetCommand, WithoutAMouseOnlyKeysCount) {
    SessionOptions no_mouse;
    no_mouse.mouse = false;
    Session s(std::string(testing_support::kSkipTitle) + "click 21 21\nkey x\n", no_mouse);
    s.startup();
    EXPECT_EQ(s.g().mouse_present, 0);
    EXPECT_EQ(GETCOMMAND(s.g()), "X");
}

}  // namespace
