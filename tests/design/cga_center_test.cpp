// Centering in the CGA build: the cloth picture drawn in the four-colour mode and drawn
// again after the move, the texts on row 24, and the design screen put back at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/commands.h"
#include "design/getends/getends.h"
#include "design/keys/keys.h"
#include "design/view.h"
#include "tests/design/support/mono_cloth_check.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using cloth_check::box_of;
using cloth_check::Cells;
using cloth_check::dropped_keys;
using cloth_check::edge_of;
using cloth_check::kCgaOutline;
using cloth_check::lay;
using cloth_check::ShowsOutline;
using cloth_check::Stitch;
using screen::ModeId;
using testing_support::CountsMatchGrid;
using testing_support::Session;

// Column c, rows t..b, a different code on every row, so every cell is on the outline.
std::vector<Stitch> column_of(int c, int t, int b) {
    std::vector<Stitch> out;
    for (int r = t; r <= b; ++r) out.push_back({c, r, r % 16});
    return out;
}

Cells cells_of(const std::vector<Stitch>& stitches) {
    Cells out;
    for (const Stitch& s : stitches) out.insert({s.c, s.r});
    return out;
}

// A CGA session past start-up with the stitches in the grid, the view at (1, 1).
struct Cga {
    Cga(const std::string& script, const std::vector<Stitch>& stitches)
        : s(testing_support::kSkipTitle + script, cloth_check::cga_options()) {
        s.startup();
        lay(s.g(), stitches);
        MOVEVIEW(s.g(), 1, 1, 1, 1);
        design_screen = s.page(0);
        cells = s.g().grid.cells;
        tones = s.tones().size();
    }
    int center() {
        return s.call([](Program& g) { CENTER(g); });
    }
    ModeId mode() { return s.m().display().mode(); }
    Session s;
    screen::Page design_screen;
    decltype(Grid::cells) cells{};
    std::size_t tones = 0;
};

::testing::AssertionResult TextAt(const screen::Page& p, int row, int col, std::string_view text) {
    return cloth_check::TextIn(p, screen::Adapter::Cga, ModeId::CgaFour, row, col, text);
}

TEST(CgaCenter, TheMovedDesignIsDrawnAgainOnTheCloth) {
    struct Case {
        const char* answers;
        std::vector<Stitch> before;
        int dx, dy;
        Cells marked;  // the outline of the moved design
    };
    const Case cases[] = {
        {"key y\nkey n\n", column_of(50, 10, 19), 0, 56, cells_of(column_of(50, 66, 75))},
        {"key n\nkey y\n", box_of(10, 20, 12, 22, 4), 89, 0, edge_of(99, 20, 101, 22)},
        {"key Y\nkey Y\n", box_of(10, 20, 12, 22, 4), 89, 49, edge_of(99, 69, 101, 71)},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.answers);
        // The picture is drawn before the questions and again after the move.
        const int polls = cloth_check::polls_for(tc.before);
        Cga c(dropped_keys(polls) + tc.answers + dropped_keys(polls), tc.before);
        EXPECT_EQ(c.center(), 3) << "waits for the last key";
        EXPECT_EQ(c.mode(), ModeId::CgaFour);
        Grid want;
        want.empty();
        for (const Stitch& st : tc.before)
            want.store(st.c + tc.dx, st.r + tc.dy, std::uint8_t(st.k));
        EXPECT_EQ(c.s.g().grid.cells, want.cells);
        EXPECT_TRUE(CountsMatchGrid(c.s.g()));
        EXPECT_TRUE(ShowsOutline(c.s.page(0), kCgaOutline, tc.marked));
        EXPECT_TRUE(TextAt(c.s.page(0), 24, 8, "Press any key to continue "));
        EXPECT_EQ(c.s.tones().size(), c.tones + 3) << "the beep before the wait";
    }
}

TEST(CgaCenter, FinishPutsTheDesignScreenBackAndMovesTheView) {
    Cga c(dropped_keys(10) + "key y\nkey n\n" + dropped_keys(10) + "key Space\n",
          column_of(50, 10, 19));
    ASSERT_EQ(c.center(), -1);
    Program& g = c.s.g();
    EXPECT_EQ(c.mode(), ModeId::Cga);
    const Extents e = FINDENDS(g);
    EXPECT_EQ(e.top, 66);
    EXPECT_EQ(e.bottom, 75);
    EXPECT_EQ(g.origin_c, 51);
    EXPECT_EQ(g.origin_r, 67);
    EXPECT_EQ(g.cursor_c, 51);
    EXPECT_EQ(g.cursor_r, 67);
    EXPECT_TRUE(CountsMatchGrid(g));
    // The screen is the saved design screen with the view redrawn at the new origin.
    Cga ref("", column_of(50, 66, 75));
    MOVEVIEW(ref.s.g(), 51, 67, 51, 67);
    EXPECT_TRUE(cloth_check::SamePicture(c.s.page(0), ref.s.page(0)));
    EXPECT_EQ(c.s.call([](Program& p) { GETMOVE(p); }), 3) << "input left over";
}

TEST(CgaCenter, EscapePutsTheDesignScreenBackUnchanged) {
    for (std::string answers : {"key Esc\n", "key y\nkey Esc\n"}) {
        SCOPED_TRACE(answers);
        Cga c(dropped_keys(10) + answers, column_of(50, 10, 19));
        ASSERT_EQ(c.center(), -1);
        EXPECT_EQ(c.mode(), ModeId::Cga);
        EXPECT_TRUE(cloth_check::SamePicture(c.s.page(0), c.design_screen));
        EXPECT_EQ(c.s.g().grid.cells, c.cells);
        EXPECT_EQ(c.s.tones().size(), c.tones) << "no beep";
        EXPECT_EQ(c.s.g().origin_c, 1);
        EXPECT_EQ(c.s.g().cursor_c, 1);
    }
}

TEST(CgaCenter, ADesignInPlaceIsNotMovedOrDrawnAgain) {
    // Already centred top to bottom: the cloth picture drawn at the start stays as it is.
    Cga c(dropped_keys(10) + "key y\nkey n\n", column_of(50, 66, 75));
    EXPECT_EQ(c.center(), 3);
    EXPECT_EQ(c.s.g().grid.cells, c.cells);
    EXPECT_TRUE(ShowsOutline(c.s.page(0), kCgaOutline, cells_of(column_of(50, 66, 75))));
    EXPECT_TRUE(TextAt(c.s.page(0), 24, 8, "Press any key to continue "));
}

}  // namespace
