// The cloth picture and view cloth on every build. EGA: the cloth page kept true to the grid,
// view cloth shows it with the arrow. CGA: drawn by DRAWCLOTH in the four-colour mode while
// the design screen waits in the whole-screen buffer, view cloth on it, and clearing without
// a cloth page. Hercules: rebuilt on page 1 as the design outline each time it is shown, view
// cloth on it, and the narrow frame the clear command leaves on page 1.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "design/clear_pattern.h"
#include "design/cloth.h"
#include "design/getends/getends.h"
#include "design/keys/keys.h"
#include "design/program.h"
#include "design/view.h"
#include "tests/design/support/mono_cloth_check.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using cloth_check::BlankIn;
using cloth_check::box_of;
using cloth_check::Build;
using cloth_check::Cells;
using cloth_check::edge_of;
using cloth_check::joined;
using cloth_check::kCgaOutline;
using cloth_check::kHerculesOutline;
using cloth_check::lay;
using cloth_check::ShowsOutline;
using cloth_check::Span;
using cloth_check::Stitch;
using cloth_check::TextOnCloth;
using screen::ModeId;
using testing_support::count_colour;
using testing_support::OutlineIs;
using testing_support::RectIs;
using testing_support::Session;

constexpr int kLit = 1;

// A session past start-up with the stitches in the grid.
struct Laid {
    explicit Laid(const Build& b, const std::string& script,
                  const std::vector<Stitch>& stitches = {})
        : s(testing_support::kSkipTitle + script, b.options()) {
        s.startup();
        lay(s.g(), stitches);
    }
    ModeId mode() { return s.m().display().mode(); }
    int active() { return s.m().display().active(); }
    int visible() { return s.m().display().visible(); }
    Session s;
};

std::vector<Stitch> operator+(std::vector<Stitch> a, const std::vector<Stitch>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The CGA four-colour frame: the outer outline (55,5)-(266,156) with its corner bevels and
// the inner rectangle (60,10)-(261,151) in colour 2, the inside painted 3, the band between
// them left unpainted.
void ExpectCgaFrame(const screen::Page& p) {
    EXPECT_TRUE(OutlineIs(p, 55, 5, 266, 156, 2));
    EXPECT_TRUE(OutlineIs(p, 60, 10, 261, 151, 2));
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(p.at(55 + i, 5 + i), 2) << "top-left bevel " << i;
        EXPECT_EQ(p.at(266 - i, 5 + i), 2) << "top-right bevel " << i;
        EXPECT_EQ(p.at(266 - i, 156 - i), 2) << "bottom-right bevel " << i;
        EXPECT_EQ(p.at(55 + i, 156 - i), 2) << "bottom-left bevel " << i;
    }
    EXPECT_TRUE(RectIs(p, 56, 20, 59, 140, 0)) << "left band";
    EXPECT_TRUE(RectIs(p, 70, 6, 250, 9, 0)) << "top band";
    EXPECT_TRUE(RectIs(p, 0, 0, 54, 170, 0)) << "cleared left of the frame";
}

// The rebuilt Hercules frame: lit from (40,12) to (677,328), with the black inner edge
// (58,30)-(659,310) and its corner bevels.
void ExpectHerculesFrame(const screen::Page& p) {
    EXPECT_TRUE(OutlineIs(p, 58, 30, 659, 310, 0));
    EXPECT_TRUE(RectIs(p, 100, 12, 600, 29, kLit)) << "top band";
    EXPECT_TRUE(RectIs(p, 660, 40, 677, 300, kLit)) << "right band";
    EXPECT_TRUE(RectIs(p, 100, 311, 600, 328, kLit)) << "bottom band";
    EXPECT_TRUE(RectIs(p, 40, 40, 57, 300, kLit)) << "left band";
    for (int i = 1; i < 18; ++i) {
        EXPECT_EQ(p.at(58 - i, 30 - i), 0) << "top-left bevel " << i;
        EXPECT_EQ(p.at(659 + i, 30 - i), 0) << "top-right bevel " << i;
        EXPECT_EQ(p.at(659 + i, 310 + i), 0) << "bottom-right bevel " << i;
        EXPECT_EQ(p.at(58 - i, 310 + i), 0) << "bottom-left bevel " << i;
    }
    EXPECT_TRUE(RectIs(p, 0, 0, 39, 347, 0)) << "cleared left of the frame";
    EXPECT_TRUE(RectIs(p, 678, 0, 719, 347, 0)) << "cleared right of the frame";
}

struct RegionCase {
    const char* name;
    std::vector<Stitch> stitches;
    Cells marked;
};

// What differs between the two builds.
struct ClothBuild {
    Build b;
    void (*draw)(Program&);  // how the picture is put on its page
    void (*expect_frame)(const screen::Page&);
    Span note_gone;  // the drawing note removed once the picture is done
    std::vector<RegionCase> extra_regions;
    int cursor_c, cursor_r;  // where view cloth points
    int arrow_x_scale, arrow_x0, arrow_y_scale, arrow_y0;
    int prompt_row, prompt_col;
    const char* prompt;
    Span prompt_gone;  // the prompt removed from the cloth page after the key
};

void PrintTo(const ClothBuild& cb, std::ostream* os) {
    *os << cb.b.name;
}

// The EGA's picture is on page 1 all along, in the stitches' colours: only the way back from
// view cloth is a row of the tables (the outline fields are the two-colour builds').
ClothBuild ega() {
    return {cloth_check::ega_build(),
            show_cloth,
            nullptr,
            {0, 0, 0},
            {},
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            "",
            {0, 0, 0}};
}

ClothBuild cga() {
    return {cloth_check::cga_build(),
            DRAWCLOTH,
            ExpectCgaFrame,
            {24, 14, 14},
            {},
            150,
            100,
            1,
            60,
            1,
            10,
            24,
            8,
            " Press any key to continue ",
            {0, 0, 0}};
}

ClothBuild hercules() {
    return {cloth_check::hercules_build(),
            show_cloth,
            ExpectHerculesFrame,
            {0, 0, 0},
            {{"whole grid in one code", box_of(1, 1, 200, 140, 9), edge_of(1, 1, 200, 140)}},
            120,
            90,
            3,
            58,
            2,
            30,
            25,
            23,
            " Please press any key to continue ",
            {25, 23, 34}};
}

class TwoColourCloth : public ::testing::TestWithParam<ClothBuild> {};
class ViewClothOnEachBuild : public ::testing::TestWithParam<ClothBuild> {};

TEST_P(TwoColourCloth, DrawingShowsTheOutlineOfEveryRegion) {
    const ClothBuild& cb = GetParam();
    const Build& b = cb.b;
    std::vector<RegionCase> cases = {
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
    };
    cases.insert(cases.end(), cb.extra_regions.begin(), cb.extra_regions.end());
    for (const RegionCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        Laid l(b, "", tc.stitches);
        cb.draw(l.s.g());
        const screen::Page& cloth = l.s.page(b.cloth_page);
        cb.expect_frame(cloth);
        EXPECT_TRUE(ShowsOutline(cloth, b.outline, tc.marked));
        if (cb.note_gone.count > 0) {
            EXPECT_TRUE(BlankIn(cloth, b.cloth_mode, cb.note_gone.row, cb.note_gone.col,
                                cb.note_gone.count))
                << "note removed";
        }
    }
}

TEST_P(TwoColourCloth, ViewClothWaitsWithTheArrowAndThePrompt) {
    const ClothBuild& cb = GetParam();
    const Build& b = cb.b;
    const std::vector<Stitch> block = box_of(40, 50, 44, 54, 12);
    Laid l(b, "", block);
    Program& g = l.s.g();
    g.cursor_c = cb.cursor_c;
    g.cursor_r = cb.cursor_r;
    EXPECT_EQ(l.s.call([](Program& p) { VIEWCLOTH(p); }), 3) << "waits for a key";
    const screen::Page& p = l.s.page(b.cloth_page);
    EXPECT_EQ(l.mode(), b.cloth_mode);
    EXPECT_EQ(l.visible(), b.cloth_page);
    // The black arrow from the cursor's pixel: its top bar, its stem and its tip.
    const int x = cb.arrow_x_scale * cb.cursor_c + cb.arrow_x0;
    const int y = cb.arrow_y_scale * cb.cursor_r + cb.arrow_y0;
    EXPECT_TRUE(RectIs(p, x, y, x + 5, y, 0));
    EXPECT_TRUE(RectIs(p, x, y + 1, x, y + 5, 0));
    EXPECT_EQ(p.at(x + 4, y + 5), 0);
    EXPECT_TRUE(TextOnCloth(b, p, cb.prompt_row, cb.prompt_col, cb.prompt));
    // The outline away from the arrow: every pixel of each edge cell's mark.
    const cloth_check::Outline& o = b.outline;
    for (auto [c, r] : edge_of(40, 50, 44, 54))
        for (int i = 0; i < o.width; ++i)
            EXPECT_EQ(p.at(o.x_scale * c + o.x0 + i, o.y_scale * r + o.y0), 0) << c << "," << r;
    EXPECT_EQ(p.at(o.x_scale * 42 + o.x0, o.y_scale * 52 + o.y0), o.ground)
        << "inside of the block";
}

TEST_P(ViewClothOnEachBuild, PutsTheDesignScreenBackAndUsesUpItsKey) {
    const ClothBuild& cb = GetParam();
    const Build& b = cb.b;
    Laid l(b, "key D\n", {{5, 5, 2}});
    MOVEVIEW(l.s.g(), 1, 1, 1, 1);
    const screen::Page design_screen = l.s.page(0);
    ASSERT_EQ(l.s.call([](Program& p) { VIEWCLOTH(p); }), -1);
    EXPECT_EQ(l.mode(), b.design_mode);
    EXPECT_EQ(l.active(), 0);
    EXPECT_EQ(l.visible(), 0);
    EXPECT_TRUE(cloth_check::SamePicture(l.s.page(0), design_screen));
    if (cb.prompt_gone.count > 0) {
        EXPECT_TRUE(BlankIn(l.s.page(b.cloth_page), b.cloth_mode, cb.prompt_gone.row,
                            cb.prompt_gone.col, cb.prompt_gone.count))
            << "prompt removed";
    }
    EXPECT_EQ(l.s.call([](Program& p) { GETMOVE(p); }), 3) << "input left over";
}

TEST_P(ViewClothOnEachBuild, TFollowedByDLeavesTheCursor) {
    testing_support::Editor e("key D\n", GetParam().b.options());
    e.command("T");
    EXPECT_EQ(e.g().cursor_c, 1);
    EXPECT_EQ(e.g().cursor_r, 1);
    EXPECT_EQ(e.s.call([](Program& p) { GETMOVE(p); }), 3) << "input left over";
}

std::string cloth_build_name(const ::testing::TestParamInfo<ClothBuild>& info) {
    return info.param.b.name;
}

INSTANTIATE_TEST_SUITE_P(Builds, TwoColourCloth, ::testing::Values(cga(), hercules()),
                         cloth_build_name);
INSTANTIATE_TEST_SUITE_P(Builds, ViewClothOnEachBuild, ::testing::Values(ega(), cga(), hercules()),
                         cloth_build_name);

TEST(EgaCloth, ViewClothShowsTheArrowAndSwallowsTheKey) {
    Session s(std::string(testing_support::kSkipTitle) + "key p\nkey d\nkey p\nkey t\nkey d\n");
    EXPECT_EQ(s.run(), 3);
    EXPECT_EQ(s.g().cursor_c, 2) << "the key that ends the view is not acted on";
    EXPECT_EQ(s.m().display().visible(), 0);
    // The mark of cell (1,1) (black) and the mark under the arrow at (2,1) are back.
    EXPECT_TRUE(RectIs(s.page(1), 19, 31, 24, 32, 0));
    EXPECT_TRUE(RectIs(s.page(1), 25, 31, 40, 38, 15));
}

TEST(CgaCloth, EmptyPatternShowsTheFrameAndKeepsTheDrawingNote) {
    const Build b = cloth_check::cga_build();
    Laid c(b, "");
    DRAWCLOTH(c.s.g());
    EXPECT_EQ(c.mode(), ModeId::CgaFour);
    const screen::Page& p = c.s.page(0);
    ExpectCgaFrame(p);
    EXPECT_TRUE(ShowsOutline(p, kCgaOutline, {}));
    EXPECT_TRUE(TextOnCloth(b, p, 24, 14, "Drawing cloth"));
}

TEST(CgaCloth, ShowingSavesTheDesignScreenAndLeavingPutsItBack) {
    Laid c(cloth_check::cga_build(), "", box_of(5, 5, 9, 9, 6));
    Program& g = c.s.g();
    MOVEVIEW(g, 1, 1, 3, 3);
    const screen::Page design_screen = c.s.page(0);
    show_cloth(g);
    EXPECT_EQ(c.mode(), ModeId::CgaFour);
    EXPECT_TRUE(ShowsOutline(c.s.page(0), kCgaOutline, edge_of(5, 5, 9, 9)));
    leave_cloth(g);
    EXPECT_EQ(c.mode(), ModeId::Cga);
    EXPECT_TRUE(cloth_check::SamePicture(c.s.page(0), design_screen));
}

// Keys typed ahead of the drawing: its check for Escape drops the first four with the first
// four cells, and Escape stops it at the fifth.
void type_ahead_then_escape(Laid& c) {
    for (char ch : {'a', 'D', '1', ' ', '\x1b'}) c.s.m().keyboard().push(screen::KeyStroke{ch, 0});
}

TEST(CgaCloth, EscapeStopsTheDrawingWithAPartialOutline) {
    const Build b = cloth_check::cga_build();
    Laid c(b, "", box_of(50, 10, 50, 19, 3));
    type_ahead_then_escape(c);
    DRAWCLOTH(c.s.g());
    const screen::Page& p = c.s.page(0);
    EXPECT_TRUE(ShowsOutline(p, kCgaOutline, {{50, 10}, {50, 11}, {50, 12}, {50, 13}}));
    EXPECT_TRUE(TextOnCloth(b, p, 24, 14, "Drawing cloth")) << "the note stays";
    EXPECT_EQ(c.s.call([](Program& g) { GETMOVE(g); }), 3) << "input left over";
}

TEST(CgaCloth, ViewClothGoesOnAfterEscapeAndTheDroppedKeysDoNothing) {
    const Build b = cloth_check::cga_build();
    Laid c(b, "", box_of(50, 10, 50, 19, 3));
    type_ahead_then_escape(c);
    Program& g = c.s.g();
    g.cursor_c = 150;
    g.cursor_r = 100;
    EXPECT_EQ(c.s.call([](Program& p) { VIEWCLOTH(p); }), 3) << "waits for a key";
    const screen::Page& p = c.s.page(0);
    for (int r = 10; r <= 19; ++r) EXPECT_EQ(p.at(110, r + 10), r <= 13 ? 0 : 3) << "row " << r;
    EXPECT_TRUE(RectIs(p, 210, 110, 215, 110, 0)) << "arrow";
    EXPECT_TRUE(TextOnCloth(b, p, 24, 8, " Press any key to continue "));
    EXPECT_EQ(g.cursor_c, 150);
    EXPECT_EQ(g.cursor_r, 100);
}

TEST(CgaCloth, ClearingStaysInTheDesignModeAndShowsTheEmptyView) {
    Laid c(cloth_check::cga_build(), "key y\n", box_of(2, 2, 6, 6, 4));
    Program& g = c.s.g();
    MOVEVIEW(g, 1, 1, 1, 1);
    const screen::Rect stitched = cell_box(g, 4, 4);
    ASSERT_GT(count_colour(c.s.page(0), stitched.x1, stitched.y1, stitched.x2, stitched.y2, 0), 0)
        << "a stitch shows its symbol";
    ASSERT_EQ(c.s.call([](Program& p) { clear_pattern(p); }), -1);
    EXPECT_EQ(c.mode(), ModeId::Cga);
    EXPECT_EQ(FINDENDS(g).left, 0);
    EXPECT_TRUE(testing_support::CountsMatchGrid(g));
    for (int col = 1; col <= 8; ++col) {
        for (int row = 1; row <= 8; ++row) {
            const screen::Rect b = cell_box(g, col, row);
            EXPECT_TRUE(RectIs(c.s.page(0), b.x1, b.y1, b.x2, b.y2, 1)) << col << "," << row;
        }
    }
}

TEST(HerculesCloth, ShowingAnEmptyPatternGivesTheFrameAloneOnPage1) {
    Laid h(cloth_check::hercules_build(), "");
    const screen::Page design_screen = h.s.page(0);
    show_cloth(h.s.g());
    EXPECT_EQ(h.active(), 1);
    EXPECT_EQ(h.visible(), 1);
    ExpectHerculesFrame(h.s.page(1));
    EXPECT_TRUE(ShowsOutline(h.s.page(1), kHerculesOutline, {}));
    leave_cloth(h.s.g());
    EXPECT_EQ(h.active(), 0);
    EXPECT_EQ(h.visible(), 0);
    EXPECT_TRUE(cloth_check::SamePicture(h.s.page(0), design_screen))
        << "the design screen is never touched";
}

TEST(HerculesCloth, EachShowingRebuildsFromTheGrid) {
    Laid h(cloth_check::hercules_build(), "", {{30, 30, 1}});
    Program& g = h.s.g();
    show_cloth(g);
    leave_cloth(g);
    lay(g, {{30, 30, kEmpty}, {150, 100, 6}});
    show_cloth(g);
    EXPECT_TRUE(ShowsOutline(h.s.page(1), kHerculesOutline, {{150, 100}}));
    // A change while the picture is shown comes through the redraw step.
    lay(g, {{151, 100, 7}});
    redraw_cloth(g);
    EXPECT_TRUE(ShowsOutline(h.s.page(1), kHerculesOutline, {{150, 100}, {151, 100}}));
    EXPECT_EQ(h.active(), 1);
    EXPECT_EQ(h.visible(), 1);
}

TEST(HerculesCloth, ClearingDrawsTheNarrowFrameOnPage1) {
    Laid h(cloth_check::hercules_build(), "key y\n", box_of(10, 10, 20, 20, 3));
    Program& g = h.s.g();
    show_cloth(g);
    leave_cloth(g);
    ASSERT_EQ(h.s.call([](Program& p) { clear_pattern(p); }), -1);
    EXPECT_TRUE(testing_support::CountsMatchGrid(g));
    EXPECT_EQ(FINDENDS(g).left, 0);
    EXPECT_EQ(h.active(), 0);
    EXPECT_EQ(h.visible(), 0);
    const screen::Page& p = h.s.page(1);
    // "BM0,12" frame, two pixels narrower than the start frame: the inner edge
    // (18,30)-(617,311) in black, lit inside and out to (637,326).
    EXPECT_TRUE(OutlineIs(p, 18, 30, 617, 311, 0));
    EXPECT_TRUE(RectIs(p, 19, 31, 616, 310, kLit)) << "the old outline is gone";
    EXPECT_TRUE(RectIs(p, 100, 12, 600, 29, kLit));
    EXPECT_TRUE(RectIs(p, 618, 40, 637, 300, kLit));
    EXPECT_TRUE(RectIs(p, 638, 0, 719, 347, 0));
    // Shown again, the picture is the rebuilt frame alone.
    show_cloth(g);
    ExpectHerculesFrame(h.s.page(1));
    EXPECT_TRUE(ShowsOutline(h.s.page(1), kHerculesOutline, {}));
}

}  // namespace
