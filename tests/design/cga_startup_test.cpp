// Start-up and the main loop of the CGA build: the design screen mode after the title, the
// black cursor box, the status line without colours, the shell check after the title, edge
// scrolling over 39 x 25 cells and the screen kept under the colour selection.
#include <gtest/gtest.h>

#include <algorithm>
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

SessionOptions cga(bool mouse = true) {
    SessionOptions o;
    o.profile = &profiles::cga_profile();
    o.adapter = screen::Adapter::Cga;
    o.mouse = mouse;
    return o;
}

TEST(CgaStartup, DesignScreenWithTheCursorBoxAndTheStatusLine) {
    Session s(testing_support::kSkipTitle, cga());
    EXPECT_EQ(s.run(), 3);  // waits for the first command
    const Program& g = s.g();
    EXPECT_EQ(s.m().display().mode(), screen::ModeId::Cga);
    const auto& p = s.page(0);
    // The cursor on cell (1, 1): a black box over the cell and the grid line above it.
    EXPECT_TRUE(RectIs(p, 21, 20, 29, 25, 0));
    EXPECT_TRUE(RectIs(p, 31, 21, 39, 25, 1));
    EXPECT_TRUE(testing_support::TextInMode(p, screen::ModeId::Cga, 23, 61, "X =   1  Y =   1"));
    EXPECT_EQ(g.pen, PenState::Up);
    EXPECT_EQ(g.origin_c, 1);
    EXPECT_EQ(g.cursor_c, 1);
    // The error trap the title armed stays armed for the run.
    EXPECT_TRUE(s.m().armed());
}

TEST(CgaStartup, MousePresentFlag) {
    for (bool mouse : {true, false}) {
        Session s(testing_support::kSkipTitle, cga(mouse));
        s.startup();
        EXPECT_EQ(s.g().mouse_present, mouse ? 1 : 0);
    }
}

TEST(CgaStartup, MissingShellEndsInTextModeAfterTheTitle) {
    SessionOptions o = cga();
    o.env["COMSPEC"] = "/no/such/COMMAND.COM";
    Session s(testing_support::kSkipTitle, o);
    EXPECT_EQ(s.run(), 1);
    EXPECT_EQ(s.m().display().mode(), screen::ModeId::Text);
    const std::string message =
        "/no/such/COMMAND.COM NOT FOUND.  System will not run until this problem is resolved.";
    std::string first = message.substr(0, 80);
    while (!first.empty() && first.back() == ' ') first.pop_back();
    EXPECT_EQ(s.m().display().text().dump(), first + "\n" + message.substr(80) + "\n");
}

TEST(CgaStartup, EdgeScrollingAndClamps) {
    struct Case {
        int origin_c, origin_r, cursor_c, cursor_r;
        const char* command;
        int want_c, want_r;
    };
    for (auto tc : {
             Case{1, 1, 39, 1, "D", 6, 1},                               // column origin + 39
             Case{160, 1, 198, 1, "D", 162, 1},                          // 165 clamped to 162
             Case{6, 1, 6, 1, "A", 1, 1}, Case{1, 1, 1, 25, "X", 1, 5},  // row origin + 25
             Case{1, 114, 1, 138, "X", 1, 116},                          // 118 clamped to 116
             Case{6, 5, 6, 5, "Q", 1, 1},                                // both axes at once
             Case{1, 1, 38, 24, "C", 1, 1},                              // still inside the view
         }) {
        Editor e("", cga());
        Program& g = e.g();
        MOVEVIEW(g, tc.origin_c, tc.origin_r, tc.cursor_c, tc.cursor_r);
        e.command(tc.command);
        EXPECT_EQ(g.origin_c, tc.want_c) << tc.command << " from " << tc.cursor_c;
        EXPECT_EQ(g.origin_r, tc.want_r) << tc.command << " from " << tc.cursor_r;
    }
}

TEST(CgaStartup, ScrollBarClicksClampToTheLargestOrigin) {
    struct Case {
        const char* command;
        int click_c, click_r;
        int want_c, want_r;
    };
    for (auto tc : {Case{"*2", 0, 130, 1, 116}, Case{"*2", 0, 50, 1, 50},
                    Case{"*3", 170, 0, 162, 1}, Case{"*3", 0, 0, 1, 1}}) {
        Editor e("", cga());
        Program& g = e.g();
        g.click_c = tc.click_c;
        g.click_r = tc.click_r;
        e.command(tc.command);
        EXPECT_EQ(g.origin_c, tc.want_c) << tc.command;
        EXPECT_EQ(g.origin_r, tc.want_r) << tc.command;
        EXPECT_EQ(g.cursor_c, tc.want_c) << tc.command;
        EXPECT_EQ(g.cursor_r, tc.want_r) << tc.command;
    }
}

TEST(CgaStartup, PenStitchesShowSymbols) {
    Editor e("", cga());
    Program& g = e.g();
    e.command("P");  // pen down: the current colour 0 is laid under the cursor
    e.command("D");
    e.command("D");
    // Cell (2, 1), box (31,21)-(39,25): the vertical bar of code 0, column 4, rows 1-3.
    const auto& p = e.s.page(0);
    EXPECT_TRUE(RectIs(p, 35, 22, 35, 24, 0));
    EXPECT_EQ(count_colour(p, 31, 21, 39, 25, 0), 3);
    // The cursor box now on cell (3, 1).
    EXPECT_TRUE(RectIs(p, 41, 20, 49, 25, 0));
    EXPECT_EQ(g.grid.at(1, 1), 0);
    EXPECT_EQ(g.grid.at(3, 1), 0);
    EXPECT_TRUE(CountsMatchGrid(g));
}

TEST(CgaStartup, ColourSelectionLeavesTheScreenUnderItAsItWas) {
    Editor e("key Esc\n", cga());
    const auto before = e.s.page(0);
    e.command("O");
    EXPECT_EQ(e.g().colour, 0);
    const auto& after = e.s.page(0);
    int changed = 0;
    for (int y = 0; y <= 199; ++y)
        for (int x = 0; x <= 405; ++x) changed += after.at(x, y) != before.at(x, y);
    EXPECT_EQ(changed, 0);
}

}  // namespace
