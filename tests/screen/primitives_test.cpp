// Lines, styles, boxes, paint fill, ellipses and screen blocks, checked pixel by pixel.
#include "screen/primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <string>

#include "tests/screen/page_picture.h"

namespace {

using screen::Page;
using screen_test::count;
using screen_test::picture;

// One line to draw on an 8 x 4 page in colour 1, with the expected picture in the format of
// `picture`.
struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    const char* expected;
};

TEST(Line, PlotsBothEndsAndClipsToThePage) {
    const LineCase cases[] = {
        {"horizontal", 1, 1, 5, 1, "........\n.11111..\n........\n........\n"},
        {"vertical", 6, 0, 6, 3, "......1.\n......1.\n......1.\n......1.\n"},
        {"diagonal", 0, 0, 3, 3, "1.......\n.1......\n..1.....\n...1....\n"},
        {"shallow", 0, 0, 6, 2, "11......\n..111...\n.....11.\n........\n"},
        {"shallow reversed", 6, 2, 0, 0, "11......\n..111...\n.....11.\n........\n"},
        {"steep", 7, 0, 6, 3, ".......1\n.......1\n......1.\n......1.\n"},
        {"single point", 3, 2, 3, 2, "........\n........\n...1....\n........\n"},
        {"starts left of the page", -3, 2, 3, 2, "........\n........\n1111....\n........\n"},
        {"crosses the page", 2, 9, 2, -9, "..1.....\n..1.....\n..1.....\n..1.....\n"},
        {"wholly outside", 7, -1, 20, -1, "........\n........\n........\n........\n"},
    };
    // A fresh page for each case, so no pixels carry over. "shallow" and "shallow reversed" must
    // match, so the pixels do not depend on direction, and "crosses the page" runs from y = 9 to y
    // = -9 yet fills the whole column.
    for (const LineCase& c : cases) {
        Page page(8, 4, 15);
        screen::line(page, c.x1, c.y1, c.x2, c.y2, 1);
        EXPECT_EQ(picture(page), c.expected) << c.name;
    }
}

// Colours above the page's highest colour are stored as that highest colour and lower ones as they
// are, e.g. max 3 with colour 18 stores 3 in all four pixels.
TEST(Line, ColoursAboveTheHighestDrawAsTheHighest) {
    const struct {
        int max_colour, colour, stored;
    } cases[] = {{15, 16, 15}, {15, 18, 15}, {15, 20, 15}, {15, 6, 6}, {1, 20, 1}, {3, 18, 3}};
    for (const auto& c : cases) {
        Page page(4, 1, c.max_colour);
        screen::line(page, 0, 0, 3, 0, c.colour);
        EXPECT_EQ(count(page, c.stored), 4) << c.max_colour << " " << c.colour;
    }
}

struct StyleCase {
    std::uint16_t style;
    int x1, y1, x2, y2;
    // In `expected` the pattern starts with bit 15 of `style`.
    const char* expected;  // the top row of a 40 x 1 page, or the diagonal's pixels
};

// Each position along the line, clipped or not, takes the next bit from bit 15 down, and the 16
// bits repeat. For example, 0x8001 lights x = 0, then 15 and 16, then 31 and 32, and drawn from x
// = 21 down the lit runs are x = 21..14 and 5..0.
TEST(Line, StyleRepeatsFromItsTopBitPerPlottedPixel) {
    const StyleCase cases[] = {
        {0xFF00, 0, 0, 39, 0, "11111111........11111111........11111111\n"},
        {0x00FF, 0, 0, 39, 0, "........11111111........11111111........\n"},
        {0xAAAA, 0, 0, 9, 0, "1.1.1.1.1...............................\n"},
        {0x8001, 0, 0, 39, 0, "1..............11..............11.......\n"},
        // The pixels left of the page use up the first four bits.
        {0xFF00, -4, 0, 19, 0, "1111........11111111....................\n"},
        // Drawn from the right end, the pattern starts there.
        {0xFF00, 21, 0, 0, 0, "111111........11111111..................\n"},
    };
    for (const StyleCase& c : cases) {
        Page page(40, 1, 15);
        screen::line(page, c.x1, c.y1, c.x2, c.y2, 1, c.style);
        EXPECT_EQ(picture(page), c.expected) << std::hex << c.style;
    }
}

TEST(Line, StyleFollowsADiagonal) {
    Page page(10, 10, 15);
    screen::line(page, 0, 0, 9, 9, 1, 0xCCCC);  // 1100 repeated
    // 0xCCCC has two on bits then two off bits, so lit k are 0, 1, 4, 5, 8 and 9, six pixels in
    // all.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(page.at(k, k), (k % 4) < 2 ? 1 : 0) << k;
    EXPECT_EQ(count(page, 1), 6);
}

TEST(Box, DashesRunOnRoundTheCornersAndTheTwoStylesComplementEachOther) {
    // Clockwise from the top-left corner: 7 top pixels, 4 down the right, 6 along the
    // bottom, 3 up the left; 20 pixels, each corner once.
    Page page(7, 5, 15);
    // In drawing order the 20 pixels are the top (1-7), the right (8-11), the bottom right to left
    // (12-17) and the left upward (18-20). 0xFF00 lights pixels 1-8 and 17-20, so the dash crosses
    // the top-right and bottom-left corners without restarting.
    screen::box(page, 0, 0, 6, 4, 1, 0xFF00);
    EXPECT_EQ(picture(page),
              "1111111\n"
              "1.....1\n"
              "1......\n"
              "1......\n"
              "1......\n");
    // The complementary 0x00FF draws only its on bits, pixels 9-16, and leaves the rest as they
    // were, so the two boxes together cover all 20 pixels exactly once.
    screen::box(page, 0, 0, 6, 4, 2, 0x00FF);
    EXPECT_EQ(picture(page),
              "1111111\n"
              "1.....1\n"
              "1.....2\n"
              "1.....2\n"
              "1222222\n");
}

TEST(Box, CornerOrderDoesNotMatter) {
    const int corners[][4] = {{1, 1, 8, 5}, {8, 5, 1, 1}, {8, 1, 1, 5}, {1, 5, 8, 1}};
    for (const auto& k : corners) {
        Page page(10, 7, 15);
        // Any of the four corner orders must match the box drawn from (1,1) to (8,5), dash phase
        // included, so the corners are put in one order before drawing.
        screen::box(page, k[0], k[1], k[2], k[3], 3, 0xF0F0);
        Page reference(10, 7, 15);
        screen::box(reference, 1, 1, 8, 5, 3, 0xF0F0);
        EXPECT_EQ(picture(page), picture(reference)) << k[0] << "," << k[1];
    }
}

TEST(Box, SolidOutlineLeavesTheInsideAndFlatBoxesAreLines) {
    Page page(6, 5, 15);
    screen::box(page, 1, 1, 4, 3, 7);
    EXPECT_EQ(picture(page), "......\n.7777.\n.7..7.\n.7777.\n......\n");
    Page flat(6, 3, 15);
    // A box whose two y values are the same comes out as a single horizontal line.
    screen::box(flat, 1, 1, 4, 1, 7);
    EXPECT_EQ(picture(flat), "......\n.7777.\n......\n");
}

TEST(FillBox, FillsEdgesIncludedClipsAndClamps) {
    Page page(6, 4, 15);
    // The corners are given reversed and the colour 18 is stored as 15 ('F'), filling columns 1-4
    // and rows 1-2 with both edges included.
    screen::fill_box(page, 4, 2, 1, 1, 18);
    EXPECT_EQ(picture(page), "......\n.FFFF.\n.FFFF.\n......\n");
    Page corner(6, 4, 15);
    screen::fill_box(corner, -5, -5, 1, 1, 3);
    screen::fill_box(corner, 5, 3, 90, 90, 4);
    // (-5,-5)-(1,1) clips to the 2 x 2 corner, and (5,3)-(90,90) clips to the single last pixel.
    EXPECT_EQ(picture(corner), "33....\n33....\n......\n.....4\n");
}

// Builds a page from a picture in the format of `picture`.
Page page_from(const std::string& art, int max_colour = 15) {
    // The width is the position of the first newline, so every row must have that width and end in
    // '\n'; e.g. "123\n456\n" gives w = 3 and h = 8/4 = 2.
    const int w = int(art.find('\n'));
    const int h = int(art.size()) / (w + 1);
    Page page(w, h, max_colour);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const char ch = art[std::size_t(y * (w + 1) + x)];
            // Each character is one hex digit written straight into the pixel, with '.' as 0,
            // bypassing the drawing functions.
            page.ref(x, y) =
                std::uint8_t(ch == '.' ? 0 : std::stoi(std::string(1, ch), nullptr, 16));
        }
    return page;
}

struct PaintCase {
    const char* name;
    const char* before;
    int x, y, colour, border;
    const char* after;
};

// Only the border colour stops the fill; pixels of the fill colour or of any other colour inside
// are recoloured. A diagonal of border pixels holds because only the four side neighbours connect.
// A start on the border or outside the page changes nothing, and border 18 is taken as the highest
// colour, 15.
TEST(Paint, RecoloursTheFourConnectedRegionUpToTheBorder) {
    const PaintCase cases[] = {
        {"ring with pixels of the fill colour and another colour inside",
         ".........\n.4444444.\n.4.3.2.4.\n.4...2.4.\n.4...2.4.\n.4444444.\n.........\n", 2, 3, 2,
         4, ".........\n.4444444.\n.4222224.\n.4222224.\n.4222224.\n.4444444.\n.........\n"},
        {"a wall of the fill colour does not stop the fill",
         ".......\n4444444\n..2....\n..2....\n..2....\n4444444\n.......\n", 0, 3, 2, 4,
         ".......\n4444444\n2222222\n2222222\n2222222\n4444444\n.......\n"},
        {"region touching the page edges", "...4....\n.5.4....\n...4....\n...4....\n", 0, 0, 2, 4,
         "2224....\n2224....\n2224....\n2224....\n"},
        {"a diagonal border does not leak", "4.....\n.4....\n..4...\n...4..\n....4.\n.....4\n", 5,
         0, 2, 4, "422222\n.42222\n..4222\n...422\n....42\n.....4\n"},
        {"start on the border changes nothing", ".4.\n.4.\n", 1, 0, 2, 4, ".4.\n.4.\n"},
        {"start outside the page changes nothing", "...\n...\n", 5, 0, 2, 4, "...\n...\n"},
        {"fill colour equal to the border", "44444\n4.3.4\n44444\n", 1, 1, 4, 4,
         "44444\n44444\n44444\n"},
        {"a border above the highest colour is the highest", "..F..\n..F..\n", 0, 0, 2, 18,
         "22F..\n22F..\n"},
    };
    for (const PaintCase& c : cases) {
        Page page = page_from(c.before);
        screen::paint(page, c.x, c.y, c.colour, c.border);
        EXPECT_EQ(picture(page), c.after) << c.name;
    }
}

TEST(Paint, FillsALongSerpentineCorridorWithoutRecursion) {
    // Walls on every odd column, open alternately at the bottom and the top: one corridor
    // of about 112,000 pixels that winds across the whole page.
    Page page(640, 350, 15);
    for (int x = 1; x < 640; x += 2) {
        // Walls on columns with x/2 even leave row 349 open and the others leave row 0 open, so
        // the gaps alternate and the page forms one corridor of about 112,000 pixels; a fill that
        // recursed per pixel would nest about that deep.
        const bool open_at_bottom = (x / 2) % 2 == 0;
        screen::line(page, x, open_at_bottom ? 0 : 1, x, open_at_bottom ? 348 : 349, 4);
    }
    const int walls = count(page, 4);
    screen::paint(page, 0, 0, 9, 4);
    // Every non-wall pixel must be reached from (0,0), and the wall count must stay the same, so
    // no border pixel was overwritten.
    EXPECT_EQ(count(page, 9), 640 * 350 - walls);
    EXPECT_EQ(count(page, 4), walls);
}

// Independent reference: breadth-first search over 4-neighbours.
Page reference_fill(Page page, int x0, int y0, std::uint8_t colour, std::uint8_t border) {
    // Pixels are marked when queued, not when popped, so each one is queued at most once. The
    // start must be on the page and not a border pixel, which is why the caller clears it first.
    std::vector<bool> seen(page.px.size(), false);
    std::deque<std::pair<int, int>> queue{{x0, y0}};
    seen[std::size_t(y0) * page.width + x0] = true;
    while (!queue.empty()) {
        auto [x, y] = queue.front();
        queue.pop_front();
        page.ref(x, y) = colour;
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& n : next) {
            if (!page.inside(n[0], n[1])) continue;
            const std::size_t i = std::size_t(n[1]) * page.width + n[0];
            // Any colour but the border is filled, including the fill colour itself, the same rule
            // as paint.
            if (seen[i] || page.px[i] == border) continue;
            seen[i] = true;
            queue.push_back({n[0], n[1]});
        }
    }
    return page;
}

TEST(Paint, MatchesABreadthFirstSearchOnNoisyPages) {
    for (std::uint32_t seed : {1u, 7u, 12345u}) {
        Page page(640, 350, 15);
        std::uint32_t state = seed;
        for (auto& p : page.px) {
            // A fixed linear congruential generator seeded per case, so each noisy page is the
            // same on every run.
            state = state * 1664525u + 1013904223u;
            const std::uint32_t r = (state >> 16) % 100;
            // About 38% border, 7% already the fill colour 2, 5% colour 3 and 50% colour 0.
            p = std::uint8_t(r < 38 ? 4 : r < 45 ? 2 : r < 50 ? 3 : 0);  // 4 is the border
        }
        // The start pixel is forced off the border so both fills have a region to fill.
        page.ref(320, 175) = 0;
        const Page expected = reference_fill(page, 320, 175, 2, 4);
        screen::paint(page, 320, 175, 2, 4);
        EXPECT_TRUE(page.px == expected.px) << "seed " << seed;
        // Requires a region of more than 1000 pixels, so matching on a tiny region cannot pass.
        EXPECT_GT(count(page, 2), 1000) << "the region should be large, seed " << seed;
    }
}

struct EllipseCase {
    int r;
    double aspect;
    // For example 30 * 0.35 = 10.5 gives 11, 40 * 5/6 = 33.3 gives 33, and 7 * 1.4 = 9.8 gives 10.
    int ry;  // r * aspect rounded
};

TEST(Ellipse, OutlineIsSymmetricTouchesItsExtentsAndFollowsTheCurve) {
    const EllipseCase cases[] = {{10, 1.0, 10},  {20, 0.5, 10},       {7, 1.4, 10},
                                 {30, 0.35, 11}, {40, 5.0 / 6.0, 33}, {2, 1.0, 2}};
    const int cx = 50, cy = 50;
    for (const EllipseCase& c : cases) {
        // A 101-pixel page centred at 50 keeps the mirrored points 2*cx - x and 2*cy - y, and each
        // pixel's 8 neighbours, on the page for the largest radius.
        Page page(101, 101, 15);
        screen::ellipse(page, cx, cy, c.r, c.aspect, 5);
        int left = 999, right = -1, top = 999, bottom = -1;
        for (int y = 0; y < 101; ++y)
            for (int x = 0; x < 101; ++x) {
                if (page.at(x, y) != 5) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                EXPECT_EQ(page.at(2 * cx - x, y), 5) << "mirror across, r " << c.r;
                EXPECT_EQ(page.at(x, 2 * cy - y), 5) << "mirror down, r " << c.r;
                // Distance from the ideal curve, sampled finely.
                double best = 1e9;
                for (int k = 0; k < 4000; ++k) {
                    const double t = k * 2 * M_PI / 4000;
                    best = std::min(
                        best, std::hypot(cx + c.r * std::cos(t) - x, cy + c.ry * std::sin(t) - y));
                }
                // Each drawn pixel must lie within one pixel of the ideal ellipse with radii r and
                // ry, sampled at 4000 angles.
                EXPECT_LE(best, 1.0) << "pixel " << x << "," << y << " r " << c.r;
                // An unbroken outline: every pixel has at least two lit 8-neighbours.
                int neighbours = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if ((dx || dy) && page.at(x + dx, y + dy) == 5) ++neighbours;
                EXPECT_GE(neighbours, 2) << "pixel " << x << "," << y << " r " << c.r;
            }
        // The outline must reach exactly cx ± r across and cy ± ry down.
        EXPECT_EQ(left, cx - c.r) << c.r;
        EXPECT_EQ(right, cx + c.r) << c.r;
        EXPECT_EQ(top, cy - c.ry) << c.r;
        EXPECT_EQ(bottom, cy + c.ry) << c.r;
        EXPECT_EQ(page.at(cx, cy), 0) << "outline only, r " << c.r;
    }
}

TEST(Ellipse, ClipsAtThePageEdge) {
    Page page(20, 20, 15);
    screen::ellipse(page, 0, 0, 10, 1.0, 3);
    // Centred on the top-left corner, the curve's right and bottom extremes are drawn, the undrawn
    // centre stays 0 and the three off-page quadrants are clipped away.
    EXPECT_EQ(page.at(10, 0), 3);
    EXPECT_EQ(page.at(0, 10), 3);
    EXPECT_EQ(page.at(0, 0), 0);
    Page point(3, 3, 15);
    // Radius 0 draws just the centre pixel.
    screen::ellipse(point, 1, 1, 0, 1.0, 3);
    EXPECT_EQ(picture(point), "...\n.3.\n...\n");
}

TEST(Block, SaveAndRestoreReplacePixelsAndClip) {
    const Page source = page_from("123456\n789ABC\nDEF123\n");
    // The corners (3,2) and (1,1) are ordered first, so the block is columns 1-3 and rows 1-2,
    // i.e. "89A" over "EF1".
    const screen::Block block = screen::save_block(source, 3, 2, 1, 1);  // either corner order
    EXPECT_EQ(block.width, 3);
    EXPECT_EQ(block.height, 2);

    Page target = page_from("FFFFFF\nFFFFFF\nFFFFFF\n");
    screen::restore_block(target, block, 0, 0);
    EXPECT_EQ(picture(target), "89AFFF\nEF1FFF\nFFFFFF\n");

    Page clipped = page_from("......\n......\n......\n");
    // At (4,2) only the block's top row fits, at columns 4-5 ("89"); at (-2,-1) only the block's
    // bottom-right pixel, '1', lands on the page, at (0,0).
    screen::restore_block(clipped, block, 4, 2);
    screen::restore_block(clipped, block, -2, -1);
    EXPECT_EQ(picture(clipped), "1.....\n......\n....89\n");

    // Pixels outside the page save as colour 0, and restoring puts those zeros back.
    const screen::Block edge = screen::save_block(source, -1, -1, 1, 0);
    // The saved block is 3 x 2: row -1 and the pixel at x = -1 are off the page and save as 0,
    // followed by source pixels 1 and 2.
    EXPECT_EQ(edge.px, (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 2}));
    Page lit = page_from("FFF\nFFF\n");
    screen::restore_block(lit, edge, 0, 0);
    // Restoring writes those zeros too, so a block is not transparent anywhere.
    EXPECT_EQ(picture(lit), "...\n.12\n");
}

TEST(Pset, SetsOnePixelInsideThePageOnly) {
    Page page(3, 2, 1);
    // On a page whose highest colour is 1, colour 20 is stored as 1; the two calls after it fall
    // off the page on either side and change nothing.
    screen::pset(page, 1, 1, 20);
    screen::pset(page, 3, 0, 1);
    screen::pset(page, -1, 0, 1);
    EXPECT_EQ(picture(page), "...\n.1.\n");
}

}  // namespace
