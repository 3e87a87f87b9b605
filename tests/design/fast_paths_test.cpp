// The straight drawing of the cloth marks, the page kept for a stitch and the view composed
// by rows, each checked against the general path it stands for: the drawing-macro strings,
// the page selections and the boxes and lines drawn one by one. Every colour code and every
// position class (inside, clipped at each edge, off the page) is compared pixel for pixel.
#include <gtest/gtest.h>

#include <vector>

#include "design/cloth.h"
#include "design/getends/getends.h"
#include "design/program.h"
#include "design/stitch.h"
#include "design/view.h"
#include "profiles/profile.h"
#include "screen/draw_macro.h"
#include "screen/primitives.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;

// A small page with a different colour in every pixel, so that any pixel written shows.
screen::Page patterned_page(int max_colour) {
    screen::Page page(63, 48, max_colour);
    for (std::size_t i = 0; i < page.px.size(); ++i)
        page.px[i] = std::uint8_t((i * 7 + i / 63) % std::size_t(max_colour + 1));
    return page;
}

struct Drawn {
    screen::Page page;
    screen::Pen pen;
};

void expect_same(const Drawn& general, const Drawn& fast, const std::string& what) {
    EXPECT_EQ(general.page.px, fast.page.px) << what;
    EXPECT_EQ(general.pen.x, fast.pen.x) << what;
    EXPECT_EQ(general.pen.y, fast.pen.y) << what;
    EXPECT_EQ(general.pen.colour, fast.pen.colour) << what;
    EXPECT_EQ(general.pen.scale, fast.pen.scale) << what;
}

// Pages of the three depths (16, 4 and 2 colours), so colours above a page's highest clamp.
constexpr int kDepths[] = {15, 3, 1};
// Codes: every colour, white with its tick, the empty code, and out-of-range values.
std::vector<int> codes() {
    std::vector<int> out = {-1, 255};
    for (int k = 0; k <= 20; ++k) out.push_back(k);
    return out;
}

TEST(FastPaths, ClothMarkMatchesItsStrings) {
    // The mark's pixel (3c + 16, 2r + 30): off, clipped and inside at the left and the top,
    // inside, and clipped and off at the right and the bottom of the 63 x 48 page.
    const int columns[] = {-7, -6, -5, 0, 5, 15, 16, 17};
    const int rows[] = {-17, -16, -15, -14, 0, 8, 9, 10};
    for (const int depth : kDepths)
        for (const int k : codes())
            for (const int c : columns)
                for (const int r : rows) {
                    const screen::Pen start{5, 7, 3, 4};
                    Drawn general{patterned_page(depth), start};
                    screen::draw_macro(general.page, general.pen, cloth_mark_place(c, r));
                    screen::draw_macro(general.page, general.pen, cloth_mark_strokes(k));
                    Drawn fast{patterned_page(depth), start};
                    draw_cloth_mark(fast.page, fast.pen, c, r, k);
                    expect_same(general, fast,
                                "code " + std::to_string(k) + " cell " + std::to_string(c) + "," +
                                    std::to_string(r) + " depth " + std::to_string(depth));
                }
}

TEST(FastPaths, OutlineMarkMatchesItsStrings) {
    const int xs[] = {-3, -2, -1, 0, 5, 61, 62, 63};
    const int ys[] = {-1, 0, 1, 20, 46, 47, 48, 49};
    // Each build's mark, and one no build uses (drawn by its string).
    const std::string_view marks[] = {profiles::ega_profile().cloth_mark,
                                      profiles::cga_profile().cloth_mark,
                                      profiles::hercules_profile().cloth_mark, " C0 BR2 R1"};
    for (const std::string_view mark : marks)
        for (const int depth : kDepths)
            for (const int x : xs)
                for (const int y : ys) {
                    const screen::Pen start{30, 20, 2, 4};
                    Drawn general{patterned_page(depth), start};
                    screen::draw_macro(general.page, general.pen, outline_mark_place(x, y));
                    screen::draw_macro(general.page, general.pen, mark);
                    Drawn fast{patterned_page(depth), start};
                    draw_outline_mark(fast.page, fast.pen, mark, x, y);
                    expect_same(general, fast,
                                "mark \"" + std::string(mark) + "\" at " + std::to_string(x) + "," +
                                    std::to_string(y));
                }
}

// Solid vertical lines and filled boxes as row runs: the same pixels as plotting each one.
TEST(FastPaths, LinesAndBoxesMatchPixelByPixel) {
    struct Span {
        int a, b;
    };
    // Inside, reversed, clipped at either end, wholly off, and one pixel.
    const Span spans[] = {{3, 40}, {40, 3}, {-5, 10}, {30, 70}, {-9, -2}, {64, 80}, {12, 12}};
    const int places[] = {-1, 0, 17, 62, 63};
    for (const Span& s : spans)
        for (const int at : places)
            for (const int colour : {0, 9, 20}) {
                screen::Page vertical = patterned_page(15), box = patterned_page(15);
                screen::Page plotted = patterned_page(15), plotted_box = patterned_page(15);
                screen::line(vertical, at, s.a, at, s.b, colour);
                screen::fill_box(box, s.a, at, s.b, at + 6, colour);
                for (int y = std::min(s.a, s.b); y <= std::max(s.a, s.b); ++y)
                    screen::pset(plotted, at, y, colour);
                for (int y = at; y <= at + 6; ++y)
                    for (int x = std::min(s.a, s.b); x <= std::max(s.a, s.b); ++x)
                        screen::pset(plotted_box, x, y, colour);
                const std::string what =
                    std::to_string(s.a) + ".." + std::to_string(s.b) + " at " + std::to_string(at);
                EXPECT_EQ(vertical.px, plotted.px) << "line " << what;
                EXPECT_EQ(box.px, plotted_box.px) << "box " << what;
            }
}

// A design with every code, white and empty cells in every arrangement.
void stitch_everything(Program& g) {
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c) {
            const int k = (7 * c + 3 * r) % 18;
            const int code = k >= 16 ? kEmpty : k;
            TALLYCELL(g, c, r, code);
            g.grid.store(c, r, std::uint8_t(code));
        }
}

TEST(FastPaths, ViewByRowsMatchesCellsOneByOne) {
    testing_support::Session s(testing_support::kSkipTitle);
    s.startup();
    Program& g = s.g();
    stitch_everything(g);
    struct Origin {
        int c, r;
    };
    for (const Origin o : {Origin{1, 1}, Origin{2, 7}, Origin{77, 33},
                           Origin{g.p.max_origin_column, g.p.max_origin_row}}) {
        g.origin_c = o.c;
        g.origin_r = o.r;
        // Both drawn over the same ground, so that every pixel either leaves shows.
        g.m.fill_box(0, 0, 639, 349, 9);
        ASSERT_TRUE(draw_view_by_rows(g)) << "the colour build composes its view by rows";
        const std::vector<std::uint8_t> rows = s.page(0).px;
        g.m.fill_box(0, 0, 639, 349, 9);
        draw_view_cells(g);
        EXPECT_EQ(rows, s.page(0).px) << "origin " << o.c << "," << o.r;
    }
}

TEST(FastPaths, TwoColourBuildsKeepDrawingCellsOneByOne) {
    for (const profiles::Profile* p : {&profiles::cga_profile(), &profiles::hercules_profile()}) {
        testing_support::SessionOptions options;
        options.profile = p;
        options.adapter =
            p == &profiles::cga_profile() ? screen::Adapter::Cga : screen::Adapter::Hercules;
        testing_support::Session s(testing_support::kSkipTitle, options);
        s.startup();
        EXPECT_FALSE(draw_view_by_rows(s.g())) << "symbols are drawn over each cell in turn";
    }
}

// PLACESTITCH draws the mark straight onto the cloth page; the general path selects that
// page, draws the strings and selects the design page again. Both must leave the same pages,
// pen and page selection, from the design page and from the cloth page shown.
TEST(FastPaths, PlaceStitchMatchesSelectingTheClothPage) {
    testing_support::Session s(testing_support::kSkipTitle);
    s.startup();
    Program& g = s.g();
    screen::Display& d = g.m.display();
    struct Pages {
        int active, visible;
    };
    for (const Pages pages : {Pages{0, 0}, Pages{1, 1}, Pages{1, 0}, Pages{0, 1}})
        for (const int k : {0, 4, 15, int(kEmpty)})
            for (const int c : {1, 60, 200}) {
                g.m.screen(g.p.design_mode, pages.active, pages.visible);
                const int r = 1 + c % kRows;
                const int old = g.grid.at(c, r);
                const screen::Display before = d;
                PLACESTITCH(g, c, r, k);
                screen::Display fast = d;
                TALLYCELL(g, c, r, old);
                g.grid.store(c, r, std::uint8_t(old));
                d = before;
                if (in_view(g, c, r)) draw_cell_code(g, c, r, k);
                TALLYCELL(g, c, r, k);
                g.grid.store(c, r, std::uint8_t(k));
                g.m.screen(g.p.design_mode, 1, 0);
                g.m.draw(cloth_mark_place(c, r));
                g.m.draw(cloth_mark_strokes(k));
                g.m.screen(g.p.design_mode, 0);
                const std::string what =
                    "code " + std::to_string(k) + " column " + std::to_string(c) + " pages " +
                    std::to_string(pages.active) + std::to_string(pages.visible);
                EXPECT_EQ(fast.page(0).px, d.page(0).px) << what;
                EXPECT_EQ(fast.page(1).px, d.page(1).px) << what;
                EXPECT_EQ(fast.active(), d.active()) << what;
                EXPECT_EQ(fast.visible(), d.visible()) << what;
                const screen::Pen a = fast.pen(), b = d.pen();
                EXPECT_EQ(a.x, b.x) << what;
                EXPECT_EQ(a.y, b.y) << what;
                EXPECT_EQ(a.colour, b.colour) << what;
                EXPECT_EQ(a.scale, b.scale) << what;
            }
}

}  // namespace
