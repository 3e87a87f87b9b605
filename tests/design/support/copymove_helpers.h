// Shared pieces of the copy/move and box-drag tests: the key scripts, the grid a copy or
// move must give, text checks in any mode, and a session past start-up with stitches laid.
#pragma once

#include "tests/design/support/text_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "design/grid.h"
#include "design/state.h"
#include "design/stitch.h"
#include "design/view.h"
#include "profiles/profile.h"
#include "screen/display.h"
#include "screen/mode.h"
#include "screen/page.h"
#include "screen/primitives.h"
#include "tests/design/support/session.h"

namespace copymove_helpers {

using testing_support::TextInMode;

inline std::string repeat(const std::string& key, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "key " + key + "\n";
    return s;
}

// Arrow keys that step dc columns and dr rows.
inline std::string steps(int dc, int dr) {
    return repeat(dc < 0 ? "Left" : "Right", std::abs(dc)) +
           repeat(dr < 0 ? "Up" : "Down", std::abs(dr));
}

struct Stitch {
    int c, r, k;
};

using Cells = decltype(design::Grid::cells);

inline Cells cells_of(const std::vector<Stitch>& stitches) {
    design::Grid g;
    g.empty();
    for (auto s : stitches) g.store(s.c, s.r, std::uint8_t(s.k));
    return g.cells;
}

// The grid a copy or move must give: every stitched source cell of the box written at the
// offset, the source stitches emptied first for a move; empty source cells carry nothing.
inline Cells expected_after(const Cells& before, int c1, int r1, int c2, int r2, int dx, int dy,
                            bool move) {
    design::Grid in, out;
    in.cells = before;
    out.cells = before;
    for (int c = c1; c <= c2; ++c)
        for (int r = r1; r <= r2; ++r)
            if (move && in.at(c, r) != design::kEmpty) out.store(c, r, design::kEmpty);
    for (int c = c1; c <= c2; ++c)
        for (int r = r1; r <= r2; ++r)
            if (in.at(c, r) != design::kEmpty) out.store(c + dx, r + dy, in.at(c, r));
    return out.cells;
}

// The whole text row is unlit.
inline ::testing::AssertionResult RowBlank(const screen::Page& page, screen::ModeId mode, int row) {
    const screen::ModeInfo& info = screen::mode_info(mode);
    const int y0 = (row - 1) * info.cell_h;
    for (int y = y0; y < std::min(y0 + info.cell_h, info.height); ++y)
        for (int x = 0; x < info.width; ++x)
            if (page.at(x, y) != 0)
                return ::testing::AssertionFailure()
                       << "row " << row << ": pixel (" << x << "," << y << ") is lit";
    return ::testing::AssertionSuccess();
}

inline testing_support::SessionOptions options_for(const profiles::Profile& profile, bool mouse) {
    testing_support::SessionOptions o;
    o.mouse = mouse;
    o.profile = &profile;
    o.adapter = testing_support::adapter_for(profile);
    return o;
}

// A session past start-up with the stitches laid and the view at (1, 1), the cursor on
// (c, r).
class Laid {
  public:
    Laid(const profiles::Profile& profile, const std::string& script,
         const std::vector<Stitch>& stitches, int c, int r, bool mouse = false)
        : s(testing_support::kSkipTitle + script, options_for(profile, mouse)) {
        s.startup();
        design::Program& g = s.g();
        for (auto st : stitches) design::PLACESTITCH(g, st.c, st.r, st.k);
        design::MOVEVIEW(g, 1, 1, c, r);
        design_before = s.page(0).px;
        tones_before = s.tones().size();
    }
    design::Program& g() { return s.g(); }

    testing_support::Session s;
    std::vector<std::uint8_t> design_before;
    std::size_t tones_before = 0;
};

// One ERRBEEP, and no other tone, since `before` tones.
inline ::testing::AssertionResult OneBeep(const std::vector<std::pair<int, int>>& tones,
                                          std::size_t before) {
    const std::vector<std::pair<int, int>> beep = {{700, 1}, {800, 1}, {750, 1}};
    if (tones.size() != before + 3)
        return ::testing::AssertionFailure() << tones.size() - before << " tones";
    for (std::size_t i = 0; i < 3; ++i)
        if (tones[before + i] != beep[i]) return ::testing::AssertionFailure() << "tone " << i;
    return ::testing::AssertionSuccess();
}

// `page` with the dashed outline (x1, y1)-(x2, y2) drawn on it: black dashes, then lit ones.
inline screen::Page with_dashed_outline(screen::Page page, int x1, int y1, int x2, int y2) {
    screen::box(page, x1, y1, x2, y2, 0, 0xFF00);
    screen::box(page, x1, y1, x2, y2, 15, 0x00FF);
    return page;
}

// The rows y0..y1 of two pages are alike.
inline ::testing::AssertionResult SameRows(const screen::Page& a, const screen::Page& b, int y0,
                                           int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << "," << y << ") is " << int(b.at(x, y)) << ", expected "
                       << int(a.at(x, y));
    return ::testing::AssertionSuccess();
}

// The columns x0..width-1 of two pictures of the same page are alike.
inline ::testing::AssertionResult SameFrom(const std::vector<std::uint8_t>& a,
                                           const screen::Page& b, int x0) {
    const int w = b.width, h = b.height;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < w; ++x)
            if (a[std::size_t(y * w + x)] != b.at(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace copymove_helpers
