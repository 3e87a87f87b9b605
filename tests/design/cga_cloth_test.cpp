// The CGA cloth picture: drawn by DRAWCLOTH in the four-colour mode while the design screen
// waits in the whole-screen buffer, view cloth on it, and clearing without a cloth page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
using cloth_check::Cells;
using cloth_check::dropped_keys;
using cloth_check::edge_of;
using cloth_check::joined;
using cloth_check::kCgaOutline;
using cloth_check::lay;
using cloth_check::polls_for;
using cloth_check::ShowsOutline;
using cloth_check::Stitch;
using screen::ModeId;
using testing_support::count_colour;
using testing_support::OutlineIs;
using testing_support::RectIs;
using testing_support::Session;

// A CGA session past start-up with the stitches in the grid.
struct Cga {
    // With no stitches given, lay gets an empty list, which is how the empty-pattern test gets a
    // grid with nothing laid.
    explicit Cga(const std::string& script, const std::vector<Stitch>& stitches = {})
        : s(testing_support::kSkipTitle + script, cloth_check::cga_options()) {
        // Start-up runs first and the stitches are laid afterwards, into the grid it leaves.
        s.startup();
        lay(s.g(), stitches);
    }
    ModeId mode() { return s.m().display().mode(); }
    Session s;
};

// Joins two stitch lists, used to put two touching boxes of different codes into one case; a is
// taken by value, so the caller's first list stays as it was.
std::vector<Stitch> operator+(std::vector<Stitch> a, const std::vector<Stitch>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

::testing::AssertionResult TextAt(const screen::Page& p, int row, int col, std::string_view text) {
    // The text is read in the character cells of the four-colour mode, where the cloth picture is
    // shown, not in the design screen's mode.
    return cloth_check::TextIn(p, screen::Adapter::Cga, ModeId::CgaFour, row, col, text);
}

// The four-colour frame: the outer outline (55,5)-(266,156) with its corner bevels and the
// inner rectangle (60,10)-(261,151) in colour 2, the inside painted 3, the band between
// them left unpainted.
void ExpectFrame(const screen::Page& p) {
    EXPECT_TRUE(OutlineIs(p, 55, 5, 266, 156, 2));
    EXPECT_TRUE(OutlineIs(p, 60, 10, 261, 151, 2));
    // For i = 1..4, each bevel is a diagonal of four pixels stepping inward from an outer corner.
    // For example, i = 4 at the top-left gives (59, 9), one pixel diagonally before the inner
    // corner (60, 10).
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(p.at(55 + i, 5 + i), 2) << "top-left bevel " << i;
        EXPECT_EQ(p.at(266 - i, 5 + i), 2) << "top-right bevel " << i;
        EXPECT_EQ(p.at(266 - i, 156 - i), 2) << "bottom-right bevel " << i;
        EXPECT_EQ(p.at(55 + i, 156 - i), 2) << "bottom-left bevel " << i;
    }
    // The band samples stay clear of the bevels: the left band uses y 20..140, which skips the
    // corner diagonals at y 6..9 and 152..155.
    EXPECT_TRUE(RectIs(p, 56, 20, 59, 140, 0)) << "left band";
    EXPECT_TRUE(RectIs(p, 70, 6, 250, 9, 0)) << "top band";
    EXPECT_TRUE(RectIs(p, 0, 0, 54, 170, 0)) << "cleared left of the frame";
}

// With an empty grid the frame is still drawn and no cell is marked. The note on row 24 stays
// here, while after a filled drawing it is blanked.
TEST(CgaCloth, EmptyPatternShowsTheFrameAndKeepsTheDrawingNote) {
    Cga c("");
    DRAWCLOTH(c.s.g());
    EXPECT_EQ(c.mode(), ModeId::CgaFour);
    const screen::Page& p = c.s.page(0);
    ExpectFrame(p);
    EXPECT_TRUE(ShowsOutline(p, kCgaOutline, {}));
    EXPECT_TRUE(TextAt(p, 24, 14, "Drawing cloth"));
}

TEST(CgaCloth, DrawClothShowsTheOutlineOfEveryRegionOnePixelACell) {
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
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // dropped_keys supplies one throwaway key for each poll that polls_for counts for these
        // stitches, so the drawing runs to its end.
        Cga c(dropped_keys(polls_for(tc.stitches)), tc.stitches);
        DRAWCLOTH(c.s.g());
        ExpectFrame(c.s.page(0));
        EXPECT_TRUE(ShowsOutline(c.s.page(0), kCgaOutline, tc.marked));
        // After a complete drawing, the 14 cells from column 14 of row 24 are blank.
        EXPECT_TRUE(BlankIn(c.s.page(0), ModeId::CgaFour, 24, 14, 14)) << "note removed";
    }
}

// The 5 x 5 box has 25 cells, and one dropped key is given per cell polled while drawing.
TEST(CgaCloth, ShowingSavesTheDesignScreenAndLeavingPutsItBack) {
    Cga c(dropped_keys(25), box_of(5, 5, 9, 9, 6));
    Program& g = c.s.g();
    // The view is drawn before the screen is captured, so design_screen is the picture that
    // leave_cloth must put back.
    MOVEVIEW(g, 1, 1, 3, 3);
    const screen::Page design_screen = c.s.page(0);
    show_cloth(g);
    EXPECT_EQ(c.mode(), ModeId::CgaFour);
    EXPECT_TRUE(ShowsOutline(c.s.page(0), kCgaOutline, edge_of(5, 5, 9, 9)));
    leave_cloth(g);
    EXPECT_EQ(c.mode(), ModeId::Cga);
    EXPECT_TRUE(cloth_check::SamePicture(c.s.page(0), design_screen));
}

TEST(CgaCloth, ViewClothWaitsWithTheArrowAndThePrompt) {
    Cga c(dropped_keys(25), box_of(40, 50, 44, 54, 12));
    Program& g = c.s.g();
    // Cloth pixels are a cell plus (60, 10), so a cursor at (150, 100) puts the arrow's corner at
    // pixel (210, 110).
    g.cursor_c = 150;
    g.cursor_r = 100;
    // A result of 3 means the script ran out while VIEWCLOTH was still waiting for a key.
    EXPECT_EQ(c.s.call([](Program& p) { VIEWCLOTH(p); }), 3) << "waits for a key";
    const screen::Page& p = c.s.page(0);
    EXPECT_EQ(c.mode(), ModeId::CgaFour);
    // The black arrow from (X+60, Y+10): its top bar, its stem and its tip.
    const int x = 150 + 60, y = 100 + 10;
    EXPECT_TRUE(RectIs(p, x, y, x + 5, y, 0));
    EXPECT_TRUE(RectIs(p, x, y + 1, x, y + 5, 0));
    EXPECT_EQ(p.at(x + 4, y + 5), 0);
    EXPECT_TRUE(TextAt(p, 24, 8, " Press any key to continue "));
    // Only outline cells are black. The centre cell (42, 52) stays colour 3 like the rest of the
    // inside.
    for (auto [col, row] : edge_of(40, 50, 44, 54))
        EXPECT_EQ(p.at(col + 60, row + 10), 0) << col << "," << row;
    EXPECT_EQ(p.at(42 + 60, 52 + 10), 3) << "inside of the block";
}

// Four keys are polled and dropped with the first four cells; Escape comes with the fifth.
constexpr const char* kKeysThenEscape = "key a\nkey D\nkey 1\nkey Space\nkey Esc\n";

TEST(CgaCloth, EscapeStopsTheDrawingWithAPartialOutline) {
    // The box is one column of ten cells, all on the outline. Only the four drawn before Escape
    // turn black.
    Cga c(kKeysThenEscape, box_of(50, 10, 50, 19, 3));
    DRAWCLOTH(c.s.g());
    const screen::Page& p = c.s.page(0);
    EXPECT_TRUE(ShowsOutline(p, kCgaOutline, {{50, 10}, {50, 11}, {50, 12}, {50, 13}}));
    EXPECT_TRUE(TextAt(p, 24, 14, "Drawing cloth")) << "the note stays";
    // GETMOVE finding no input shows that Escape was consumed by the drawing.
    EXPECT_EQ(c.s.call([](Program& g) { GETMOVE(g); }), 3) << "input left over";
}

TEST(CgaCloth, ViewClothGoesOnAfterEscapeAndTheDroppedKeysDoNothing) {
    Cga c(kKeysThenEscape, box_of(50, 10, 50, 19, 3));
    Program& g = c.s.g();
    g.cursor_c = 150;
    g.cursor_r = 100;
    EXPECT_EQ(c.s.call([](Program& p) { VIEWCLOTH(p); }), 3) << "waits for a key";
    const screen::Page& p = c.s.page(0);
    // Pixel x 110 is column 50 plus 60. Rows 10..13 are black and 14..19 are colour 3, so
    // VIEWCLOTH keeps the partial picture and still adds the arrow and prompt.
    for (int r = 10; r <= 19; ++r) EXPECT_EQ(p.at(110, r + 10), r <= 13 ? 0 : 3) << "row " << r;
    EXPECT_TRUE(RectIs(p, 210, 110, 215, 110, 0)) << "arrow";
    EXPECT_TRUE(TextAt(p, 24, 8, " Press any key to continue "));
    // The dropped keys a, D, 1 and Space leave the cursor where it was set.
    EXPECT_EQ(g.cursor_c, 150);
    EXPECT_EQ(g.cursor_r, 100);
}

TEST(CgaCloth, ViewClothPutsTheDesignScreenBackAndUsesUpItsKey) {
    // The drawing takes one key for its one cell; D comes after it.
    Cga c(dropped_keys(1) + "key D\n", {{5, 5, 2}});
    MOVEVIEW(c.s.g(), 1, 1, 1, 1);
    const screen::Page design_screen = c.s.page(0);
    // A result of -1 means VIEWCLOTH returned after reading D. The later GETMOVE wait shows that D
    // was not left over for the design loop.
    ASSERT_EQ(c.s.call([](Program& p) { VIEWCLOTH(p); }), -1);
    EXPECT_EQ(c.mode(), ModeId::Cga);
    EXPECT_TRUE(cloth_check::SamePicture(c.s.page(0), design_screen));
    EXPECT_EQ(c.s.call([](Program& p) { GETMOVE(p); }), 3) << "input left over";
}

TEST(CgaCloth, TFollowedByDLeavesTheCursor) {
    // D is the only key. It is used up within the T command, since GETMOVE then finds no input,
    // and the cursor stays at (1, 1).
    testing_support::Editor e("key D\n", cloth_check::cga_options());
    e.command("T");
    EXPECT_EQ(e.g().cursor_c, 1);
    EXPECT_EQ(e.g().cursor_r, 1);
    EXPECT_EQ(e.s.call([](Program& p) { GETMOVE(p); }), 3) << "input left over";
}

TEST(CgaCloth, ClearingStaysInTheDesignModeAndShowsTheEmptyView) {
    Cga c("key y\n", box_of(2, 2, 6, 6, 4));
    Program& g = c.s.g();
    MOVEVIEW(g, 1, 1, 1, 1);
    // Cell (4, 4) lies inside the box 2..6, so before clearing its cell box holds some colour-0
    // pixels.
    const CellBox stitched = cell_box(g, 4, 4);
    ASSERT_GT(count_colour(c.s.page(0), stitched.x1, stitched.y1, stitched.x2, stitched.y2, 0), 0)
        << "a stitch shows its symbol";
    // The single y is the only input clear_pattern gets. A result of -1 means it returned without
    // waiting for more.
    ASSERT_EQ(c.s.call([](Program& p) { clear_pattern(p); }), -1);
    EXPECT_EQ(c.mode(), ModeId::Cga);
    EXPECT_EQ(FINDENDS(g).left, 0);
    EXPECT_TRUE(testing_support::CountsMatchGrid(g));
    // Every cell box in the 8 x 8 corner of the view must be solid colour 1, so no stitch symbol
    // remains on the design screen.
    for (int col = 1; col <= 8; ++col) {
        for (int row = 1; row <= 8; ++row) {
            const CellBox b = cell_box(g, col, row);
            EXPECT_TRUE(RectIs(c.s.page(0), b.x1, b.y1, b.x2, b.y2, 1)) << col << "," << row;
        }
    }
}

}  // namespace
