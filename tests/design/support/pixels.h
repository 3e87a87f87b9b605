// Pixel checks that name the first place where a page differs from what was expected.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "design/state.h"
#include "screen/page.h"

namespace testing_support {

// Every pixel of the rectangle (x1,y1)-(x2,y2) has the colour.
::testing::AssertionResult RectIs(const screen::Page& page, int x1, int y1, int x2, int y2,
                                  int colour);
// Every pixel on the outline of the rectangle has the colour.
::testing::AssertionResult OutlineIs(const screen::Page& page, int x1, int y1, int x2, int y2,
                                     int colour);
int count_colour(const screen::Page& page, int x1, int y1, int x2, int y2, int colour);

// The stitch counts equal the stitched cells of every column and row; names the first that
// differs.
::testing::AssertionResult CountsMatchGrid(const design::Program& g);

// The text printed in a character cell row of a graphics page can't be read back, so tests
// of text compare pages against a page with the text printed by the same services.

}  // namespace testing_support
