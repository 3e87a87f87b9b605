// Checks the pictures of the pattern against the grid: the cloth picture on page 1, cell mark
// by cell mark, and the cell boxes of the design area on page 0.
#pragma once

#include <gtest/gtest.h>

#include "design/keys/keys.h"
#include "design/state.h"
#include "design/view.h"
#include "screen/page.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace testing_support {

// Every cell mark (3 x 2 pixels at x 3c+16..3c+18, y 2r+29..2r+30) shows its cell's code:
// the code's colour, white for an empty cell, and white with black pixels at (3c+16, 2r+29)
// and (3c+17, 2r+30) for a white stitch.
inline ::testing::AssertionResult ClothMatchesGrid(const screen::Page& cloth,
                                                   const design::Program& g) {
    for (int c = 1; c <= design::kColumns; ++c) {
        for (int r = 1; r <= design::kRows; ++r) {
            const int k = g.grid.at(c, r);
            const int x0 = 3 * c + 16, y0 = 2 * r + 29;
            for (int y = y0; y <= y0 + 1; ++y) {
                for (int x = x0; x <= x0 + 2; ++x) {
                    int want = k > 15 ? 15 : k;
                    if (k == 15 && ((x == x0 && y == y0) || (x == x0 + 1 && y == y0 + 1))) want = 0;
                    if (cloth.at(x, y) != want)
                        return ::testing::AssertionFailure()
                               << "cell (" << c << "," << r << ") code " << k << ": pixel (" << x
                               << "," << y << ") is " << int(cloth.at(x, y)) << ", expected "
                               << want;
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Every cell box of the view shows its cell's code: the code's colour (white when empty), with
// the black centre of a white stitch.
inline ::testing::AssertionResult ViewMatchesGrid(const screen::Page& design_page,
                                                  const design::Program& g) {
    for (int c = g.origin_c; c < g.origin_c + g.p.view_columns; ++c) {
        for (int r = g.origin_r; r < g.origin_r + g.p.view_rows; ++r) {
            const int k = g.grid.at(c, r);
            const screen::Rect b = design::cell_box(g, c, r);
            for (int y = b.y1; y <= b.y2; ++y) {
                for (int x = b.x1; x <= b.x2; ++x) {
                    int want = k > 15 ? 15 : k;
                    if (k == 15 && x >= b.x1 + 2 && x <= b.x2 - 2 && y >= b.y1 + 1 && y <= b.y2 - 1)
                        want = 0;
                    if (design_page.at(x, y) != want)
                        return ::testing::AssertionFailure()
                               << "cell (" << c << "," << r << ") code " << k << ": pixel (" << x
                               << "," << y << ") is " << int(design_page.at(x, y)) << ", expected "
                               << want;
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// How an operation on the EGA cloth page ends: one beep and no other since `tones_before`,
// the design screen active and shown with the view at (view_c, view_r) and the cursor at
// (cursor_c, cursor_r), the cloth page's prompt line blank, the counts and both pictures true
// to the grid, and no input left over.
inline void ExpectBackFromTheCloth(Session& s, std::size_t tones_before, int view_c, int view_r,
                                   int cursor_c, int cursor_r) {
    const design::Program& g = s.g();
    const auto tones = s.tones();
    ASSERT_EQ(tones.size(), tones_before + 3);
    EXPECT_EQ(tones[tones_before], std::make_pair(700, 1));
    EXPECT_EQ(tones[tones_before + 1], std::make_pair(800, 1));
    EXPECT_EQ(tones[tones_before + 2], std::make_pair(750, 1));
    EXPECT_EQ(s.m().display().active(), 0);
    EXPECT_EQ(s.m().display().visible(), 0);
    EXPECT_EQ(g.origin_c, view_c);
    EXPECT_EQ(g.origin_r, view_r);
    EXPECT_EQ(g.cursor_c, cursor_c);
    EXPECT_EQ(g.cursor_r, cursor_r);
    EXPECT_TRUE(RectIs(s.page(1), 0, 336, 639, 349, 0)) << "prompt line";
    EXPECT_TRUE(CountsMatchGrid(g));
    EXPECT_TRUE(ClothMatchesGrid(s.page(1), g));
    EXPECT_TRUE(ViewMatchesGrid(s.page(0), g));
    EXPECT_EQ(s.call([](design::Program& p) { design::GETMOVE(p); }), 3) << "input left over";
}

}  // namespace testing_support
