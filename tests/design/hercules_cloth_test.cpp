// The Hercules cloth picture: rebuilt on page 1 as the design outline each time it is shown,
// view cloth on it, and the narrow frame the clear command leaves on page 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/cloth.h"
#include "design/getends/getends.h"
#include "design/keys/keys.h"
#include "design/program.h"
#include "tests/design/support/mono_cloth_check.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using cloth_check::BlankIn;
using cloth_check::box_of;
using cloth_check::Cells;
using cloth_check::edge_of;
using cloth_check::joined;
using cloth_check::kHerculesOutline;
using cloth_check::lay;
using cloth_check::ShowsOutline;
using cloth_check::Stitch;
using testing_support::OutlineIs;
using testing_support::RectIs;
using testing_support::Session;

// The value a lit pixel reads on the two-colour Hercules pages; black reads 0, so every picture
// check below compares against one of these two values.
constexpr int kLit = 1;

// A Hercules session past start-up with the stitches in the grid.
struct Hercules {
    // The title-skipping keys go ahead of the test's own script, so that script's keys are the
    // first ones the program under test reads; the stitches are laid only after startup has run.
    explicit Hercules(const std::string& script, const std::vector<Stitch>& stitches = {})
        : s(testing_support::kSkipTitle + script, cloth_check::hercules_options()) {
        s.startup();
        lay(s.g(), stitches);
    }
    Session s;
};

// Joins two stitch lists, with the stitches of a first and then those of b, so that a case can lay
// two boxes with different codes at once.
std::vector<Stitch> operator+(std::vector<Stitch> a, const std::vector<Stitch>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The rebuilt frame: lit from (40,12) to (677,328), with the black inner edge
// (58,30)-(659,310) and its corner bevels.
void ExpectFrame(const screen::Page& p) {
    // Only the black inner edge is checked as an outline. The lit bands below stop short of every
    // corner (x 100..600, y 40..300), so the diagonal bevels are checked apart from them.
    EXPECT_TRUE(OutlineIs(p, 58, 30, 659, 310, 0));
    EXPECT_TRUE(RectIs(p, 100, 12, 600, 29, kLit)) << "top band";
    EXPECT_TRUE(RectIs(p, 660, 40, 677, 300, kLit)) << "right band";
    EXPECT_TRUE(RectIs(p, 100, 311, 600, 328, kLit)) << "bottom band";
    EXPECT_TRUE(RectIs(p, 40, 40, 57, 300, kLit)) << "left band";
    // Steps i = 1..17 diagonally outward from each inner corner; at i = 17 the top-left bevel
    // reaches (41,13), one pixel inside the lit frame's corner (40,12).
    for (int i = 1; i < 18; ++i) {
        EXPECT_EQ(p.at(58 - i, 30 - i), 0) << "top-left bevel " << i;
        EXPECT_EQ(p.at(659 + i, 30 - i), 0) << "top-right bevel " << i;
        EXPECT_EQ(p.at(659 + i, 310 + i), 0) << "bottom-right bevel " << i;
        EXPECT_EQ(p.at(58 - i, 310 + i), 0) << "bottom-left bevel " << i;
    }
    // The frame's sides stay inside x 40..677 on the 720-pixel page, so columns 0..39 and 678..719
    // must hold black on every row.
    EXPECT_TRUE(RectIs(p, 0, 0, 39, 347, 0)) << "cleared left of the frame";
    EXPECT_TRUE(RectIs(p, 678, 0, 719, 347, 0)) << "cleared right of the frame";
}

TEST(HerculesCloth, ShowingAnEmptyPatternGivesTheFrameAloneOnPage1) {
    Hercules h("");
    // A copy is taken, not a reference, so the final check can see any drawing on page 0 while
    // page 1 was shown.
    const screen::Page design_screen = h.s.page(0);
    show_cloth(h.s.g());
    EXPECT_EQ(h.s.m().display().active(), 1);
    EXPECT_EQ(h.s.m().display().visible(), 1);
    ExpectFrame(h.s.page(1));
    // An empty set of marked cells means no stitch outline may show anywhere inside the frame.
    EXPECT_TRUE(ShowsOutline(h.s.page(1), kHerculesOutline, {}));
    leave_cloth(h.s.g());
    EXPECT_EQ(h.s.m().display().active(), 0);
    EXPECT_EQ(h.s.m().display().visible(), 0);
    EXPECT_TRUE(cloth_check::SamePicture(h.s.page(0), design_screen))
        << "the design screen is never touched";
}

TEST(HerculesCloth, RebuildShowsTheOutlineOfEveryRegion) {
    struct Case {
        const char* name;
        std::vector<Stitch> stitches;
        Cells marked;
    };
    const Case cases[] = {
        {"single stitch", {{100, 70, 3}}, {{100, 70}}},
        {"solid 3 x 3 block", box_of(20, 40, 22, 42, 4), edge_of(20, 40, 22, 42)},
        {"touching regions of two codes", box_of(10, 10, 12, 14, 2) + box_of(13, 10, 15, 14, 5),
         joined(edge_of(10, 10, 12, 14), edge_of(13, 10, 15, 14))},
        // The border ring holds 0, so a black block in the corner shows no edge along it.
        {"black block in the top-left corner",
         box_of(1, 1, 3, 3, 0),
         {{3, 1}, {3, 2}, {3, 3}, {1, 3}, {2, 3}}},
        {"block in the bottom-right corner", box_of(197, 137, 200, 140, 15),
         edge_of(197, 137, 200, 140)},
        {"whole grid in one code", box_of(1, 1, 200, 140, 9), edge_of(1, 1, 200, 140)},
    };
    // Each case builds a new session, so the stitches of one case never reach the grid of the
    // next.
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Hercules h("", tc.stitches);
        show_cloth(h.s.g());
        ExpectFrame(h.s.page(1));
        EXPECT_TRUE(ShowsOutline(h.s.page(1), kHerculesOutline, tc.marked));
    }
}

TEST(HerculesCloth, EachShowingRebuildsFromTheGrid) {
    Hercules h("", {{30, 30, 1}});
    Program& g = h.s.g();
    show_cloth(g);
    leave_cloth(g);
    // Laying kEmpty over (30,30) removes the first stitch; the second showing marks only
    // (150,100), which shows page 1 is drawn again from the grid and not kept from the first
    // showing.
    lay(g, {{30, 30, kEmpty}, {150, 100, 6}});
    show_cloth(g);
    EXPECT_TRUE(ShowsOutline(h.s.page(1), kHerculesOutline, {{150, 100}}));
    // A change while the picture is shown comes through the redraw step.
    lay(g, {{151, 100, 7}});
    redraw_cloth(g);
    EXPECT_TRUE(ShowsOutline(h.s.page(1), kHerculesOutline, {{150, 100}, {151, 100}}));
    // The redraw step leaves the cloth page both active and visible.
    EXPECT_EQ(h.s.m().display().active(), 1);
    EXPECT_EQ(h.s.m().display().visible(), 1);
}

TEST(HerculesCloth, ViewClothShowsTheArrowAndThePromptWhileWaiting) {
    Hercules h("", box_of(40, 50, 44, 54, 12));
    Program& g = h.s.g();
    g.cursor_c = 120;
    g.cursor_r = 90;
    EXPECT_EQ(h.s.call([](Program& p) { VIEWCLOTH(p); }), 3) << "waits for a key";
    const screen::Page& p = h.s.page(1);
    EXPECT_EQ(h.s.m().display().visible(), 1);
    // The black arrow from (3X+58, 2Y+30): its top bar, its stem and its tip.
    const int x = 3 * 120 + 58, y = 2 * 90 + 30;
    // With the cursor at (120,90), the arrow starts at (418,210): its top bar covers x 418..423 on
    // row 210, its stem covers rows 211..215 in column 418, and its tip is at (422,215).
    EXPECT_TRUE(RectIs(p, x, y, x + 5, y, 0));
    EXPECT_TRUE(RectIs(p, x, y + 1, x, y + 5, 0));
    EXPECT_EQ(p.at(x + 4, y + 5), 0);
    EXPECT_TRUE(cloth_check::TextIn(p, screen::Adapter::Hercules, screen::ModeId::Hercules, 25, 23,
                                    " Please press any key to continue "));
    // The outline away from the arrow.
    for (auto [c, r] : edge_of(40, 50, 44, 54)) {
        // Each outline cell (c,r) is marked by two black pixels at (3c+56, 2r+29) and (3c+57,
        // 2r+29); for example, cell (40,50) gives (176,129) and (177,129).
        EXPECT_EQ(p.at(3 * c + 56, 2 * r + 29), 0) << c << "," << r;
        EXPECT_EQ(p.at(3 * c + 57, 2 * r + 29), 0) << c << "," << r;
    }
    // Cell (42,52) is inside the block, so its pixel (182,133) stays lit.
    EXPECT_EQ(p.at(3 * 42 + 56, 2 * 52 + 29), kLit) << "inside of the block";
}

TEST(HerculesCloth, ViewClothGivesBackPage0AndUsesUpItsKey) {
    Hercules h("key D\n", {{5, 5, 2}});
    const screen::Page design_screen = h.s.page(0);
    // A status of -1 means VIEWCLOTH returned, once the scripted D key ended its wait.
    ASSERT_EQ(h.s.call([](Program& p) { VIEWCLOTH(p); }), -1);
    EXPECT_EQ(h.s.m().display().active(), 0);
    EXPECT_EQ(h.s.m().display().visible(), 0);
    EXPECT_TRUE(cloth_check::SamePicture(h.s.page(0), design_screen));
    // The prompt " Please press any key to continue " is 34 characters long, which is exactly the
    // span that must be blank again from row 25, column 23.
    EXPECT_TRUE(BlankIn(h.s.page(1), screen::ModeId::Hercules, 25, 23, 34)) << "prompt removed";
    EXPECT_EQ(h.s.call([](Program& p) { GETMOVE(p); }), 3) << "input left over";
}

TEST(HerculesCloth, TFollowedByDLeavesTheCursor) {
    testing_support::Editor e("key D\n", cloth_check::hercules_options());
    e.command("T");
    EXPECT_EQ(e.g().cursor_c, 1);
    EXPECT_EQ(e.g().cursor_r, 1);
    EXPECT_EQ(e.s.call([](Program& p) { GETMOVE(p); }), 3) << "input left over";
}

// The scripted y answers the question asked by clear_pattern; the cloth picture is shown and left
// once first, so page 1 holds a full frame and outline before the clear.
TEST(HerculesCloth, ClearingDrawsTheNarrowFrameOnPage1) {
    Hercules h("key y\n", box_of(10, 10, 20, 20, 3));
    Program& g = h.s.g();
    show_cloth(g);
    leave_cloth(g);
    ASSERT_EQ(h.s.call([](Program& p) { clear_pattern(p); }), -1);
    EXPECT_TRUE(testing_support::CountsMatchGrid(g));
    EXPECT_EQ(FINDENDS(g).left, 0);
    EXPECT_EQ(h.s.m().display().active(), 0);
    EXPECT_EQ(h.s.m().display().visible(), 0);
    const screen::Page& p = h.s.page(1);
    // "BM0,12" frame, two pixels narrower than the start frame: the inner edge
    // (18,30)-(617,311) in black, lit inside and out to (637,326).
    EXPECT_TRUE(OutlineIs(p, 18, 30, 617, 311, 0));
    // The whole inside of the narrow frame is lit, so the outline of the block at 10..20 no longer
    // shows.
    EXPECT_TRUE(RectIs(p, 19, 31, 616, 310, kLit)) << "the old outline is gone";
    EXPECT_TRUE(RectIs(p, 100, 12, 600, 29, kLit));
    EXPECT_TRUE(RectIs(p, 618, 40, 637, 300, kLit));
    EXPECT_TRUE(RectIs(p, 638, 0, 719, 347, 0));
    // Shown again, the picture is the rebuilt frame alone.
    show_cloth(g);
    ExpectFrame(h.s.page(1));
    EXPECT_TRUE(ShowsOutline(h.s.page(1), kHerculesOutline, {}));
}

}  // namespace
