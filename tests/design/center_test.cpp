// Centering the design on the grid, on the cloth picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/center.h"
#include "design/getends/getends.h"
#include "design/keys/keys.h"
#include "design/program.h"
#include "design/stitch.h"
#include "design/view.h"
#include "tests/design/support/picture_check.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::ClothMatchesGrid;
using testing_support::CountsMatchGrid;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::ViewMatchesGrid;

struct Stitch {
    int c, r, k;
};

using Cells = decltype(Grid::cells);

// A session past start-up with the stitches laid and the view and cursor set; run()
// performs CENTER.
class Centering {
  public:
    Centering(const std::string& script, const std::vector<Stitch>& stitches, int origin_c = 1,
              int origin_r = 1, int cursor_c = 1, int cursor_r = 1)
        : s(testing_support::kSkipTitle + script) {
        s.startup();
        Program& g = s.g();
        for (auto st : stitches) PLACESTITCH(g, st.c, st.r, st.k);
        MOVEVIEW(g, origin_c, origin_r, cursor_c, cursor_r);
        before = FINDENDS(g);
        cells_before = g.grid.cells;
        cloth_before = s.page(1).px;
        tones_before = s.tones().size();
    }

    void run() {
        ASSERT_EQ(s.call([](Program& g) { CENTER(g); }), -1) << "the script ran out";
    }

    // The grid with every stitch shifted by (dx, dy).
    Cells shifted(int dx, int dy) const {
        Grid in, out;
        in.cells = cells_before;
        out.empty();
        for (int c = 1; c <= kColumns; ++c)
            for (int r = 1; r <= kRows; ++r)
                if (in.at(c, r) != kEmpty) out.store(c + dx, r + dy, in.at(c, r));
        return out.cells;
    }

    Program& g() { return s.g(); }

    Session s;
    Extents before;
    Cells cells_before{};
    std::vector<std::uint8_t> cloth_before;
    std::size_t tones_before = 0;
};

// The finish every answered centering has: one beep, one key read, the design screen shown
// with the view and cursor at (view_c, view_r), the prompt line blank, pictures and counts
// true to the grid.
void ExpectFinish(Centering& t, int view_c, int view_r, int cursor_c, int cursor_r) {
    testing_support::ExpectBackFromTheCloth(t.s, t.tones_before, view_c, view_r, cursor_c,
                                            cursor_r);
}

void ExpectExtents(const Extents& e, int left, int right, int top, int bottom) {
    EXPECT_EQ(e.left, left);
    EXPECT_EQ(e.right, right);
    EXPECT_EQ(e.top, top);
    EXPECT_EQ(e.bottom, bottom);
}

// A column of stitches in rows t..b (every colour in turn, white included), at column c.
std::vector<Stitch> column_of(int c, int t, int b) {
    std::vector<Stitch> out;
    for (int r = t; r <= b; ++r) out.push_back({c, r, r % 16});
    return out;
}

std::vector<Stitch> row_of(int r, int l, int rr) {
    std::vector<Stitch> out;
    for (int c = l; c <= rr; ++c) out.push_back({c, r, c % 16});
    return out;
}

TEST(Center, TopToBottom) {
    struct Case {
        int t, b, nt, nb;
    };
    const Case cases[] = {
        {10, 19, 66, 75}, {5, 5, 70, 70},     {30, 100, 35, 105}, {1, 140, 1, 140},
        {1, 139, 1, 139}, {140, 140, 70, 70}, {120, 135, 63, 78},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::to_string(tc.t) + ".." + std::to_string(tc.b));
        Centering t("key y\nkey n\nkey Space\n", column_of(50, tc.t, tc.b));
        t.run();
        ExpectExtents(FINDENDS(t.g()), 50, 50, tc.nt, tc.nb);
        EXPECT_EQ(t.g().grid.cells, t.shifted(0, tc.nt - tc.t));
        ExpectFinish(t, 51, std::min(tc.nt + 1, 95), 51, tc.nt + 1);
    }
}

TEST(Center, LeftToRightOnlyKeepsTheRows) {
    struct Case {
        int l, r, nl, nr;
    };
    const Case cases[] = {
        {10, 10, 100, 100}, {50, 149, 51, 150},  {1, 200, 1, 200},
        {1, 199, 1, 199},   {180, 200, 90, 110},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::to_string(tc.l) + ".." + std::to_string(tc.r));
        auto stitches = row_of(20, tc.l, tc.r);
        stitches.push_back({tc.l, 30, 15});
        Centering t("key n\nkey Y\nkey Space\n", stitches);
        t.run();
        ExpectExtents(FINDENDS(t.g()), tc.nl, tc.nr, 20, 30);
        EXPECT_EQ(t.g().grid.cells, t.shifted(tc.nl - tc.l, 0));
        ExpectFinish(t, std::min(tc.nl + 1, 151), 21, tc.nl + 1, 21);
    }
}

TEST(Center, BothWaysMovesTheWholeDesign) {
    // Columns 10..30 and rows 5..12: 21 columns go to 90..110, 8 rows to 67..74.
    std::vector<Stitch> stitches;
    for (int c = 10; c <= 30; ++c)
        for (int r = 5; r <= 12; ++r)
            if ((c * 7 + r * 3) % 5 != 0 || c == 10 || c == 30 || r == 5 || r == 12)
                stitches.push_back({c, r, (c + 2 * r) % 16});
    Centering t("key y\nkey y\nkey Space\n", stitches, 30, 40, 33, 44);
    ExpectExtents(t.before, 10, 30, 5, 12);
    t.run();
    ExpectExtents(FINDENDS(t.g()), 90, 110, 67, 74);
    EXPECT_EQ(t.g().grid.cells, t.shifted(80, 62));
    ExpectFinish(t, 91, 68, 91, 68);
}

TEST(Center, WhiteStitchesKeepTheirBlackPixels) {
    Centering t("key y\nkey y\nkey Space\n", {{3, 4, 15}, {5, 4, 15}, {4, 4, 2}});
    t.run();
    // The row of three goes to columns 99..101, row 70.
    EXPECT_EQ(t.g().grid.at(99, 70), 15);
    const auto& cloth = t.s.page(1);
    EXPECT_EQ(cloth.at(3 * 99 + 16, 2 * 70 + 29), 0);
    EXPECT_EQ(cloth.at(3 * 99 + 17, 2 * 70 + 30), 0);
    EXPECT_EQ(cloth.at(3 * 99 + 18, 2 * 70 + 29), 15);
    EXPECT_TRUE(RectIs(cloth, 3 * 3 + 16, 2 * 4 + 29, 3 * 5 + 18, 2 * 4 + 30, 15))
        << "the old marks are cloth again";
    ExpectFinish(t, 100, 71, 100, 71);
}

TEST(Center, AlreadyCentredMovesNothingYetMovesTheView) {
    Centering t("key y\nkey y\nkey Space\n", column_of(100, 66, 75), 5, 5, 7, 9);
    t.run();
    EXPECT_EQ(t.g().grid.cells, t.cells_before);
    EXPECT_EQ(t.s.page(1).px, t.cloth_before);
    ExpectFinish(t, 101, 67, 101, 67);
}

TEST(Center, EmptyPatternMovesTheViewToTheMiddle) {
    Centering t("key y\nkey y\nkey Space\n", {}, 5, 5, 7, 9);
    t.run();
    ExpectExtents(FINDENDS(t.g()), 0, 0, 0, 0);
    ExpectFinish(t, 101, 71, 101, 71);
}

TEST(Center, NeitherYesLeavesPatternViewAndCursor) {
    Centering t("key n\nkey N\nkey Space\n", column_of(40, 10, 20), 20, 30, 25, 35);
    t.run();
    EXPECT_EQ(t.g().grid.cells, t.cells_before);
    EXPECT_EQ(t.s.page(1).px, t.cloth_before);
    ExpectFinish(t, 20, 30, 25, 35);
}

TEST(Center, EscapeAtEitherQuestionChangesNothing) {
    for (const char* script : {"key Esc\n", "key y\nkey Esc\n", "key n\nkey Esc\n"}) {
        SCOPED_TRACE(script);
        Centering t(script, column_of(40, 10, 20), 20, 30, 25, 35);
        const auto design_before = t.s.page(0).px;
        t.run();
        Program& g = t.g();
        EXPECT_EQ(g.grid.cells, t.cells_before);
        EXPECT_TRUE(CountsMatchGrid(g));
        EXPECT_EQ(t.s.tones().size(), t.tones_before) << "no beep";
        EXPECT_EQ(g.origin_c, 20);
        EXPECT_EQ(g.origin_r, 30);
        EXPECT_EQ(g.cursor_c, 25);
        EXPECT_EQ(g.cursor_r, 35);
        EXPECT_EQ(t.s.m().display().active(), 0);
        EXPECT_EQ(t.s.m().display().visible(), 0);
        EXPECT_EQ(t.s.page(1).px, t.cloth_before) << "the cloth picture was only shown";
        EXPECT_EQ(t.s.page(0).px, design_before);
        EXPECT_EQ(t.s.call([](Program& p) { GETMOVE(p); }), 3) << "no wait for a key";
    }
}

TEST(Center, ViewStopsAtTheLastOriginWhenTheDesignStaysAtTheEdge) {
    struct Case {
        const char* name;
        std::vector<Stitch> stitches;
        const char* answers;
        int view_c, view_r, cursor_c, cursor_r;
    };
    const Case cases[] = {
        // Rows centred, the design stays at column 200: origin column 201 is past the last.
        {"right edge", column_of(200, 10, 19), "key y\nkey n\n", 151, 67, 200, 67},
        // Columns centred, the design stays in row 140.
        {"bottom edge", row_of(140, 10, 12), "key n\nkey y\n", 100, 95, 100, 140},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Centering t(std::string(tc.answers) + "key Space\n", tc.stitches);
        t.run();
        ExpectFinish(t, tc.view_c, tc.view_r, tc.cursor_c, tc.cursor_r);
    }
}

TEST(Center, FromTheMainLoopLeavesMirrorAndPen) {
    // Pen down lays a black stitch at (1, 1); mirror mode on at column 1; K centres it.
    Session s(std::string(testing_support::kSkipTitle) +
              "key p\nkey v\nkey k\nkey y\nkey y\nkey Space\n");
    EXPECT_EQ(s.run(), 3);
    Program& g = s.g();
    EXPECT_EQ(g.pen, PenState::Up);
    EXPECT_FALSE(g.mirror);
    EXPECT_EQ(g.right_limit, kColumns);
    ExpectExtents(FINDENDS(g), 100, 100, 70, 70);
    EXPECT_EQ(g.grid.at(100, 70), 0);
    EXPECT_EQ(g.origin_c, 101);
    EXPECT_EQ(g.origin_r, 71);
    EXPECT_EQ(g.cursor_c, 101);
    EXPECT_EQ(g.cursor_r, 71);
    EXPECT_TRUE(CountsMatchGrid(g));
    EXPECT_TRUE(ClothMatchesGrid(s.page(1), g));
}

}  // namespace
