/*
 * Checks pixels, one comparison at a time, so each failure can name the first wrong pixel. RectIs
 * scans a rectangle row by row. OutlineIs reuses RectIs on the four one-pixel-wide edges.
 * count_colour tallies the pixels that match a colour. CountsMatchGrid recounts the stitched cells
 * of the grid and compares them with the program's column and row totals.
 */
#include "tests/design/support/pixels.h"

#include <algorithm>
#include <sstream>

namespace testing_support {

::testing::AssertionResult RectIs(const screen::Page& page, int x1, int y1, int x2, int y2,
                                  int colour) {
    // Corners may come in either order: (10,5)-(2,5) is swapped to check x 2..10 instead of
    // looping zero times.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (page.at(x, y) != colour)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << "," << y << ") is " << int(page.at(x, y))
                       << ", expected " << colour << " in (" << x1 << "," << y1 << ")-(" << x2
                       << "," << y2 << ")";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult OutlineIs(const screen::Page& page, int x1, int y1, int x2, int y2,
                                     int colour) {
    // All four edge checks run before the first one is examined; the first failing edge's message,
    // in the order top, bottom, left, right, is returned.
    for (auto r : {RectIs(page, x1, y1, x2, y1, colour), RectIs(page, x1, y2, x2, y2, colour),
                   RectIs(page, x1, y1, x1, y2, colour), RectIs(page, x2, y1, x2, y2, colour)})
        if (!r) return r;
    return ::testing::AssertionSuccess();
}

// Corners are not swapped here: with x1 > x2 or y1 > y2 the loops never run and the count is 0.
int count_colour(const screen::Page& page, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += page.at(x, y) == colour;
    return n;
}

::testing::AssertionResult CountsMatchGrid(const design::Program& g) {
    // Index 0 is checked too: the inner loop is skipped when c is 0, so column_count[0] must hold
    // 0. Only rows 1..kRows count, so the border ring never adds to a total.
    for (int c = 0; c <= design::kColumns; ++c) {
        int n = 0;
        for (int r = 1; r <= design::kRows && c > 0; ++r) n += g.grid.at(c, r) != design::kEmpty;
        if (g.column_count[std::size_t(c)] != n)
            return ::testing::AssertionFailure()
                   << "column " << c << " counts " << g.column_count[std::size_t(c)]
                   << ", grid has " << n;
    }
    // Same as the columns: row_count[0] must be 0.
    for (int r = 0; r <= design::kRows; ++r) {
        int n = 0;
        for (int c = 1; c <= design::kColumns && r > 0; ++c) n += g.grid.at(c, r) != design::kEmpty;
        if (g.row_count[std::size_t(r)] != n)
            return ::testing::AssertionFailure()
                   << "row " << r << " counts " << g.row_count[std::size_t(r)] << ", grid has "
                   << n;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
