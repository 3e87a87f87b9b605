// The drawing-macro language: commands, prefixes, numbers and blanks, scale, colour, paint,
// and the strings the program draws with.
#include "screen/draw_macro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/display.h"
#include "tests/screen/page_picture.h"

namespace screen {
// Shown by the test framework when a segment list differs.
void PrintTo(const MacroSegment& s, std::ostream* os) {
    *os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") c" << s.colour;
}
}  // namespace screen

namespace {

using screen::MacroSegment;
using screen::num_text;
using screen::Page;
using screen::Pen;
using screen_test::count;
using screen_test::picture;

// Commands for one macro_segments call, the segments expected from it, and the pen position after
// it.
struct SegmentCase {
    const char* commands;
    std::vector<MacroSegment> segments;
    int end_x, end_y;
};

// Pen fields are x, y, colour and scale; scale 4 is one pixel a unit, so "U5" draws 5 pixels up
// and a command without a number moves 1.
TEST(DrawMacro, CommandsFromAPenAt100x100) {
    const SegmentCase cases[] = {
        {"U5", {{100, 100, 100, 95, 15}}, 100, 95},
        {"D5", {{100, 100, 100, 105, 15}}, 100, 105},
        {"L5", {{100, 100, 95, 100, 15}}, 95, 100},
        {"R5", {{100, 100, 105, 100, 15}}, 105, 100},
        {"E5", {{100, 100, 105, 95, 15}}, 105, 95},
        {"F5", {{100, 100, 105, 105, 15}}, 105, 105},
        {"G5", {{100, 100, 95, 105, 15}}, 95, 105},
        {"H5", {{100, 100, 95, 95, 15}}, 95, 95},
        {"R", {{100, 100, 101, 100, 15}}, 101, 100},
        {"U0", {{100, 100, 100, 100, 15}}, 100, 100},
        {"LR", {{100, 100, 99, 100, 15}, {99, 100, 100, 100, 15}}, 100, 100},
        {"BR5", {}, 105, 100},
        {"NR5", {{100, 100, 105, 100, 15}}, 100, 100},
        {"NBR5 D1", {{100, 100, 100, 101, 15}}, 100, 101},
        {"BM368,324", {}, 368, 324},
        {"BM 368, 324", {}, 368, 324},
        {"B M 368 , 324", {}, 368, 324},
        {"M110,90", {{100, 100, 110, 90, 15}}, 110, 90},
        {"C 3 R2", {{100, 100, 102, 100, 3}}, 102, 100},
        {"  R 2  U 1 ", {{100, 100, 102, 100, 15}, {102, 100, 102, 99, 15}}, 102, 99},
        {"S 20 E20", {{100, 100, 200, 0, 15}}, 200, 0},
        {"S 20 C  4 R1", {{100, 100, 105, 100, 4}}, 105, 100},
        // Scale 10 is 2.5 pixels a unit; each move is rounded half away from zero.
        {"S10 R1", {{100, 100, 103, 100, 15}}, 103, 100},
        {"S10 R2", {{100, 100, 105, 100, 15}}, 105, 100},
        {"S10 R3", {{100, 100, 108, 100, 15}}, 108, 100},
        {"S10 L1", {{100, 100, 97, 100, 15}}, 97, 100},
        {"S2 R3", {{100, 100, 102, 100, 15}}, 102, 100},
        {"P 6,6 R1", {{100, 100, 101, 100, 15}}, 101, 100},
    };
    for (const SegmentCase& c : cases) {
        Pen pen{100, 100, 15, 4};
        const std::vector<MacroSegment> got = screen::macro_segments(pen, c.commands);
        EXPECT_EQ(got, c.segments) << '"' << c.commands << '"';
        EXPECT_EQ(pen.x, c.end_x) << '"' << c.commands << '"';
        EXPECT_EQ(pen.y, c.end_y) << '"' << c.commands << '"';
    }
}

// BM10,20 places the pen, "C 4 S8" sets colour and scale, and the third string draws with both: S8
// is 2 pixels a unit, so R1 reaches x 12 and D3 goes 6 down to y 26.
TEST(DrawMacro, PointColourAndScaleCarryOverBetweenStrings) {
    Pen pen;
    EXPECT_TRUE(screen::macro_segments(pen, "BM10,20").empty());
    EXPECT_TRUE(screen::macro_segments(pen, "C 4 S8").empty());
    const auto segments = screen::macro_segments(pen, "R1 D3");
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0], (MacroSegment{10, 20, 12, 20, 4}));
    EXPECT_EQ(segments[1], (MacroSegment{12, 20, 12, 26, 4}));
    EXPECT_EQ(pen.scale, 8);
    EXPECT_EQ(pen.colour, 4);
}

TEST(DrawMacro, EdgeCasesOnAPage) {
    Page page(640, 350, 15);
    Pen pen{200, 100, 15, 4};
    // A zero-length move still plots the point it starts on.
    screen::draw_macro(page, pen, "R0");
    EXPECT_EQ(count(page, 15), 1);
    EXPECT_EQ(page.at(200, 100), 15);

    page = Page(640, 350, 15);
    pen = Pen{50, 50, 15, 4};
    // Right 2, up 1 and left 2 leave a 3 by 2 block, since every segment includes both ends.
    screen::draw_macro(page, pen, "R2 U1 L2");
    EXPECT_EQ(picture(page, 49, 48, 5, 4), ".....\n.FFF.\n.FFF.\n.....\n");

    page = Page(640, 350, 15);
    pen = Pen{50, 50, 15, 4};
    // L and R cover (49,50) and (50,50); H3 then goes diagonally from (50,50) to (47,47), as the
    // picture shows.
    screen::draw_macro(page, pen, "LR H3");
    EXPECT_EQ(pen.x, 47);
    EXPECT_EQ(pen.y, 47);
    EXPECT_EQ(picture(page, 46, 46, 6, 6),
              "......\n"
              ".F....\n"
              "..F...\n"
              "...F..\n"
              "...FF.\n"
              "......\n");
}

TEST(DrawMacro, PixelsOffThePageAreSkippedAndThePenMayLeaveIt) {
    Page page(640, 350, 15);
    Pen pen;
    // From (630,5) R20 ends at x 650 and only x 630 to 639 are on the page; D3 at x 650 draws
    // nothing.
    screen::draw_macro(page, pen, "BM630,5 C2 R20 D3");
    EXPECT_EQ(pen.x, 650);
    EXPECT_EQ(pen.y, 8);
    EXPECT_EQ(count(page, 2), 10);
    EXPECT_EQ(count(page, 2, 630, 5, 10, 1), 10);
    // From (650,8) to (620,8) only x 620 to 639 are drawn, 20 pixels.
    screen::draw_macro(page, pen, "L30");  // comes back onto the page at x 639
    EXPECT_EQ(count(page, 2, 620, 8, 20, 1), 20);
    EXPECT_EQ(pen.x, 620);

    Page left(640, 350, 15);
    pen = Pen{5, 5, 3, 4};
    screen::draw_macro(left, pen, "L20");
    EXPECT_EQ(pen.x, -15);
    // From x 5 to x -15 only x 0 to 5 land on the page.
    EXPECT_EQ(count(left, 3), 6);
}

// Numbers and scales far beyond any page: the pen stops at the edge of the 16-bit
// coordinates instead of overflowing, and a later move draws from there.
TEST(DrawMacro, HugeMovesStopAtTheEdgeOfTheCoordinates) {
    const struct {
        const char* commands;
        int x, y;
    } cases[] = {
        {"S9999999 BR9999999", 32767, 100},
        {"S9999999 BL9999999 BU9999999", -32768, -32768},
        {"S9999999 BF9999999 BF9999999 BF9999999", 32767, 32767},
        {"BM99999999,-99999999", 32767, -32768},
        {"BM32767,0 BR9999999 BR1", 32767, 0},
    };
    for (const auto& c : cases) {
        Pen pen{100, 100, 15, 4};
        screen::macro_segments(pen, c.commands);
        EXPECT_EQ(pen.x, c.x) << c.commands;
        EXPECT_EQ(pen.y, c.y) << c.commands;
    }
    Pen pen{0, 0, 15, 4};
    const auto segments = screen::macro_segments(pen, "BM40000,5 L32760");
    ASSERT_EQ(segments.size(), 1u);
    // BM40000 is held at 32767, and L32760 then draws to x 7.
    EXPECT_EQ(segments[0], (MacroSegment{32767, 5, 7, 5, 15}));
}

TEST(DrawMacro, ColoursAboveTheModesHighestDrawAsTheHighest) {
    const struct {
        int max_colour, colour, stored;
    } cases[] = {{15, 20, 15}, {15, 16, 15}, {15, 18, 15}, {1, 20, 1}, {1, 0, 0}, {3, 18, 3}};
    for (const auto& c : cases) {
        Page page(10, 1, c.max_colour);
        // The page starts in a colour other than the expected one, so count sees only the ten
        // pixels R9 draws from x 0 to 9.
        std::fill(page.px.begin(), page.px.end(), std::uint8_t(c.stored == 0 ? 1 : 0));
        Pen pen{0, 0, 0, 4};
        screen::draw_macro(page, pen, "C" + num_text(c.colour) + " R9");
        EXPECT_EQ(count(page, c.stored), 10) << c.max_colour << " " << c.colour;
    }
}

TEST(DrawMacro, PaintFillsAtTheCurrentPointWhichStays) {
    Page page(12, 12, 15);
    Pen pen;
    // The outline from (1,1) to (10,10) is 4 sides of 10 pixels sharing 4 corners, 36 in colour 4;
    // BF2 moves inside to (3,3), and P fills with 2 up to the colour-4 border, leaving the
    // interior 2 to 9 as 8 by 8.
    screen::draw_macro(page, pen, "BM1,1 C4 R9 D9 L9 U9 BF2 P2,4");
    EXPECT_EQ(pen.x, 3);
    EXPECT_EQ(pen.y, 3);
    EXPECT_EQ(count(page, 2), 8 * 8);
    EXPECT_EQ(count(page, 2, 2, 2, 8, 8), 8 * 8);
    EXPECT_EQ(count(page, 4), 36);
}

TEST(DrawMacro, ScaleHoldsUntilSetAndClearingTheScreenRestoresIt) {
    screen::Display display;
    ASSERT_EQ(display.select_graphics(screen::ModeId::Ega, 0, 0), 0);
    // At scale 20, E20 goes 100 pixels right and up from (100,200) to (200,100), colouring 101
    // pixels with both ends.
    screen::draw_macro(display.active_page(), display.pen(), "BM100,200 S20 C3 E20");
    EXPECT_EQ(display.pen().x, 200);
    EXPECT_EQ(display.pen().y, 100);
    EXPECT_EQ(count(display.active_page(), 3), 101);
    for (int k = 0; k <= 100; ++k) EXPECT_EQ(display.active_page().at(100 + k, 200 - k), 3);

    // Scale 20 still holds in this string, so R1 moves 5.
    screen::draw_macro(display.active_page(), display.pen(), "BM0,300 R1");
    EXPECT_EQ(display.pen().x, 5) << "the scale holds into the next string";

    // clear returns the scale to 4, so R639 goes one pixel a unit and ends at the page's right
    // edge.
    display.clear();
    screen::draw_macro(display.active_page(), display.pen(), "BM0,0 R639");
    EXPECT_EQ(display.pen().x, 639);
    EXPECT_EQ(count(display.active_page(), 3, 0, 0, 640, 1), 640);
}

// The cloth frame as the program draws it on the cloth page.
TEST(DrawMacro, ClothFrameIsAClosedBandFilledBrown) {
    Page page(640, 350, 15);
    Pen pen;
    screen::draw_macro(page, pen, "BM0,12");
    screen::draw_macro(page, pen, " C6 R639 D314 L639 U314");
    // A closed rectangle from (0,12) to (639,326).
    EXPECT_EQ(count(page, 6), 2 * 640 + 2 * 313);
    EXPECT_EQ(count(page, 6, 0, 12, 640, 1), 640);
    EXPECT_EQ(count(page, 6, 0, 326, 640, 1), 640);
    EXPECT_EQ(count(page, 6, 0, 12, 1, 315), 315);
    EXPECT_EQ(count(page, 6, 639, 12, 1, 315), 315);

    // BF18 takes the pen to (18,30) for the inner rectangle out to (619,311); BL3 steps into the
    // band between the rectangles and P 6,6 fills it, leaving the pen at (15,30).
    screen::draw_macro(page, pen, " BF18 R601 D281 L601 U281 BL3 P 6,6");
    EXPECT_EQ(pen.x, 15);
    EXPECT_EQ(pen.y, 30);
    // Inside the outer rectangle everything is brown but the cloth (19..618, 31..310).
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool outer = y >= 12 && y <= 326;
            const bool cloth = x >= 19 && x <= 618 && y >= 31 && y <= 310;
            ASSERT_EQ(page.at(x, y), outer && !cloth ? 6 : 0) << x << "," << y;
        }

    // Colour 0 redraws the inner rectangle black, and each N command draws an 18-pixel diagonal
    // from an inner corner outward and returns, so the pen ends back at (18,30).
    screen::draw_macro(page, pen, "BM0,12 C0 BF18 NH18 R601 NE18 D281 NF18 L601 NG18 U281");
    EXPECT_EQ(pen.x, 18);
    EXPECT_EQ(pen.y, 30);
    EXPECT_EQ(count(page, 6, 18, 30, 602, 282), 0) << "the inner edge is black";
    // Points on the four bevels, drawn 18 pixels out from the inner corners.
    const int bevel_points[][2] = {{0, 12},   {10, 22},   {17, 29}, {637, 12},
                                   {629, 20}, {628, 320}, {9, 320}};
    for (const auto& p : bevel_points) EXPECT_EQ(page.at(p[0], p[1]), 0) << p[0] << "," << p[1];
    // (10,23) lies just off the bevel through (10,22), so it stays brown.
    EXPECT_EQ(page.at(10, 23), 6);
    EXPECT_EQ(page.at(5, 100), 6);
}

TEST(DrawMacro, JoinedStringsOfTheProgram) {
    // A white cloth stitch: a 3 x 2 block with two black pixels.
    Page page(640, 350, 15);
    Pen pen;
    const int c = 5, r = 7;
    // num_text puts a blank before non-negative values, so with c 5 and r 7 the string is "BM 31,
    // 44".
    screen::draw_macro(page, pen, "BM" + num_text(3 * c + 16) + "," + num_text(2 * r + 30));
    screen::draw_macro(page, pen, " C" + num_text(15) + " R2 U1 L2");
    EXPECT_EQ(picture(page, 30, 42, 5, 4), ".....\n.FFF.\n.FFF.\n.....\n");
    // From (31,43), where the block drawing left the pen, F1 blacks (31,43) and (32,44), the two
    // pixels shown as '.' inside the block.
    screen::draw_macro(page, pen, " C0 F1 ");
    EXPECT_EQ(picture(page, 30, 42, 5, 4), ".....\n..FF.\n.F.F.\n.....\n");

    // The arrow pointer.
    Page arrow(20, 20, 15);
    pen = Pen{};
    screen::draw_macro(arrow, pen, "BM" + num_text(10) + "," + num_text(10));
    screen::draw_macro(arrow, pen, " C" + num_text(1) + " R5 BD1 L5 BU1 D5 L1 U5 F5 LR H3");
    EXPECT_EQ(picture(arrow, 9, 10, 7, 6),
              "1111111\n"
              "1111111\n"
              "111....\n"
              "11.1...\n"
              "11..1..\n"
              "11..11.\n");
    // Every colour-1 pixel of the arrow lies inside the 7 by 6 window checked above.
    EXPECT_EQ(count(arrow, 1), count(arrow, 1, 9, 10, 7, 6));
}

TEST(NumText, BlankBeforeNonNegativeMinusBeforeNegative) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{12, " 12"}, {0, " 0"}, {-3, "-3"}, {368, " 368"}, {-120, "-120"}};
    for (const auto& c : cases) EXPECT_EQ(num_text(c.value), c.text);
}

}  // namespace
