// The pattern grid, its stitch counts and PLACESTITCH's drawing in the design area and on
// the cloth page.
#include <gtest/gtest.h>

#include "design/getends/getends.h"
#include "design/stitch.h"
#include "design/view.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::CountsMatchGrid;
using testing_support::RectIs;
using testing_support::Session;

// Each case lays one code over cell (10, 20) and expects the column count and the row count of
// that cell to move by the same delta.
struct TallyCase {
    const char* name;
    int before;  // code in the cell, 20 for empty
    int code;    // code laid
    int delta;   // change of both counts
};

// The cases pin the counting rule: a count rises only when an empty cell (20) gets a code and
// falls only when a code becomes 20. Code 0, black, counts as a stitch.
TEST(Tally, CountsFollowEveryKindOfChange) {
    const TallyCase cases[] = {
        {"stitch over empty", 20, 5, 1}, {"stitch over stitch", 3, 5, 0},
        {"erase a stitch", 3, 20, -1},   {"erase an empty cell", 20, 20, 0},
        {"same colour again", 7, 7, 0},  {"black over empty", 20, 0, 1},
    };
    for (const auto& tc : cases) {
        Session s("");
        Program& g = s.g();
        clear_grid(g);
        // TALLYCELL runs before store here, as in the measured step, so it compares the new code
        // with what the cell still holds.
        if (tc.before != kEmpty) {
            TALLYCELL(g, 10, 20, tc.before);
            g.grid.store(10, 20, std::uint8_t(tc.before));
        }
        // The counts are read after the set-up so the delta covers only the one change below.
        const int col = g.column_count[10], row = g.row_count[20];
        TALLYCELL(g, 10, 20, tc.code);
        g.grid.store(10, 20, std::uint8_t(tc.code));
        EXPECT_EQ(g.column_count[10] - col, tc.delta) << tc.name;
        EXPECT_EQ(g.row_count[20] - row, tc.delta) << tc.name;
        EXPECT_TRUE(CountsMatchGrid(g)) << tc.name;
    }
}

TEST(Extents, FollowTheStitchedColumnsAndRows) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    Program& g = s.g();
    // Right after start-up nothing is stitched, so all four extents are zero.
    Extents e = FINDENDS(g);
    EXPECT_EQ(e.left + e.right + e.top + e.bottom, 0);
    PLACESTITCH(g, 200, 140, 4);
    e = FINDENDS(g);
    EXPECT_EQ(e.left, 200);
    EXPECT_EQ(e.right, 200);
    EXPECT_EQ(e.top, 140);
    EXPECT_EQ(e.bottom, 140);
    // The second stitch widens only the left and top ends; right and bottom stay at the first
    // stitch's 200 and 140.
    PLACESTITCH(g, 3, 70, 9);
    e = FINDENDS(g);
    EXPECT_EQ(e.left, 3);
    EXPECT_EQ(e.right, 200);
    EXPECT_EQ(e.top, 70);
    EXPECT_EQ(e.bottom, 140);
    // Erasing both stitches brings every extent back to zero.
    PLACESTITCH(g, 200, 140, kEmpty);
    PLACESTITCH(g, 3, 70, kEmpty);
    e = FINDENDS(g);
    EXPECT_EQ(e.left + e.right + e.top + e.bottom, 0);
    EXPECT_TRUE(CountsMatchGrid(g));
}

TEST(PlaceStitch, DrawsTheCellBoxAndTheClothMark) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    Program& g = s.g();
    // Cell (1, 1) boxes at (21,21)-(27,25), and each column adds 8 pixels and each row 6: (3 - 1)
    // x 8 + 21 = 37 and (2 - 1) x 6 + 21 = 27.
    PLACESTITCH(g, 3, 2, 4);  // cell box (37,27)-(43,31)
    EXPECT_TRUE(RectIs(s.page(0), 37, 27, 43, 31, 4));
    EXPECT_EQ(s.page(0).at(36, 27), 0) << "grid line left of the box";
    EXPECT_EQ(s.page(0).at(44, 27), 0) << "grid line right of the box";
    // Cloth mark x 25..27, y 33..34.
    EXPECT_TRUE(RectIs(s.page(1), 25, 33, 27, 34, 4));
    EXPECT_EQ(s.page(1).at(28, 34), 15);
    // Drawing on the cloth page still leaves page 0 active and shown.
    EXPECT_EQ(s.m().display().active(), 0);
    EXPECT_EQ(s.m().display().visible(), 0);
    EXPECT_TRUE(CountsMatchGrid(g));
}

TEST(PlaceStitch, WhiteStitchCarriesABlackCentre) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 1, 1, 15);  // cell box (21,21)-(27,25)
    // The 3 x 3 centre of the white box is black, and the one-pixel border stays white.
    EXPECT_TRUE(RectIs(s.page(0), 23, 22, 25, 24, 0));
    EXPECT_TRUE(RectIs(s.page(0), 21, 21, 27, 21, 15));
    EXPECT_TRUE(RectIs(s.page(0), 21, 21, 22, 25, 15));
    // Cloth mark x 19..21, y 31..32, black at (19,31) and (20,32).
    const auto& cloth = s.page(1);
    EXPECT_EQ(cloth.at(19, 31), 0);
    EXPECT_EQ(cloth.at(20, 32), 0);
    EXPECT_EQ(cloth.at(20, 31), 15);
    EXPECT_EQ(cloth.at(21, 31), 15);
    EXPECT_EQ(cloth.at(19, 32), 15);
    EXPECT_EQ(cloth.at(21, 32), 15);
}

TEST(PlaceStitch, OutOfViewChangesGridAndClothOnly) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    Program& g = s.g();
    const auto before = s.page(0).px;
    // Cell (120, 100) lies outside the view, so page 0 keeps every pixel. Its cloth mark is at x
    // 19 + 119 x 3 = 376 and y 31 + 99 x 2 = 229.
    PLACESTITCH(g, 120, 100, 2);
    EXPECT_EQ(s.page(0).px, before);
    EXPECT_EQ(g.grid.at(120, 100), 2);
    EXPECT_TRUE(RectIs(s.page(1), 376, 229, 378, 230, 2));
    EXPECT_TRUE(CountsMatchGrid(g));
}

TEST(PlaceStitch, CodesAboveTwentyDrawWhiteAndKeepTheCursorBlack) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    Program& g = s.g();
    // Code 200 fills the whole box white. The cursor drawn after it still puts black at the box
    // corner (21, 21).
    PLACESTITCH(g, 1, 1, 200);
    EXPECT_TRUE(RectIs(s.page(0), 21, 21, 27, 25, 15));
    DRAWCURSOR(g);
    EXPECT_EQ(s.page(0).at(21, 21), 0);
    EXPECT_TRUE(CountsMatchGrid(g));
}

}  // namespace
