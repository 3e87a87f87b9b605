// Keys and clicks turned into command codes in the Hercules build (720 x 348 design screen).
#include <gtest/gtest.h>

#include "design/keys/keys.h"
#include "profiles/profile.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::Session;
using testing_support::SessionOptions;

// Options for the Hercules build, with its profile and adapter; every other field keeps its
// SessionOptions default.
SessionOptions hercules() {
    SessionOptions o;
    o.profile = &profiles::hercules_profile();
    o.adapter = screen::Adapter::Hercules;
    return o;
}

// Marks an expected click value as unchecked, so the loop skips that EXPECT_EQ.
constexpr int kAny = -999;
// Both click fields are set to this before the call (click_r only when a case asks for it), so an
// expected kUntouched shows that GETCOMMAND left that field alone.
constexpr int kUntouched = 1234;  // the click values before the click

// One click at pixel (x, y) with the menu shown and the starting click_r, then the command string
// and the click values that should follow.
struct ClickCase {
    int x, y;
    int menu;
    int click_r_before;
    std::string code;
    int click_c, click_r;  // expected click values; kAny = not checked
};

// For the design area the click values are zero-based cell offsets, (x - 20) div 10 and (y - 20)
// div 6: (469, 295) gives 449 div 10 = 44 and 275 div 6 = 45. The track cases read x - 33 times 8
// / 21 and y - 27 times 5 / 13, rounded.
TEST(HerculesGetCommand, ClickRegions) {
    const std::string esc(1, kEscape);
    const ClickCase cases[] = {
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
        {600, 111, 5, kUntouched, esc, kAny, kAny},  // OTHER MENU row 3: the exit
        {683, 249, 0, kUntouched, "C", kAny, kAny},  // (681 - 683) div 15 drops to 0
        {640, 212, 0, kUntouched, "Q", kAny, kAny},
        {660, 230, 0, kUntouched, " ", kAny, kAny},  // the panel's middle cell
        {660, 240, 0, kUntouched, "X", kAny, kAny},
        {5, 5, 0, kUntouched, " ", kUntouched, kUntouched},
        {440, 325, 0, kUntouched, " ", kAny, kAny},  // right of the swatch strip
    };
    // Each case gets its own session, so no pointer or menu state carries over from one click to
    // the next.
    for (const auto& tc : cases) {
        const std::string where = std::to_string(tc.x) + "," + std::to_string(tc.y);
        Session s(std::string(testing_support::kSkipTitle) + "click " + std::to_string(tc.x) + " " +
                      std::to_string(tc.y) + "\n",
                  hercules());
        s.startup();
        Program& g = s.g();
        // Every expected code here comes from the click, so a session without a mouse stops the
        // case.
        ASSERT_EQ(g.mouse_present, 1);
        g.menu = tc.menu;
        // With a known origin the arrow cases can be checked: the expected 5 and 15 are origin_c ∓
        // 5, and -1 and 7 are origin_r ∓ 4.
        g.origin_c = 10;
        g.origin_r = 3;
        g.click_c = kUntouched;
        // Usually kUntouched; the y = 326 case starts at -10 to show that the row is kept.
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

// The click on the key panel's top row gives no code by itself; the key d that follows comes back
// upper-cased as D.
TEST(HerculesGetCommand, PanelTopRowWaitsForTheNextInput) {
    Session s(std::string(testing_support::kSkipTitle) + "click 660 211\nkey d\n", hercules());
    s.startup();
    EXPECT_EQ(GETCOMMAND(s.g()), "D");
}

// Status 3 means GETMOVE was still waiting when the empty script ran out; meanwhile the pointer is
// shown on page 1.
TEST(HerculesGetMove, PointerOnTheClothPageWhileWaiting) {
    Session s(testing_support::kSkipTitle, hercules());
    s.startup();
    EXPECT_EQ(s.call([](Program& g) { GETMOVE(g); }), 3);
    EXPECT_EQ(s.m().mouse_driver().pointer_page(), 1);
    EXPECT_TRUE(s.m().mouse_driver().pointer_shown());
}

// GETMOVE returns the click's raw pixel, not a cell offset, and hides the pointer again on page 0.
TEST(HerculesGetMove, ReportsTheRawPixelAndPutsThePointerBack) {
    Session s(std::string(testing_support::kSkipTitle) + "click 700 340\n", hercules());
    s.startup();
    EXPECT_EQ(GETMOVE(s.g()), "*1");
    EXPECT_EQ(s.g().click_c, 700);
    EXPECT_EQ(s.g().click_r, 340);
    EXPECT_EQ(s.m().mouse_driver().pointer_page(), 0);
    EXPECT_FALSE(s.m().mouse_driver().pointer_shown());
}

}  // namespace
