// Paint: the run-and-branch fill over the grid.
#include <gtest/gtest.h>

#include <functional>

#include "design/getends/getends.h"
#include "design/paint.h"
#include "design/stitch.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::CountsMatchGrid;
using testing_support::Session;

// A started editor with stitches of colour 4 laid where `wall` says, then a paint of colour 2
// from (c, r).
struct PaintRun {
    PaintRun(const std::function<bool(int, int)>& wall, int c, int r, int colour = 2)
        : s(testing_support::kSkipTitle) {
        s.startup();
        for (int y = 1; y <= kRows; ++y)
            for (int x = 1; x <= kColumns; ++x)
                if (wall(x, y)) PLACESTITCH(s.g(), x, y, 4);
        s.g().colour = colour;
        PAINTFROM(s.g(), c, r);
    }
    int at(int c, int r) { return s.g().grid.at(c, r); }
    int count(int code) {
        int n = 0;
        for (int y = 1; y <= kRows; ++y)
            for (int x = 1; x <= kColumns; ++x) n += at(x, y) == code;
        return n;
    }
    Session s;
};

bool nothing(int, int) {
    return false;
}

// The outline of the rectangle columns 10..20, rows 10..20.
bool square(int c, int r) {
    return (c == 10 || c == 20) && r >= 10 && r <= 20 ? true
                                                      : (r == 10 || r == 20) && c >= 10 && c <= 20;
}

TEST(Paint, EmptyGridFillsEveryCellFromAnyStart) {
    for (auto [c, r] : {std::pair{100, 70}, {1, 1}, {200, 140}, {1, 140}}) {
        PaintRun p(nothing, c, r);
        EXPECT_EQ(p.count(2), kColumns * kRows) << c << "," << r;
        EXPECT_TRUE(CountsMatchGrid(p.s.g()));
    }
}

TEST(Paint, ClosedOutlineFillsItsInsideOnly) {
    PaintRun p(square, 15, 15);
    EXPECT_EQ(p.count(4), 40);
    for (int r = 11; r <= 19; ++r)
        for (int c = 11; c <= 19; ++c) EXPECT_EQ(p.at(c, r), 2) << c << "," << r;
    EXPECT_EQ(p.count(2), 81);
    EXPECT_EQ(p.at(9, 15), kEmpty);
    EXPECT_TRUE(CountsMatchGrid(p.s.g()));
}

TEST(Paint, StitchWithAllNeighboursStitchedChangesNothing) {
    auto plus = [](int c, int r) {
        return (c == 50 && r >= 49 && r <= 51) || (r == 50 && c >= 49 && c <= 51);
    };
    PaintRun p(plus, 50, 50);
    EXPECT_EQ(p.count(2), 0);
}

TEST(Paint, StitchNextToAnEmptyAreaFillsIt) {
    PaintRun p(square, 10, 15);  // on the wall; its inner neighbour is empty
    EXPECT_EQ(p.at(10, 15), 4) << "the stitch keeps its colour";
    EXPECT_EQ(p.at(11, 15), 2);
    EXPECT_EQ(p.at(19, 19), 2);
    EXPECT_EQ(p.at(9, 15), 2) << "the outer neighbour is empty too";
    EXPECT_EQ(p.count(kEmpty), 0);
}

TEST(Paint, OneCellGapLeaks) {
    auto gap = [](int c, int r) { return square(c, r) && !(c == 20 && r == 15); };
    PaintRun p(gap, 15, 15);
    EXPECT_EQ(p.count(kEmpty), 0);
    EXPECT_EQ(p.count(4), 39);
}

TEST(Paint, DiagonalGapDoesNotLeak) {
    // A diamond whose walls touch only at corners.
    auto diamond = [](int c, int r) { return std::abs(c - 50) + std::abs(r - 50) == 5; };
    PaintRun p(diamond, 50, 50);
    EXPECT_EQ(p.at(50, 50), 2);
    EXPECT_EQ(p.at(50, 46), 2);
    EXPECT_EQ(p.at(50, 44), kEmpty);
    EXPECT_EQ(p.count(2), 41);  // the cells at distance 0..4
}

TEST(Paint, CorridorFillsBothSidesButNotTheStart) {
    // A horizontal corridor one cell wide: row 30, columns 10..30, walled all round.
    auto corridor = [](int c, int r) {
        const bool inside = r == 30 && c >= 10 && c <= 30;
        return !inside && r >= 29 && r <= 31 && c >= 9 && c <= 31;
    };
    PaintRun p(corridor, 20, 30);
    EXPECT_EQ(p.at(20, 30), kEmpty);
    for (int c = 10; c <= 30; ++c) {
        if (c != 20) {
            EXPECT_EQ(p.at(c, 30), 2) << c;
        }
    }
    EXPECT_EQ(p.at(20, 28), kEmpty);
}

TEST(Paint, StopsAtTheGridEdges) {
    // A wall across column 5; the region left of it touches three edges.
    auto wall = [](int c, int) { return c == 5; };
    PaintRun p(wall, 2, 70);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(p.at(c, r), 2) << c << "," << r;
    EXPECT_EQ(p.at(6, 1), kEmpty);
    EXPECT_EQ(p.count(2), 4 * kRows);
}

TEST(Paint, EraseColourDoesNothing) {
    PaintRun p(nothing, 10, 10, kEmpty);
    EXPECT_EQ(p.count(kEmpty), kColumns * kRows);
}

TEST(Paint, DeepestNestingOfAStrewnGrid) {
    // Single stitches on every other cell of every other row make every run short, so each
    // run opens a new level.
    auto strewn = [](int c, int r) { return c % 2 == 0 && r % 2 == 0; };
    PaintRun p(strewn, 1, 1);
    EXPECT_EQ(p.count(kEmpty), 0);
    EXPECT_TRUE(CountsMatchGrid(p.s.g()));
}

TEST(Paint, AskedFirstAndAnswerNoChangesNothing) {
    Session s(std::string(testing_support::kSkipTitle) + "key b\nkey n\nkey b\nkey y\n");
    EXPECT_EQ(s.run(), 3);
    EXPECT_EQ(s.g().grid.at(50, 50), 0) << "the second question was answered Y";
    Session t(std::string(testing_support::kSkipTitle) + "key b\nkey n\n");
    EXPECT_EQ(t.run(), 3);
    EXPECT_EQ(t.g().grid.at(50, 50), kEmpty);
}

}  // namespace
