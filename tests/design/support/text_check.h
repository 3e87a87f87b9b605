// Text on a graphics page, checked against the same text printed on a fresh display: the
// glyphs, their place on the 80 x 25 grid and their colour.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "screen/display.h"
#include "screen/page.h"

namespace testing_support {

// The character cells from (row, col) on show `text` in colour `fg` (unlit pixels 0).
inline ::testing::AssertionResult TextAt(const screen::Page& page, int row, int col,
                                         std::string_view text, int fg) {
    screen::Display d;
    d.select_graphics(screen::ModeId::Ega, 0, 0);
    d.set_colour(fg, 0);
    d.locate(row, col);
    d.print(text);
    const screen::Page& want = d.page(0);
    const int y0 = (row - 1) * 14;
    for (int i = 0; i < int(text.size()); ++i) {
        const int x0 = (col - 1 + i) * 8;
        for (int y = y0; y < y0 + 14; ++y)
            for (int x = x0; x < x0 + 8; ++x)
                if (page.at(x, y) != want.at(x, y))
                    return ::testing::AssertionFailure()
                           << "character " << i << " of \"" << text << "\" at (" << row << ","
                           << col << "): pixel (" << x << "," << y << ") is " << int(page.at(x, y))
                           << ", expected " << int(want.at(x, y));
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
