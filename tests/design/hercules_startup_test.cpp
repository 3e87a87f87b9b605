// Start-up and the main loop of the Hercules build: the black cursor box, the status line at
// row 24, the shell check after the title, no cloth picture at start and edge scrolling over
// 45 x 46 cells.
#include <gtest/gtest.h>

#include <string>

#include "design/program.h"
#include "design/view.h"
#include "profiles/profile.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"

namespace {

using namespace design;
using testing_support::count_colour;
using testing_support::CountsMatchGrid;
using testing_support::Editor;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::SessionOptions;

// Options for the Hercules build; mouse chooses whether the session reports a mouse.
SessionOptions hercules(bool mouse = true) {
    SessionOptions o;
    o.profile = &profiles::hercules_profile();
    o.adapter = screen::Adapter::Hercules;
    o.mouse = mouse;
    return o;
}

// Status 3 means the run stopped, waiting for the first command. The cursor box also covers the
// grid line at y 20 above cell (1, 1), while the next cell stays lit.
TEST(HerculesStartup, DesignScreenWithTheCursorBoxAndTheStatusLine) {
    Session s(testing_support::kSkipTitle, hercules());
    EXPECT_EQ(s.run(), 3);  // waits for the first command
    const Program& g = s.g();
    EXPECT_EQ(s.m().display().mode(), screen::ModeId::Hercules);
    EXPECT_EQ(s.m().display().active(), 0);
    EXPECT_EQ(s.m().display().visible(), 0);
    const auto& p = s.page(0);
    EXPECT_TRUE(RectIs(p, 21, 20, 29, 25, 0));
    EXPECT_TRUE(RectIs(p, 31, 21, 39, 25, 1));
    EXPECT_TRUE(
        testing_support::TextInMode(p, screen::ModeId::Hercules, 24, 62, "X =   1  Y =   1"));
    EXPECT_EQ(g.pen, PenState::Up);
    // The trap stays armed once the design screen is up.
    EXPECT_TRUE(s.m().armed());
}

TEST(HerculesStartup, MousePresentFlag) {
    for (bool mouse : {true, false}) {
        Session s(testing_support::kSkipTitle, hercules(mouse));
        s.startup();
        EXPECT_EQ(s.g().mouse_present, mouse ? 1 : 0);
    }
}

// A shell path that does not exist ends the run with status 1 in text mode, after the title.
TEST(HerculesStartup, MissingShellEndsInTextModeAfterTheTitle) {
    SessionOptions o = hercules();
    o.env["COMSPEC"] = "/no/such/COMMAND.COM";
    Session s(testing_support::kSkipTitle, o);
    EXPECT_EQ(s.run(), 1);
    EXPECT_EQ(s.m().display().mode(), screen::ModeId::Text);
    const std::string message =
        "/no/such/COMMAND.COM NOT FOUND.  System will not run until this problem is resolved.";
    // The message wraps at 80 columns. The dump drops the trailing spaces of the first line, so
    // the expected line is trimmed the same way.
    std::string first = message.substr(0, 80);
    while (!first.empty() && first.back() == ' ') first.pop_back();
    EXPECT_EQ(s.m().display().text().dump(), first + "\n" + message.substr(80) + "\n");
}

// The largest origins are 156 and 95, since 156 + 44 = 200 columns and 95 + 45 = 140 rows. D at
// column origin + 45 moves the origin 5 columns, and X at row origin + 46 moves it 4 rows. For
// example 155 + 5 = 160 is clamped to 156.
TEST(HerculesStartup, EdgeScrollingAndClamps) {
    struct Case {
        int origin_c, origin_r, cursor_c, cursor_r;
        const char* command;
        int want_c, want_r;
    };
    for (auto tc : {
             Case{1, 1, 45, 1, "D", 6, 1},           // column origin + 45
             Case{155, 1, 199, 1, "D", 156, 1},      // 160 clamped to 156
             Case{1, 1, 1, 46, "X", 1, 5},           // row origin + 46
             Case{1, 93, 1, 138, "X", 1, 95},        // 97 clamped to 95
             Case{1, 1, 44, 45, "C", 1, 1},          // still inside the view
             Case{156, 95, 200, 140, "C", 156, 95},  // refused: off the grid
         }) {
        Editor e("", hercules());
        Program& g = e.g();
        // Sets the origin and the cursor before the command, so each case starts from a known
        // place.
        MOVEVIEW(g, tc.origin_c, tc.origin_r, tc.cursor_c, tc.cursor_r);
        e.command(tc.command);
        EXPECT_EQ(g.origin_c, tc.want_c) << tc.command << " from " << tc.cursor_c;
        EXPECT_EQ(g.origin_r, tc.want_r) << tc.command << " from " << tc.cursor_r;
    }
}

// A click value past the limit ends at the largest origin: 130 rows gives 95 and 170 columns gives
// 156.
TEST(HerculesStartup, ScrollBarClicksClampToTheLargestOrigin) {
    struct Case {
        const char* command;
        int click_c, click_r;
        int want_c, want_r;
    };
    for (auto tc : {Case{"*2", 0, 130, 1, 95}, Case{"*3", 170, 0, 156, 1}}) {
        Editor e("", hercules());
        Program& g = e.g();
        g.click_c = tc.click_c;
        g.click_r = tc.click_r;
        e.command(tc.command);
        EXPECT_EQ(g.origin_c, tc.want_c) << tc.command;
        EXPECT_EQ(g.origin_r, tc.want_r) << tc.command;
    }
}

// P puts the pen down, and each X moves the cursor one row down from (1, 1).
TEST(HerculesStartup, PenStitchesShowSymbolsAndLeaveTheClothPage) {
    Editor e("", hercules());
    Program& g = e.g();
    const auto cloth = e.s.page(1).px;
    e.command("P");
    e.command("X");
    e.command("X");
    // Cell (1, 2), box (21,27)-(29,31): the vertical bar of code 0.
    const auto& p = e.s.page(0);
    EXPECT_TRUE(RectIs(p, 25, 28, 25, 30, 0));
    // The 3 black pixels are the whole symbol, so no other stitch mark lands in that cell.
    EXPECT_EQ(count_colour(p, 21, 27, 29, 31, 0), 3);
    EXPECT_TRUE(RectIs(p, 21, 32, 29, 37, 0));  // the cursor on (1, 3)
    // Pen stitches are drawn only on page 0; the cloth page must stay byte for byte as it was.
    EXPECT_EQ(e.s.page(1).px, cloth);
    EXPECT_TRUE(CountsMatchGrid(g));
}

}  // namespace
