// Keys and clicks turned into command codes.
#include <gtest/gtest.h>

#include "design/keys/keys.h"
#include "design/view.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::Session;
using testing_support::SessionOptions;

struct ClickCase {
    int x, y;
    int menu;
    int origin_c, origin_r;
    std::string code;
    int click_c, click_r;  // expected click values; -999 = not checked
};

constexpr int kAny = -999;

TEST(GetCommand, ClickRegions) {
    const std::string esc(1, kEscape);
    const ClickCase cases[] = {
        {21, 21, 0, 1, 1, "*1", 0, 0},
        {28, 21, 0, 1, 1, "*1", 1, 0},  // the grid line counts to the cell on its right
        {419, 295, 0, 1, 1, "*1", 49, 45},
        {461, 171, 0, 1, 1, "P", kAny, kAny},
        {519, 289, 0, 1, 1, "P", kAny, kAny},
        {536, 271, 0, 1, 1, "O", kAny, kAny},
        {100, 325, 0, 1, 1, "*4", 100, kAny},
        {438, 20, 0, 1, 3, "*2", kAny, -1},    // up arrow
        {438, 295, 0, 1, 3, "*2", kAny, 7},    // down arrow
        {438, 100, 0, 1, 3, "*2", kAny, 28},   // (100 - 27) x 5 / 13 = 28.08
        {20, 309, 0, 10, 1, "*3", 5, kAny},    // left arrow
        {410, 309, 0, 10, 1, "*3", 15, kAny},  // right arrow
        {200, 309, 0, 10, 1, "*3", 70, kAny},  // (200 - 33) x 8 / 19 = 70.3
        {500, 85, 0, 1, 1, "G", kAny, kAny},
        {500, 149, 0, 1, 1, "1", kAny, kAny},
        {500, 111, 5, 1, 1, esc, kAny, kAny},  // OTHER MENU row 3: the exit
        {500, 98, 1, 1, 1, "S", kAny, kAny},
        {500, 140, 4, 1, 1, " ", kAny, kAny},  // a blank row of the SETUP MENU
        {600, 249, 0, 1, 1, "C", kAny, kAny},
        {560, 212, 0, 1, 1, "Q", kAny, kAny},
        {580, 230, 0, 1, 1, " ", kAny, kAny},  // the panel's middle cell
        {5, 5, 0, 1, 1, " ", kAny, kAny},      // outside every region
    };
    for (const auto& tc : cases) {
        const std::string where = std::to_string(tc.x) + "," + std::to_string(tc.y);
        Session s(std::string(testing_support::kSkipTitle) + "click " + std::to_string(tc.x) + " " +
                  std::to_string(tc.y) + "\n");
        s.startup();
        Program& g = s.g();
        ASSERT_EQ(g.mouse_present, 1);
        g.menu = tc.menu;
        g.origin_c = tc.origin_c;
        g.origin_r = tc.origin_r;
        g.click_c = g.click_r = 1234;
        EXPECT_EQ(GETCOMMAND(g), tc.code) << where;
        if (tc.click_c != kAny) {
            EXPECT_EQ(g.click_c, tc.click_c) << where;
        }
        if (tc.click_r != kAny) {
            EXPECT_EQ(g.click_r, tc.click_r) << where;
        }
    }
}

TEST(GetCommand, PanelTopRowWaitsForTheNextInput) {
    Session s(std::string(testing_support::kSkipTitle) + "click 580 211\nkey d\n");
    s.startup();
    EXPECT_EQ(GETCOMMAND(s.g()), "D");
}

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

TEST(GetMove, ReportsTheRawPixelOfAClick) {
    Session s(std::string(testing_support::kSkipTitle) + "click 300 200\n");
    s.startup();
    EXPECT_EQ(GETMOVE(s.g()), "*1");
    EXPECT_EQ(s.g().click_c, 300);
    EXPECT_EQ(s.g().click_r, 200);
    EXPECT_EQ(s.m().mouse_driver().pointer_page(), 0);
    EXPECT_FALSE(s.m().mouse_driver().pointer_shown());
}

}  // namespace
