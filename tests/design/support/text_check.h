// Text on a graphics page, checked against the same text printed on a fresh display in the
// same mode: the glyphs, their place on the mode's text grid and their colour.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "screen/display.h"
#include "screen/mode.h"
#include "screen/page.h"

namespace testing_support {

inline screen::Adapter adapter_for(screen::ModeId mode) {
    return mode == screen::ModeId::Hercules ? screen::Adapter::Hercules : screen::Adapter::Vga;
}

// The character cells from (row, col) of `page`, a page of `mode`, show `text` as printed in
// that mode in colour `fg` (-1: the mode's own colours, as the two-colour builds leave them).
// Text with a visible character must light something, so an empty page never passes.
inline ::testing::AssertionResult TextInMode(const screen::Page& page, screen::ModeId mode, int row,
                                             int col, std::string_view text, int fg = -1) {
    screen::Display d(adapter_for(mode));
    if (d.select_graphics(mode, 0, 0) != 0)
        return ::testing::AssertionFailure() << "the adapter lacks the mode";
    if (fg >= 0) d.set_colour(fg, 0);
    d.locate(row, col);
    d.print(text);
    const screen::Page& want = d.page(0);
    const screen::ModeInfo& info = screen::mode_info(mode);
    const int y0 = (row - 1) * info.cell_h;
    const int y_end = std::min(y0 + info.cell_h, info.height);
    int lit = 0;
    for (int i = 0; i < int(text.size()); ++i) {
        const int x0 = (col - 1 + i) * info.cell_w;
        for (int y = y0; y < y_end; ++y)
            for (int x = x0; x < x0 + info.cell_w; ++x) {
                if (page.at(x, y) != want.at(x, y))
                    return ::testing::AssertionFailure()
                           << "character " << i << " of \"" << text << "\" at (" << row << ","
                           << col << "): pixel (" << x << "," << y << ") is " << int(page.at(x, y))
                           << ", expected " << int(want.at(x, y));
                lit += want.at(x, y) != 0;
            }
    }
    if (lit == 0 && text.find_first_not_of(' ') != std::string_view::npos)
        return ::testing::AssertionFailure() << "\"" << text << "\" shows nothing";
    return ::testing::AssertionSuccess();
}

// A text expected at a place of a page, in a colour (-1: the mode's own colours, no colour
// set, as the two-colour builds leave them).
struct PlacedText {
    int row, column;
    std::string text;
    int colour = -1;
};

// EGA text in colour `fg`.
inline ::testing::AssertionResult TextAt(const screen::Page& page, int row, int col,
                                         std::string_view text, int fg) {
    return TextInMode(page, screen::ModeId::Ega, row, col, text, fg);
}

}  // namespace testing_support
