// Text on a page of a two-colour mode, checked against the same text printed on a fresh
// display in that mode with its default colours: the glyphs and their place on the grid.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "screen/display.h"
#include "screen/mode.h"
#include "screen/page.h"

namespace testing_support {

inline ::testing::AssertionResult TextInMode(const screen::Page& page, screen::Adapter adapter,
                                             screen::ModeId mode, int row, int col,
                                             std::string_view text) {
    screen::Display d(adapter);
    if (d.select_graphics(mode, 0, 0) != 0)
        return ::testing::AssertionFailure() << "the adapter lacks the mode";
    d.locate(row, col);
    d.print(text);
    const screen::Page& want = d.page(0);
    const screen::ModeInfo& info = screen::mode_info(mode);
    const int y0 = (row - 1) * info.cell_h;
    int lit = 0;
    for (int i = 0; i < int(text.size()); ++i) {
        const int x0 = (col - 1 + i) * info.cell_w;
        for (int y = y0; y < y0 + info.cell_h; ++y)
            for (int x = x0; x < x0 + info.cell_w; ++x) {
                if (page.at(x, y) != want.at(x, y))
                    return ::testing::AssertionFailure()
                           << "character " << i << " of \"" << text << "\" at (" << row << ","
                           << col << "): pixel (" << x << "," << y << ") is " << int(page.at(x, y))
                           << ", expected " << int(want.at(x, y));
                lit += want.at(x, y) != 0;
            }
    }
    if (lit == 0) return ::testing::AssertionFailure() << "\"" << text << "\" shows nothing";
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
