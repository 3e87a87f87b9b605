/*
 * Checks the mouse driver's register interface against its host side: host_move and host_button
 * feed pointer and button state, and call takes a function number in ax with arguments in bx, cx
 * and dx and returns the registers. Most cases start from a driver set to a mode and reset, apply
 * a setup, then compare one call's four output registers. Other tests cover the hide counter, the
 * pointer page, screen coordinates, mode changes and the press-seen flag.
 */
#include "screen/mouse.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace screen {
namespace {

using Prepare = std::function<void(MouseDriver&)>;

// The EGA screen, driver reset: pointer hidden at the centre, whole screen as range.
MouseDriver ega_driver() {
    MouseDriver m;
    m.set_mode(640, 350, 1);
    m.call({0, 0, 0, 0});
    return m;
}

MouseDriver four_colour_driver() {
    MouseDriver m;
    // The 320-wide mode with 2 as its last argument, in which the cases below see x reported
    // doubled.
    m.set_mode(320, 200, 2);
    m.call({0, 0, 0, 0});
    return m;
}

// A full press and release at one spot, so the button ends up not held.
void click(MouseDriver& m, int x, int y, int button = 0) {
    m.host_move(x, y);
    m.host_button(button, true);
    m.host_button(button, false);
}

// One register case: the driver to start from, the steps before the call, and the call's input and
// expected output registers, read as ax, bx, cx, dx.
struct RegCase {
    std::string name;
    std::function<MouseDriver()> make;
    Prepare setup;
    MouseRegs in;
    MouseRegs out;
};

void nothing(MouseDriver&) {}

TEST(MouseDriverTest, RegistersFollowTheDriverRules) {
    const std::vector<RegCase> cases = {
        {"reset answers -1 and two buttons", ega_driver, nothing, {0, 5, 7, 9}, {-1, 2, 7, 9}},
        {"reset without a driver answers 0",
         [] { return MouseDriver(false); },
         nothing,
         {0, 5, 7, 9},
         {0, 5, 7, 9}},
        {"status without a driver leaves the registers",
         [] { return MouseDriver(false); },
         [](MouseDriver& m) { click(m, 10, 10); },
         {3, 11, 12, 13},
         {3, 11, 12, 13}},
        {"presses without a driver leaves the registers",
         [] { return MouseDriver(false); },
         [](MouseDriver& m) { click(m, 10, 10); },
         {5, 0, 12, 13},
         {5, 0, 12, 13}},
        {"reset centres the pointer", ega_driver, nothing, {3, 0, 0, 0}, {3, 0, 320, 175}},
        {"reset centres in driver units in the 320-wide mode",
         four_colour_driver,
         nothing,
         {3, 0, 0, 0},
         {3, 0, 320, 100}},
        {"host pixels are doubled in the 320-wide mode",
         four_colour_driver,
         [](MouseDriver& m) { m.host_move(100, 50); },
         {3, 0, 0, 0},
         {3, 0, 200, 50}},
        {"status reports buttons held as bits",
         ega_driver,
         [](MouseDriver& m) {
             // Buttons 0 and 1 both held make status bx 3, one bit per button.
             m.host_move(30, 40);
             m.host_button(0, true);
             m.host_button(1, true);
         },
         {3, 0, 0, 0},
         {3, 3, 30, 40}},
        {"a released button is not held",
         ega_driver,
         [](MouseDriver& m) { click(m, 5, 6); },
         {3, 0, 0, 0},
         {3, 0, 5, 6}},
        {"set position moves the pointer",
         ega_driver,
         [](MouseDriver& m) {
             m.call({4, 0, 100, 200});
         },
         {3, 0, 0, 0},
         {3, 0, 100, 200}},
        {"set position is clamped to the screen",
         ega_driver,
         [](MouseDriver& m) {
             // x 700 is held at 639 and y -5 at 0, the edges of the 640 by 350 screen.
             m.call({4, 0, 700, -5});
         },
         {3, 0, 0, 0},
         {3, 0, 639, 0}},
        {"horizontal range clamps the pointer at once",
         ega_driver,
         [](MouseDriver& m) {
             // Function 7 sets the x range to 100 to 200, so the centred x of 320 drops to 200 at
             // once.
             m.call({7, 0, 100, 200});
         },
         {3, 0, 0, 0},
         {3, 0, 200, 175}},
        {"horizontal range given the wrong way round",
         ega_driver,
         [](MouseDriver& m) {
             // Minimum and maximum are put in order, giving the same result as 100,200.
             m.call({7, 0, 200, 100});
         },
         {3, 0, 0, 0},
         {3, 0, 200, 175}},
        {"vertical range clamps the pointer at once",
         ega_driver,
         [](MouseDriver& m) {
             // The y range 200 to 300 pulls the centred y of 175 up to 200; the reversed 100,30
             // below pulls it down to 100.
             m.call({8, 0, 200, 300});
         },
         {3, 0, 0, 0},
         {3, 0, 320, 200}},
        {"vertical range given the wrong way round",
         ega_driver,
         [](MouseDriver& m) {
             m.call({8, 0, 100, 30});
         },
         {3, 0, 0, 0},
         {3, 0, 320, 100}},
        {"host motion is held inside the ranges",
         ega_driver,
         [](MouseDriver& m) {
             // Moving to 0,349 lands on the range corner, x 19 and y 310.
             m.call({7, 0, 19, 618});
             m.call({8, 0, 32, 310});
             m.host_move(0, 349);
         },
         {3, 0, 0, 0},
         {3, 0, 19, 310}},
        {"set position is held inside the ranges",
         ega_driver,
         [](MouseDriver& m) {
             m.call({7, 0, 19, 618});
             // x 10 is raised to the range minimum 19; y keeps 10 because its range is still the
             // whole screen.
             m.call({4, 0, 10, 10});
         },
         {3, 0, 0, 0},
         {3, 0, 19, 10}},
        {"reset gives back the whole screen",
         ega_driver,
         [](MouseDriver& m) {
             m.call({7, 0, 100, 200});
             m.call({8, 0, 100, 200});
             // Reset drops both ranges, so the later move to 600,340 is not clamped.
             m.call({0, 0, 0, 0});
             m.host_move(600, 340);
         },
         {3, 0, 0, 0},
         {3, 0, 600, 340}},
        {"presses: count, last press position, buttons held in AX",
         ega_driver,
         [](MouseDriver& m) {
             // Function 5 for button 0: ax holds the buttons now down, bx the presses since the
             // last read, cx and dx where the last one happened; two clicks give count 2 at 30,40.
             click(m, 10, 20);
             click(m, 30, 40);
             m.host_move(50, 60);
         },
         {5, 0, 0, 0},
         {0, 2, 30, 40}},
        {"presses while the button is still held",
         ega_driver,
         [](MouseDriver& m) {
             m.host_move(70, 80);
             m.host_button(0, true);
         },
         {5, 0, 0, 0},
         {1, 1, 70, 80}},
        {"presses count again from zero after being read",
         ega_driver,
         [](MouseDriver& m) {
             click(m, 10, 20);
             // Reading zeroes the count, but the last press position 10,20 is still reported.
             m.call({5, 0, 0, 0});
         },
         {5, 0, 0, 0},
         {0, 0, 10, 20}},
        {"a button held down counts one press",
         ega_driver,
         [](MouseDriver& m) {
             m.host_move(10, 20);
             m.host_button(0, true);
             m.host_move(15, 25);
             // A second press without a release is not a new press, so the count stays 1 and the
             // position stays at the first.
             m.host_button(0, true);
         },
         {5, 0, 0, 0},
         {1, 1, 10, 20}},
        {"each button has its own count",
         ega_driver,
         [](MouseDriver& m) {
             click(m, 10, 20, 0);
             click(m, 30, 40, 1);
             // bx 1 asks for button 1: its two presses, the last at 50,60; button 0's press is not
             // counted.
             click(m, 50, 60, 1);
         },
         {5, 1, 0, 0},
         {0, 2, 50, 60}},
        {"reading the right button leaves the left count",
         ega_driver,
         [](MouseDriver& m) {
             click(m, 10, 20, 0);
             click(m, 30, 40, 1);
             m.call({5, 1, 0, 0});
         },
         {5, 0, 0, 0},
         {0, 1, 10, 20}},
        {"press positions are in driver units",
         four_colour_driver,
         [](MouseDriver& m) { click(m, 100, 50); },
         {5, 0, 0, 0},
         {0, 1, 200, 50}},
        {"reset zeroes the press counts",
         ega_driver,
         [](MouseDriver& m) {
             click(m, 10, 20);
             // Reset clears the count and the position reported with it.
             m.call({0, 0, 0, 0});
         },
         {5, 0, 0, 0},
         {0, 0, 0, 0}},
        {"a press inside the ranges is recorded where the pointer was held",
         ega_driver,
         [](MouseDriver& m) {
             m.call({7, 0, 100, 200});
             // The press is recorded at the clamped x 100, not at the host's 5.
             click(m, 5, 20);
         },
         {5, 0, 0, 0},
         {0, 1, 100, 20}},
    };
    for (const RegCase& c : cases) {
        MouseDriver m = c.make();
        c.setup(m);
        const MouseRegs out = m.call(c.in);
        EXPECT_EQ(out.ax, c.out.ax) << c.name;
        EXPECT_EQ(out.bx, c.out.bx) << c.name;
        EXPECT_EQ(out.cx, c.out.cx) << c.name;
        EXPECT_EQ(out.dx, c.out.dx) << c.name;
    }
}

// Reset leaves the pointer one show away from visible, and each hide needs one more show to undo,
// as in 0,2,2,1,1,1.
TEST(MouseDriverTest, PointerShowsOnlyWhileTheHideCounterIsZero) {
    struct Case {
        std::vector<int> functions;  // driver calls in order
        bool shown;
    };
    const Case cases[] = {
        {{0}, false},          {{0, 1}, true},
        {{0, 1, 2}, false},    {{0, 1, 1, 1, 2}, false},  // the counter never goes below zero
        {{0, 2, 2, 1}, false}, {{0, 2, 2, 1, 1, 1}, true},
        {{0, 1, 0}, false},  // reset hides again
    };
    for (const Case& c : cases) {
        MouseDriver m;
        for (int fn : c.functions) m.call({fn, 0, 0, 0});
        EXPECT_EQ(m.pointer_shown(), c.shown) << "calls: " << ::testing::PrintToString(c.functions);
    }
    // A driver built with false never shows the pointer, even after reset and show.
    MouseDriver none(false);
    none.call({0, 0, 0, 0});
    none.call({1, 0, 0, 0});
    EXPECT_FALSE(none.pointer_shown());
}

TEST(MouseDriverTest, DisplayPageIsSetAndResetToZero) {
    MouseDriver m = ega_driver();
    EXPECT_EQ(m.pointer_page(), 0);
    // Function 0x1D takes the page from bx.
    m.call({0x1D, 1, 0, 0});
    EXPECT_EQ(m.pointer_page(), 1);
    m.call({0, 0, 0, 0});
    EXPECT_EQ(m.pointer_page(), 0);
}

TEST(MouseDriverTest, ScreenPositionIsUndoubled) {
    MouseDriver m = four_colour_driver();
    // screen_x and screen_y give host pixels, not the doubled driver units.
    m.host_move(317, 199);
    EXPECT_EQ(m.screen_x(), 317);
    EXPECT_EQ(m.screen_y(), 199);
    m.host_move(400, 250);  // beyond the screen: held at its edge
    EXPECT_EQ(m.screen_x(), 319);
    EXPECT_EQ(m.screen_y(), 199);
}

TEST(MouseDriverTest, ModeSetGivesTheWholeNewScreenAndClampsThePointer) {
    MouseDriver m = ega_driver();
    m.call({7, 0, 100, 200});
    m.host_move(150, 340);
    // The new mode replaces the x range with the whole new screen and holds y 340 at 199; x 150
    // was inside and stays.
    m.set_mode(640, 200, 1);
    MouseRegs out = m.call({3, 0, 0, 0});
    EXPECT_EQ(out.cx, 150);
    EXPECT_EQ(out.dx, 199);
    m.host_move(600, 10);
    out = m.call({3, 0, 0, 0});
    EXPECT_EQ(out.cx, 600);
    m.set_mode(720, 348, 1);
    m.host_move(719, 347);
    out = m.call({3, 0, 0, 0});
    EXPECT_EQ(out.cx, 719);
    EXPECT_EQ(out.dx, 347);
}

// press_seen is set only by a call: presses with a non-zero count for the asked button, or status
// with a button down; host events alone and other functions such as show leave it false, and
// clear_seen resets it.
TEST(MouseDriverTest, PressSeenByCountOrHeldButton) {
    struct Case {
        std::string name;
        Prepare setup;
        MouseRegs call;
        bool seen;
    };
    const std::vector<Case> cases = {
        {"presses counted", [](MouseDriver& m) { click(m, 1, 1); }, {5, 0, 0, 0}, true},
        {"no presses", nothing, {5, 0, 0, 0}, false},
        {"right button presses asked for the left",
         [](MouseDriver& m) { click(m, 1, 1, 1); },
         {5, 0, 0, 0},
         false},
        {"status with the button down",
         [](MouseDriver& m) { m.host_button(0, true); },
         {3, 0, 0, 0},
         true},
        {"status after the button went up",
         [](MouseDriver& m) { click(m, 1, 1); },
         {3, 0, 0, 0},
         false},
        {"show pointer", [](MouseDriver& m) { m.host_button(0, true); }, {1, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        MouseDriver m = ega_driver();
        c.setup(m);
        EXPECT_FALSE(m.press_seen()) << c.name;
        m.call(c.call);
        EXPECT_EQ(m.press_seen(), c.seen) << c.name;
        m.clear_seen();
        EXPECT_FALSE(m.press_seen()) << c.name;
    }
}

}  // namespace
}  // namespace screen
