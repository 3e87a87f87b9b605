// Keys and clicks turned into command codes in the CGA build (640 x 200 design screen).
#include <gtest/gtest.h>

#include "design/keys/keys.h"
#include "profiles/profile.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::Session;
using testing_support::SessionOptions;

SessionOptions cga() {
    SessionOptions o;
    o.profile = &profiles::cga_profile();
    o.adapter = screen::Adapter::Cga;
    return o;
}

constexpr int kAny = -999;
constexpr int kUntouched = 1234;  // the click values before the click

struct ClickCase {
    int x, y;
    int menu;
    int click_r_before;  // -10: the colour selection's swatch row is shown
    std::string code;
    int click_c, click_r;  // expected click values; kAny = not checked
};

TEST(CgaGetCommand, ClickRegions) {
    const std::string esc(1, kEscape);
    const ClickCase cases[] = {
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
        {500, 85, 0, kUntouched, "1", kAny, kAny},  // (85 - 46) div 8 + 1 = 5
        {461, 54, 1, kUntouched, "S", kAny, kAny},  // FILE MENU row 2
        {619, 62, 5, kUntouched, esc, kAny, kAny},  // OTHER MENU row 3: the exit
        {598, 142, 0, kUntouched, "C", kAny, kAny},
        {561, 127, 0, kUntouched, "Q", kAny, kAny},
        {585, 140, 0, kUntouched, "X", kAny, kAny},  // (599 - 585) div 13 + 1 = 2, row 0
        {580, 130, 0, kUntouched, " ", kAny, kAny},  // the panel's middle cell
        {5, 5, 0, kUntouched, " ", kUntouched, kUntouched},
        {500, 190, 0, kUntouched, " ", kAny, kAny},
    };
    for (const auto& tc : cases) {
        const std::string where = std::to_string(tc.x) + "," + std::to_string(tc.y);
        Session s(std::string(testing_support::kSkipTitle) + "click " + std::to_string(tc.x) + " " +
                      std::to_string(tc.y) + "\n",
                  cga());
        s.startup();
        s.m().screen(screen::ModeId::Cga, 0, 0);
        s.m().screen(screen::ModeId::Cga, 0, 0);  // the design screen's mode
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

TEST(CgaGetCommand, PanelTopRowWaitsForTheNextInput) {
    // (143 - 119) div 8 = 3: beyond the panel key string.
    Session s(std::string(testing_support::kSkipTitle) + "click 580 119\nkey d\n", cga());
    s.startup();
    s.m().screen(screen::ModeId::Cga, 0, 0);
    EXPECT_EQ(GETCOMMAND(s.g()), "D");
}

TEST(CgaGetMove, LeavesThePointerPageAlone) {
    Session s(std::string(testing_support::kSkipTitle) + "click 300 150\n", cga());
    s.startup();
    s.m().screen(screen::ModeId::Cga, 0, 0);
    Program& g = s.g();
    g.m.mouse(29, 1);  // a page the one-page build never asks for
    EXPECT_EQ(GETMOVE(g), "*1");
    EXPECT_EQ(g.click_c, 300);
    EXPECT_EQ(g.click_r, 150);
    EXPECT_EQ(s.m().mouse_driver().pointer_page(), 1);
    EXPECT_FALSE(s.m().mouse_driver().pointer_shown());
}

TEST(CgaGetMove, PointerStaysOnPageZeroWhileWaiting) {
    Session s(testing_support::kSkipTitle, cga());
    s.startup();
    s.m().screen(screen::ModeId::Cga, 0, 0);
    EXPECT_EQ(s.call([](Program& g) { GETMOVE(g); }), 3);
    EXPECT_EQ(s.m().mouse_driver().pointer_page(), 0);
    EXPECT_TRUE(s.m().mouse_driver().pointer_shown());
}

}  // namespace
