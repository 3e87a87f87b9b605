// Centering in the Hercules build: the cloth picture rebuilt on page 1 at the start and after
// the move, no cell marks of their own, the EGA texts, page 0 shown again at the end.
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
using cloth_check::BlankIn;
using cloth_check::box_of;
using cloth_check::Cells;
using cloth_check::edge_of;
using cloth_check::kHerculesOutline;
using cloth_check::lay;
using cloth_check::ShowsOutline;
using cloth_check::Stitch;
using screen::ModeId;
using testing_support::CountsMatchGrid;
using testing_support::Session;

// Column c, rows t..b, a different code on every row, so every cell is on the outline.
std::vector<Stitch> column_of(int c, int t, int b) {
    std::vector<Stitch> out;
    // The codes r % 16 differ between neighbouring rows, so no two cells of the column share a
    // code.
    for (int r = t; r <= b; ++r) out.push_back({c, r, r % 16});
    return out;
}

// The cell set is the form ShowsOutline compares against.
Cells cells_of(const std::vector<Stitch>& stitches) {
    Cells out;
    for (const Stitch& s : stitches) out.insert({s.c, s.r});
    return out;
}

// A Hercules session past start-up with the stitches in the grid, the view at (1, 1).
struct Hercules {
    // The constructor lays the stitches and places the view before it takes the page 0 picture,
    // the grid and the tone count. The tests compare the state after CENTER with these copies.
    Hercules(const std::string& script, const std::vector<Stitch>& stitches)
        : s(testing_support::kSkipTitle + script, cloth_check::hercules_options()) {
        s.startup();
        lay(s.g(), stitches);
        MOVEVIEW(s.g(), 1, 1, 1, 1);
        design_screen = s.page(0);
        cells = s.g().grid.cells;
        tones = s.tones().size();
    }
    int center() {
        // s.call returns CENTER's status. These tests expect 3 when it is still waiting for input
        // after the script ends, and -1 when it has returned.
        return s.call([](Program& g) { CENTER(g); });
    }
    int active() { return s.m().display().active(); }
    int visible() { return s.m().display().visible(); }
    Session s;
    screen::Page design_screen;
    decltype(Grid::cells) cells{};
    std::size_t tones = 0;
};

::testing::AssertionResult TextAt(const screen::Page& p, int row, int col, std::string_view text) {
    // The text is read in the Hercules adapter's character cells, not the EGA's.
    return cloth_check::TextIn(p, screen::Adapter::Hercules, ModeId::Hercules, row, col, text);
}

TEST(HerculesCenter, TheMovedDesignIsRebuiltOnTheCloth) {
    struct Case {
        const char* answers;
        std::vector<Stitch> before;
        int dx, dy;
        Cells marked;  // the outline of the moved design
    };
    // The first case moves column 50, rows 10..19, down 56 rows to rows 66..75. The second moves
    // the 3 x 3 box by (89, 49), and only its edge cells are expected in the outline.
    const Case cases[] = {
        {"key y\nkey n\n", column_of(50, 10, 19), 0, 56, cells_of(column_of(50, 66, 75))},
        {"key y\nkey y\n", box_of(10, 20, 12, 22, 4), 89, 49, edge_of(99, 69, 101, 71)},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.answers);
        Hercules h(tc.answers, tc.before);
        EXPECT_EQ(h.center(), 3) << "waits for the last key";
        EXPECT_EQ(h.active(), 1);
        EXPECT_EQ(h.visible(), 1);
        // The expected grid holds each stitch only at its moved place, so a cell left behind at
        // the old place fails the comparison.
        Grid want;
        want.empty();
        for (const Stitch& st : tc.before)
            want.store(st.c + tc.dx, st.r + tc.dy, std::uint8_t(st.k));
        EXPECT_EQ(h.s.g().grid.cells, want.cells);
        EXPECT_TRUE(CountsMatchGrid(h.s.g()));
        EXPECT_TRUE(ShowsOutline(h.s.page(1), kHerculesOutline, tc.marked));
        EXPECT_TRUE(TextAt(h.s.page(1), 25, 23, " Please press any key to continue "));
        // The note at row 25, column 57 is cleared over 20 columns.
        EXPECT_TRUE(BlankIn(h.s.page(1), ModeId::Hercules, 25, 57, 20)) << "note blanked";
        // Page 0 is not redrawn while page 1 is shown.
        EXPECT_TRUE(cloth_check::SamePicture(h.s.page(0), h.design_screen))
            << "page 0 waits untouched";
        // Three tones are added while the final key is awaited.
        EXPECT_EQ(h.s.tones().size(), h.tones + 3) << "the beep before the wait";
    }
}

TEST(HerculesCenter, FinishShowsPage0WithTheViewMoved) {
    // The column starting at 50 ends with its left end at column 100 and its top still at row 10,
    // and the view and cursor both go to (101, 11).
    Hercules h("key n\nkey y\nkey Space\n", column_of(50, 10, 19));
    ASSERT_EQ(h.center(), -1);
    Program& g = h.s.g();
    EXPECT_EQ(h.active(), 0);
    EXPECT_EQ(h.visible(), 0);
    const Extents e = FINDENDS(g);
    EXPECT_EQ(e.left, 100);
    EXPECT_EQ(e.top, 10);
    EXPECT_EQ(g.origin_c, 101);
    EXPECT_EQ(g.origin_r, 11);
    EXPECT_EQ(g.cursor_c, 101);
    EXPECT_EQ(g.cursor_r, 11);
    EXPECT_TRUE(CountsMatchGrid(g));
    EXPECT_TRUE(BlankIn(h.s.page(1), ModeId::Hercules, 25, 23, 34)) << "prompt removed";
    // The reference session lays the same column already at 100 and moves the view the same way.
    // Page 0 must match it pixel for pixel.
    Hercules ref("", column_of(100, 10, 19));
    MOVEVIEW(ref.s.g(), 101, 11, 101, 11);
    EXPECT_TRUE(cloth_check::SamePicture(h.s.page(0), ref.s.page(0)));
    // GETMOVE gets 3, the waiting status, which shows that CENTER used up every scripted key, the
    // Space included.
    EXPECT_EQ(h.s.call([](Program& p) { GETMOVE(p); }), 3) << "input left over";
}

TEST(HerculesCenter, EscapeShowsPage0Unchanged) {
    // Escape is tried at the first prompt and at the second.
    for (const char* answers : {"key Esc\n", "key n\nkey Esc\n"}) {
        SCOPED_TRACE(answers);
        Hercules h(answers, column_of(50, 10, 19));
        ASSERT_EQ(h.center(), -1);
        EXPECT_EQ(h.active(), 0);
        EXPECT_EQ(h.visible(), 0);
        EXPECT_TRUE(cloth_check::SamePicture(h.s.page(0), h.design_screen));
        EXPECT_EQ(h.s.g().grid.cells, h.cells);
        EXPECT_EQ(h.s.tones().size(), h.tones) << "no beep";
        // The prompt row is cleared, and the outline still shows the design in its old place.
        EXPECT_TRUE(BlankIn(h.s.page(1), ModeId::Hercules, 25, 25, 52));
        // The picture shown was rebuilt from the grid.
        EXPECT_TRUE(ShowsOutline(h.s.page(1), kHerculesOutline, cells_of(column_of(50, 10, 19))));
    }
}

}  // namespace
