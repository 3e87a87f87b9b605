// Start-up and the main loop on every build: the mouse flag, the shell check after the title,
// and edge scrolling over 50 x 46 (EGA), 39 x 25 (CGA) or 45 x 46 (Hercules) cells; on the
// CGA and Hercules builds the design screen mode after the title, the black cursor box, the
// status line without colours, pen stitches, and the screen kept under the CGA colour
// selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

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

struct Box {
    int x1, y1, x2, y2;
};

struct EdgeCase {
    int origin_c, origin_r, cursor_c, cursor_r;
    const char* command;
    int want_c, want_r;
    int want_cursor_c = 0, want_cursor_r = 0;  // 0: the cursor is not looked at
    const char* name = "";
};

struct ClickCase {
    const char* command;
    int click_c, click_r;
    int want_c, want_r;
};

// One build and what its start-up and main loop show. The EGA row fills the fields of the
// tests run on every build (the mouse flag, the shell check, edge scrolling).
struct Build {
    const char* name;
    const profiles::Profile& (*profile)();
    screen::Adapter adapter;
    screen::ModeId mode;
    // Page both shown and drawn on after start-up, where the build checks it.
    std::optional<int> start_page{};
    int status_row{}, status_col{};
    // Whether the start-up also checks the view origin and cursor at column 1.
    bool start_column_checked{};
    std::vector<EdgeCase> edges{};
    std::vector<ClickCase> clicks{};
    // Whether a scroll bar click is checked to bring the cursor to the new origin.
    bool clicks_move_the_cursor{};
    // Pen stitches: the move key pressed twice after the pen goes down, the vertical bar of
    // code 0 in the stitched cell, that cell's box, and the cursor box on the cell after it.
    const char* pen_move{};
    Box pen_bar{}, pen_cell{}, pen_cursor{};
    // Cells checked to hold colour 0 afterwards.
    std::vector<std::pair<int, int>> pen_stitched{};
    // Whether the cloth page (page 1) is checked to stay as it was.
    bool pen_keeps_the_cloth_page{};
};

const Build kEga{
    .name = "Ega",
    .profile = profiles::ega_profile,
    .adapter = screen::Adapter::Vga,
    .mode = screen::ModeId::Ega,
    .edges =
        {
            {5, 1, 5, 1, "A", 1, 1, 4, 1, "left edge near the start"},
            {150, 1, 199, 1, "D", 151, 1, 200, 1, "right edge clamps to 151"},
            {6, 5, 6, 5, "Q", 1, 1, 5, 4, "diagonal at the top-left corner"},
            {1, 1, 50, 1, "D", 6, 1, 51, 1, "right edge by five"},
            {1, 1, 1, 46, "X", 1, 5, 1, 47, "bottom edge by four"},
            {1, 94, 1, 139, "X", 1, 95, 1, 140, "bottom clamps to 95"},
            {10, 10, 20, 20, "C", 10, 10, 21, 21, "inside the view nothing moves"},
        },
};

const Build kCga{
    .name = "Cga",
    .profile = profiles::cga_profile,
    .adapter = screen::Adapter::Cga,
    .mode = screen::ModeId::Cga,
    .start_page = std::nullopt,
    .status_row = 23,
    .status_col = 61,
    .start_column_checked = true,
    .edges =
        {
            {1, 1, 39, 1, "D", 6, 1},       // column origin + 39
            {160, 1, 198, 1, "D", 162, 1},  // 165 clamped to 162
            {6, 1, 6, 1, "A", 1, 1},
            {1, 1, 1, 25, "X", 1, 5},       // row origin + 25
            {1, 114, 1, 138, "X", 1, 116},  // 118 clamped to 116
            {6, 5, 6, 5, "Q", 1, 1},        // both axes at once
            {1, 1, 38, 24, "C", 1, 1},      // still inside the view
        },
    .clicks = {{"*2", 0, 130, 1, 116},
               {"*2", 0, 50, 1, 50},
               {"*3", 170, 0, 162, 1},
               {"*3", 0, 0, 1, 1}},
    .clicks_move_the_cursor = true,
    // Cell (2, 1), box (31,21)-(39,25): column 4, rows 1-3; the cursor then on cell (3, 1).
    .pen_move = "D",
    .pen_bar = {35, 22, 35, 24},
    .pen_cell = {31, 21, 39, 25},
    .pen_cursor = {41, 20, 49, 25},
    .pen_stitched = {{1, 1}, {3, 1}},
    .pen_keeps_the_cloth_page = false,
};

const Build kHercules{
    .name = "Hercules",
    .profile = profiles::hercules_profile,
    .adapter = screen::Adapter::Hercules,
    .mode = screen::ModeId::Hercules,
    .start_page = 0,
    .status_row = 24,
    .status_col = 62,
    .start_column_checked = false,
    .edges =
        {
            {1, 1, 45, 1, "D", 6, 1},           // column origin + 45
            {155, 1, 199, 1, "D", 156, 1},      // 160 clamped to 156
            {1, 1, 1, 46, "X", 1, 5},           // row origin + 46
            {1, 93, 1, 138, "X", 1, 95},        // 97 clamped to 95
            {1, 1, 44, 45, "C", 1, 1},          // still inside the view
            {156, 95, 200, 140, "C", 156, 95},  // refused: off the grid
        },
    .clicks = {{"*2", 0, 130, 1, 95}, {"*3", 170, 0, 156, 1}},
    .clicks_move_the_cursor = false,
    // Cell (1, 2), box (21,27)-(29,31); the cursor then on cell (1, 3).
    .pen_move = "X",
    .pen_bar = {25, 28, 25, 30},
    .pen_cell = {21, 27, 29, 31},
    .pen_cursor = {21, 32, 29, 37},
    .pen_stitched = {},
    .pen_keeps_the_cloth_page = true,
};

// Failure messages name the build instead of dumping its bytes.
void PrintTo(const Build& b, std::ostream* os) {
    *os << b.name;
}

SessionOptions options(const Build& b, bool mouse = true) {
    SessionOptions o;
    o.profile = &b.profile();
    o.adapter = b.adapter;
    o.mouse = mouse;
    return o;
}

class StartupOnEachBuild : public ::testing::TestWithParam<Build> {};
class TwoColourStartup : public ::testing::TestWithParam<Build> {};

TEST_P(TwoColourStartup, DesignScreenWithTheCursorBoxAndTheStatusLine) {
    const Build& b = GetParam();
    Session s(testing_support::kSkipTitle, options(b));
    EXPECT_EQ(s.run(), 3) << b.name;  // waits for the first command
    const Program& g = s.g();
    EXPECT_EQ(s.m().display().mode(), b.mode) << b.name;
    if (b.start_page) {
        EXPECT_EQ(s.m().display().active(), *b.start_page) << b.name;
        EXPECT_EQ(s.m().display().visible(), *b.start_page) << b.name;
    }
    const auto& p = s.page(0);
    // The cursor on cell (1, 1): a black box over the cell and the grid line above it.
    EXPECT_TRUE(RectIs(p, 21, 20, 29, 25, 0)) << b.name;
    EXPECT_TRUE(RectIs(p, 31, 21, 39, 25, 1)) << b.name;
    EXPECT_TRUE(
        testing_support::TextInMode(p, b.mode, b.status_row, b.status_col, "X =   1  Y =   1"))
        << b.name;
    EXPECT_EQ(g.pen, PenState::Up) << b.name;
    if (b.start_column_checked) {
        EXPECT_EQ(g.origin_c, 1) << b.name;
        EXPECT_EQ(g.cursor_c, 1) << b.name;
    }
    // The error trap the title armed stays armed for the run.
    EXPECT_TRUE(s.m().armed()) << b.name;
}

TEST_P(StartupOnEachBuild, MousePresentFlag) {
    const Build& b = GetParam();
    for (bool mouse : {true, false}) {
        Session s(testing_support::kSkipTitle, options(b, mouse));
        s.startup();
        EXPECT_EQ(s.g().mouse_present, mouse ? 1 : 0) << b.name;
    }
}

TEST_P(StartupOnEachBuild, MissingShellEndsInTextModeAfterTheTitle) {
    const Build& b = GetParam();
    SessionOptions o = options(b);
    o.env["COMSPEC"] = "/no/such/COMMAND.COM";
    Session s(testing_support::kSkipTitle, o);
    EXPECT_EQ(s.run(), 1) << b.name;
    EXPECT_EQ(s.m().display().mode(), screen::ModeId::Text) << b.name;
    const std::string message =
        "/no/such/COMMAND.COM NOT FOUND.  System will not run until this problem is resolved.";
    std::string first = message.substr(0, 80);
    while (!first.empty() && first.back() == ' ') first.pop_back();
    EXPECT_EQ(s.m().display().text().dump(), first + "\n" + message.substr(80) + "\n") << b.name;
}

TEST_P(StartupOnEachBuild, EdgeScrollingAndClamps) {
    const Build& b = GetParam();
    for (const EdgeCase& tc : b.edges) {
        Editor e("", options(b));
        Program& g = e.g();
        MOVEVIEW(g, tc.origin_c, tc.origin_r, tc.cursor_c, tc.cursor_r);
        e.command(tc.command);
        EXPECT_EQ(g.origin_c, tc.want_c) << b.name << ": " << tc.command << " from " << tc.cursor_c;
        EXPECT_EQ(g.origin_r, tc.want_r) << b.name << ": " << tc.command << " from " << tc.cursor_r;
        if (tc.want_cursor_c > 0) {
            EXPECT_EQ(g.cursor_c, tc.want_cursor_c) << b.name << ": " << tc.name;
            EXPECT_EQ(g.cursor_r, tc.want_cursor_r) << b.name << ": " << tc.name;
        }
    }
}

TEST_P(TwoColourStartup, ScrollBarClicksClampToTheLargestOrigin) {
    const Build& b = GetParam();
    for (const ClickCase& tc : b.clicks) {
        Editor e("", options(b));
        Program& g = e.g();
        g.click_c = tc.click_c;
        g.click_r = tc.click_r;
        e.command(tc.command);
        EXPECT_EQ(g.origin_c, tc.want_c) << b.name << ": " << tc.command;
        EXPECT_EQ(g.origin_r, tc.want_r) << b.name << ": " << tc.command;
        if (b.clicks_move_the_cursor) {
            EXPECT_EQ(g.cursor_c, tc.want_c) << b.name << ": " << tc.command;
            EXPECT_EQ(g.cursor_r, tc.want_r) << b.name << ": " << tc.command;
        }
    }
}

TEST_P(TwoColourStartup, PenStitchesShowSymbols) {
    const Build& b = GetParam();
    Editor e("", options(b));
    Program& g = e.g();
    std::vector<std::uint8_t> cloth;
    if (b.pen_keeps_the_cloth_page) cloth = e.s.page(1).px;
    e.command("P");  // pen down: the current colour 0 is laid under the cursor
    e.command(b.pen_move);
    e.command(b.pen_move);
    const auto& p = e.s.page(0);
    EXPECT_TRUE(RectIs(p, b.pen_bar.x1, b.pen_bar.y1, b.pen_bar.x2, b.pen_bar.y2, 0)) << b.name;
    EXPECT_EQ(count_colour(p, b.pen_cell.x1, b.pen_cell.y1, b.pen_cell.x2, b.pen_cell.y2, 0), 3)
        << b.name;
    EXPECT_TRUE(RectIs(p, b.pen_cursor.x1, b.pen_cursor.y1, b.pen_cursor.x2, b.pen_cursor.y2, 0))
        << b.name << ": the cursor box";
    for (auto [c, r] : b.pen_stitched)
        EXPECT_EQ(g.grid.at(c, r), 0) << b.name << ": " << c << "," << r;
    if (b.pen_keeps_the_cloth_page) {
        EXPECT_EQ(e.s.page(1).px, cloth) << b.name;
    }
    EXPECT_TRUE(CountsMatchGrid(g)) << b.name;
}

std::string build_name(const ::testing::TestParamInfo<Build>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Builds, StartupOnEachBuild, ::testing::Values(kEga, kCga, kHercules),
                         build_name);
INSTANTIATE_TEST_SUITE_P(Builds, TwoColourStartup, ::testing::Values(kCga, kHercules), build_name);

TEST(CgaStartup, ColourSelectionLeavesTheScreenUnderItAsItWas) {
    Editor e("key Esc\n", options(kCga));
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
