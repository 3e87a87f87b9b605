// Text on a page of any graphics mode, checked against the same text printed on a fresh
// display in that mode: the glyphs and their place on the mode's text grid. In the
// two-colour modes every colour above 0 is lit, so only the place and the glyphs count.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "screen/display.h"
#include "screen/page.h"

namespace testing_support {

inline screen::Adapter adapter_for(screen::ModeId mode) {
    return mode == screen::ModeId::Hercules ? screen::Adapter::Hercules : screen::Adapter::Vga;
}

// The character cells from (row, col) on `page`, a page of `mode`, show `text` printed in
// colour `fg`.
inline ::testing::AssertionResult TextInMode(const screen::Page& page, screen::ModeId mode, int row,
                                             int col, std::string_view text, int fg = 15) {
    screen::Display d(adapter_for(mode));
    d.select_graphics(mode, 0, 0);
    d.set_colour(fg, 0);
    d.locate(row, col);
    d.print(text);
    const screen::Page& want = d.page(0);
    const screen::ModeInfo& info = screen::mode_info(mode);
    const int y0 = (row - 1) * info.cell_h;
    const int y_end = std::min(y0 + info.cell_h, info.height);
    for (int i = 0; i < int(text.size()); ++i) {
        const int x0 = (col - 1 + i) * info.cell_w;
        for (int y = y0; y < y_end; ++y)
            for (int x = x0; x < x0 + info.cell_w; ++x)
                if (page.at(x, y) != want.at(x, y))
                    return ::testing::AssertionFailure()
                           << "character " << i << " of \"" << text << "\" at (" << row << ","
                           << col << "): pixel (" << x << "," << y << ") is " << int(page.at(x, y))
                           << ", expected " << int(want.at(x, y));
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
