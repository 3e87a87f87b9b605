// Shared by the cloth and centering tests: the builds' sessions, designs laid straight into
// the grid, the cells a design outline marks on the CGA and Hercules cloth pictures, and
// checks of the outline and of text on the cloth picture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/getends/getends.h"
#include "design/state.h"
#include "profiles/profile.h"
#include "screen/display.h"
#include "screen/mode.h"
#include "screen/page.h"
#include "tests/design/support/session.h"

namespace cloth_check {

struct Stitch {
    int c, r, k;
};
using Cells = std::set<std::pair<int, int>>;  // (column, row)

inline testing_support::SessionOptions cga_options() {
    testing_support::SessionOptions o;
    o.profile = &profiles::cga_profile();
    o.adapter = screen::Adapter::Cga;
    return o;
}

inline testing_support::SessionOptions hercules_options() {
    testing_support::SessionOptions o;
    o.profile = &profiles::hercules_profile();
    o.adapter = screen::Adapter::Hercules;
    return o;
}

// Every cell of the box in code k.
inline std::vector<Stitch> box_of(int c1, int r1, int c2, int r2, int k) {
    std::vector<Stitch> out;
    for (int c = c1; c <= c2; ++c)
        for (int r = r1; r <= r2; ++r) out.push_back({c, r, k});
    return out;
}

// The cells on the box's edge.
inline Cells edge_of(int c1, int r1, int c2, int r2) {
    Cells out;
    for (int c = c1; c <= c2; ++c)
        for (int r = r1; r <= r2; ++r)
            if (c == c1 || c == c2 || r == r1 || r == r2) out.insert({c, r});
    return out;
}

inline Cells joined(Cells a, const Cells& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Lays the stitches through the counts and the grid, without drawing anything.
inline void lay(design::Program& g, const std::vector<Stitch>& stitches) {
    for (const Stitch& s : stitches) {
        design::TALLYCELL(g, s.c, s.r, s.k);
        g.grid.store(s.c, s.r, std::uint8_t(s.k));
    }
}

// Where a build draws the outline: the first pixel of cell (c, r)'s mark, the mark's width,
// the inside of the cloth frame and its colour.
struct Outline {
    int x_scale, x0, y_scale, y0;
    int width;
    int x1, y1, x2, y2;
    int ground;
};
// Two pixels at (3c+56, 2r+29) on page 1, inside a lit frame interior (59,31)-(658,309).
constexpr Outline kHerculesOutline{3, 56, 2, 29, 2, 59, 31, 658, 309, 1};
// One pixel at (c+60, r+10) in the four-colour mode, inside an interior of colour 3.
constexpr Outline kCgaOutline{1, 60, 1, 10, 1, 61, 11, 260, 150, 3};

// What the cloth and centering tests need to know of a build: its session, its modes, the
// page the cloth picture is on and where the outline is drawn.
struct Build {
    const char* name;
    testing_support::SessionOptions (*options)();
    screen::Adapter adapter;
    screen::ModeId design_mode, cloth_mode;
    int cloth_page;
    Outline outline;
};

// The EGA marks its cloth picture in the stitches' colours, no outline: its tests compare the
// picture with the grid instead (picture_check.h).
inline Build ega_build() {
    return {"Ega",
            [] { return testing_support::SessionOptions{}; },
            screen::Adapter::Vga,
            screen::ModeId::Ega,
            screen::ModeId::Ega,
            1,
            Outline{}};
}
inline Build cga_build() {
    return {"Cga", cga_options, screen::Adapter::Cga, screen::ModeId::Cga, screen::ModeId::CgaFour,
            0,     kCgaOutline};
}
inline Build hercules_build() {
    return {"Hercules",
            hercules_options,
            screen::Adapter::Hercules,
            screen::ModeId::Hercules,
            screen::ModeId::Hercules,
            1,
            kHerculesOutline};
}

// A run of blank character cells on a text row; count 0 means none to check.
struct Span {
    int row, col, count;
};

// Inside the frame, exactly the marks of `cells` are black and everything else is ground.
inline ::testing::AssertionResult ShowsOutline(const screen::Page& page, const Outline& o,
                                               const Cells& cells) {
    std::vector<std::uint8_t> want(std::size_t((o.x2 - o.x1 + 1) * (o.y2 - o.y1 + 1)),
                                   std::uint8_t(o.ground));
    const auto at = [&](int x, int y) -> std::uint8_t& {
        return want[std::size_t((y - o.y1) * (o.x2 - o.x1 + 1) + (x - o.x1))];
    };
    for (auto [c, r] : cells)
        for (int i = 0; i < o.width; ++i) at(o.x_scale * c + o.x0 + i, o.y_scale * r + o.y0) = 0;
    for (int y = o.y1; y <= o.y2; ++y)
        for (int x = o.x1; x <= o.x2; ++x)
            if (page.at(x, y) != at(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << "," << y << ") is " << int(page.at(x, y))
                       << ", expected " << int(at(x, y));
    return ::testing::AssertionSuccess();
}

// The page holds the same picture as `before` (a copy of a page of the same size); names the
// first pixel that differs.
inline ::testing::AssertionResult SamePicture(const screen::Page& page,
                                              const screen::Page& before) {
    if (page.width != before.width || page.height != before.height)
        return ::testing::AssertionFailure() << "the page is " << page.width << " x " << page.height
                                             << ", was " << before.width << " x " << before.height;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (page.at(x, y) != before.at(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << "," << y << ") is " << int(page.at(x, y)) << ", was "
                       << int(before.at(x, y));
    return ::testing::AssertionSuccess();
}

// The character cells from (row, col) of a page in `mode` show `text` as a fresh display
// prints it in that mode's default colours.
inline ::testing::AssertionResult TextIn(const screen::Page& page, screen::Adapter adapter,
                                         screen::ModeId mode, int row, int col,
                                         std::string_view text) {
    screen::Display d(adapter);
    d.select_graphics(mode, 0, 0);
    d.locate(row, col);
    d.print(text);
    const screen::ModeInfo& info = screen::mode_info(mode);
    const int y0 = (row - 1) * info.cell_h, y_end = std::min(y0 + info.cell_h, info.height);
    for (int i = 0; i < int(text.size()); ++i) {
        const int x0 = (col - 1 + i) * info.cell_w;
        for (int y = y0; y < y_end; ++y)
            for (int x = x0; x < x0 + info.cell_w; ++x)
                if (page.at(x, y) != d.page(0).at(x, y))
                    return ::testing::AssertionFailure()
                           << "character " << i << " of \"" << text << "\" at (" << row << ","
                           << col << "): pixel (" << x << "," << y << ") is " << int(page.at(x, y))
                           << ", expected " << int(d.page(0).at(x, y));
    }
    return ::testing::AssertionSuccess();
}

// The character cells from (row, col) on, `count` of them, are blank.
inline ::testing::AssertionResult BlankIn(const screen::Page& page, screen::ModeId mode, int row,
                                          int col, int count) {
    const screen::ModeInfo& info = screen::mode_info(mode);
    const int y0 = (row - 1) * info.cell_h, y_end = std::min(y0 + info.cell_h, info.height);
    for (int y = y0; y < y_end; ++y)
        for (int x = (col - 1) * info.cell_w; x < (col - 1 + count) * info.cell_w; ++x)
            if (page.at(x, y) != 0)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << "," << y << ") of the blanks at (" << row << "," << col
                       << ") is " << int(page.at(x, y));
    return ::testing::AssertionSuccess();
}

// The character cells from (row, col) of the build's cloth picture show `text`.
inline ::testing::AssertionResult TextOnCloth(const Build& b, const screen::Page& page, int row,
                                              int col, std::string_view text) {
    return TextIn(page, b.adapter, b.cloth_mode, row, col, text);
}

inline void PrintTo(const Build& b, std::ostream* os) {
    *os << b.name;
}
inline std::string build_name(const ::testing::TestParamInfo<Build>& info) {
    return info.param.name;
}

}  // namespace cloth_check
