// Test helper: a rectangle of a page as text, one line a row, '.' for colour 0 and a
// hexadecimal digit for colours 1..15, so expected pictures can be written out.
#pragma once

#include <string>

#include "screen/page.h"

namespace screen_test {

inline std::string picture(const screen::Page& page, int x0, int y0, int w, int h) {
    std::string out;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const int c = page.inside(x, y) ? page.at(x, y) : 0;
            out.push_back(c == 0 ? '.' : "0123456789ABCDEF"[c & 15]);
        }
        out.push_back('\n');
    }
    return out;
}

inline std::string picture(const screen::Page& page) {
    return picture(page, 0, 0, page.width, page.height);
}

// Number of pixels of the given colour in a rectangle.
inline int count(const screen::Page& page, int colour, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (page.inside(x, y) && page.at(x, y) == colour) ++n;
    return n;
}

inline int count(const screen::Page& page, int colour) {
    return count(page, colour, 0, 0, page.width, page.height);
}

}  // namespace screen_test
