// Keys and clicks turned into command codes in the two-colour builds: CGA (640 x 200 design
// screen) and Hercules (720 x 348).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/keys/keys.h"
#include "profiles/profile.h"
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
    int click_r_before;  // -10: the colour selection's swatch row is shown
    std::string code;
    int click_c, click_r;  // expected click values; kAny = not checked
};

struct Build {
    const char* name;
    const profiles::Profile& (*profile)();
    screen::Adapter adapter;
    // The CGA tests select the design screen's mode again after start-up.
    bool reselects_mode;
    std::vector<ClickCase> clicks;
    int panel_top_x, panel_top_y;  // a click on the panel's top row
    int pointer_page_waiting;      // where the pointer is while GETMOVE waits
    int move_x, move_y;            // a click GETMOVE reports
    int pointer_page_before_move;  // set before GETMOVE; -1: left as start-up leaves it
    int pointer_page_after_move;
};

SessionOptions options(const Build& b) {
    SessionOptions o;
    o.profile = &b.profile();
    o.adapter = b.adapter;
    return o;
}

const std::string kEsc(1, kEscape);

const Build kCga{
    "Cga",
    profiles::cga_profile,
    screen::Adapter::Cga,
    true,
    {
        {21, 21, 0, kUntouched, "*1", 0, 0},
        {30, 21, 0, kUntouched, "*1", 1, 0},  // the grid line counts to the cell on its right
        {409, 169, 0, kUntouched, "*1", 38, 24},
        {463, 97, 0, kUntouched, "P", kUntouched, kUntouched},
        {521, 162, 0, kUntouched, "P", kAny, kAny},
        {546, 153, 0, kUntouched, "O", kUntouched, kUntouched},
        {619, 162, 0, kUntouched, "O", kAny, kAny},
        // The swatch strip: with the swatch row shown a click there is "*4" and the click
        // row becomes 0; otherwise the scroll bar under it takes the click.
        {100, 180, 0, -10, "*4", 100, 0},
        {100, 180, 0, kUntouched, "*3", 32, kUntouched},   // nearest of 67 x 8 / 17 = 31.5
        {100, 177, 0, kUntouched, "*4", 100, kUntouched},  // above the scroll bar
        {100, 184, 0, kUntouched, "*4", 100, kUntouched},  // below it
        {20, 181, 0, -10, "*3", 5, -10},                   // left arrow, beside the strip
        {400, 181, 0, kUntouched, "*3", 15, kUntouched},   // right arrow
        {390, 181, 0, kUntouched, "*3", 168, kUntouched},  // 357 x 8 / 17 = 168
        {428, 20, 0, kUntouched, "*2", kUntouched, -1},    // up arrow
        {428, 170, 0, kUntouched, "*2", kUntouched, 7},    // down arrow
        {428, 100, 0, kUntouched, "*2", kUntouched, 64},   // 77 x 10 / 12 = 64.2
        {428, 26, 0, kUntouched, "*2", kUntouched, 2},     // 2.5 goes to the even 2
        {428, 32, 0, kUntouched, "*2", kUntouched, 8},     // 7.5 goes to the even 8
        {500, 47, 0, kUntouched, "G", kAny, kAny},
        {500, 85, 0, kUntouched, "1", kAny, kAny},   // (85 - 46) div 8 + 1 = 5
        {461, 54, 1, kUntouched, "S", kAny, kAny},   // FILE MENU row 2
        {619, 62, 5, kUntouched, kEsc, kAny, kAny},  // OTHER MENU row 3: the exit
        {598, 142, 0, kUntouched, "C", kAny, kAny},
        {561, 127, 0, kUntouched, "Q", kAny, kAny},
        {585, 140, 0, kUntouched, "X", kAny, kAny},  // (599 - 585) div 13 + 1 = 2, row 0
        {580, 130, 0, kUntouched, " ", kAny, kAny},  // the panel's middle cell
        {5, 5, 0, kUntouched, " ", kUntouched, kUntouched},
        {500, 190, 0, kUntouched, " ", kAny, kAny},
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
    "Hercules",
    profiles::hercules_profile,
    screen::Adapter::Hercules,
    false,
    {
        {21, 21, 0, kUntouched, "*1", 0, 0},
        {30, 21, 0, kUntouched, "*1", 1, 0},  // the grid line counts to the cell on its right
        {469, 295, 0, kUntouched, "*1", 44, 45},
        {543, 171, 0, kUntouched, "P", kUntouched, kUntouched},
        {601, 289, 0, kUntouched, "P", kAny, kAny},
        {616, 271, 0, kUntouched, "O", kUntouched, kUntouched},
        {699, 289, 0, kUntouched, "O", kAny, kAny},
        {100, 330, 0, kUntouched, "*4", 100, kUntouched},
        {100, 326, 0, -10, "*4", 100, -10},  // no overlap here: the click row is left alone
        {488, 20, 0, kUntouched, "*2", kUntouched, -1},    // up arrow
        {488, 295, 0, kUntouched, "*2", kUntouched, 7},    // down arrow
        {488, 100, 0, kUntouched, "*2", kUntouched, 28},   // 73 x 5 / 13 = 28.1
        {20, 309, 0, kUntouched, "*3", 5, kUntouched},     // left arrow
        {460, 309, 0, kUntouched, "*3", 15, kUntouched},   // right arrow
        {200, 309, 0, kUntouched, "*3", 64, kUntouched},   // 167 x 8 / 21 = 63.6
        {456, 309, 0, kUntouched, "*3", 161, kUntouched},  // 423 x 8 / 21 = 161.1
        {541, 85, 0, kUntouched, "G", kAny, kAny},
        {699, 149, 0, kUntouched, "1", kAny, kAny},
        {600, 111, 5, kUntouched, kEsc, kAny, kAny},  // OTHER MENU row 3: the exit
        {683, 249, 0, kUntouched, "C", kAny, kAny},   // (681 - 683) div 15 drops to 0
        {640, 212, 0, kUntouched, "Q", kAny, kAny},
        {660, 230, 0, kUntouched, " ", kAny, kAny},  // the panel's middle cell
        {660, 240, 0, kUntouched, "X", kAny, kAny},
        {5, 5, 0, kUntouched, " ", kUntouched, kUntouched},
        {440, 325, 0, kUntouched, " ", kAny, kAny},  // right of the swatch strip
    },
    660,
    211,
    1,  // the cloth page
    700,
    340,
    -1,
    0,  // put back
};

class MonoKeys : public testing::TestWithParam<Build> {};

TEST_P(MonoKeys, ClickRegions) {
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
        g.origin_c = 10;
        g.origin_r = 3;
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

TEST_P(MonoKeys, PanelTopRowWaitsForTheNextInput) {
    const Build& b = GetParam();
    Session s(std::string(testing_support::kSkipTitle) + "click " + std::to_string(b.panel_top_x) +
                  " " + std::to_string(b.panel_top_y) + "\nkey d\n",
              options(b));
    s.startup();
    if (b.reselects_mode) s.m().screen(screen::ModeId::Cga, 0, 0);
    EXPECT_EQ(GETCOMMAND(s.g()), "D");
}

TEST_P(MonoKeys, GetMovePointerPageWhileWaiting) {
    const Build& b = GetParam();
    Session s(testing_support::kSkipTitle, options(b));
    s.startup();
    if (b.reselects_mode) s.m().screen(screen::ModeId::Cga, 0, 0);
    EXPECT_EQ(s.call([](Program& g) { GETMOVE(g); }), 3);
    EXPECT_EQ(s.m().mouse_driver().pointer_page(), b.pointer_page_waiting);
    EXPECT_TRUE(s.m().mouse_driver().pointer_shown());
}

TEST_P(MonoKeys, GetMoveReportsTheRawPixelAndHidesThePointer) {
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

INSTANTIATE_TEST_SUITE_P(Builds, MonoKeys, testing::Values(kCga, kHercules),
                         [](const testing::TestParamInfo<Build>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
