// Text output: character cells on every mode, wrapping, scrolling, colours, the text screen
// and the fonts.
#include <gtest/gtest.h>

#include <string>

#include "screen/display.h"
#include "screen/font.h"
#include "screen/primitives.h"
#include "tests/screen/page_picture.h"

namespace {

using screen::Adapter;
using screen::Display;
using screen::ModeId;
using screen::Page;
using screen_test::count;

// Pixels of the text cell (row, col) that differ from the glyph drawn whole: lit pixels in
// colour `lit`, all others colour 0.
int cell_mismatches(const Page& page, const screen::ModeInfo& m, int row, int col, unsigned char ch,
                    int lit) {
    // The 8x14 font serves 14-pixel cells and the 8x8 font all others. Cell (row, col) is 1-based,
    // with its top-left pixel at ((col-1)*cell_w, (row-1)*cell_h), and pixels off the page are
    // skipped.
    const screen::Font& font = m.cell_h == 14 ? screen::font_8x14() : screen::font_8x8();
    int bad = 0;
    for (int r = 0; r < m.cell_h; ++r)
        for (int c = 0; c < m.cell_w; ++c) {
            const int x = (col - 1) * m.cell_w + c;
            const int y = (row - 1) * m.cell_h + r;
            if (!page.inside(x, y)) continue;
            const int want = font.lit(ch, c, r) ? lit : 0;
            if (page.at(x, y) != want) ++bad;
        }
    return bad;
}

Display in_mode(ModeId mode) {
    // Hercules mode is selected on a Hercules adapter and every other mode on VGA; select_graphics
    // returns 0 when the mode is set.
    const Adapter adapter = mode == ModeId::Hercules ? Adapter::Hercules : Adapter::Vga;
    Display display(adapter);
    if (mode == ModeId::Text)
        display.select_text();
    else
        EXPECT_EQ(display.select_graphics(mode, 0, 0), 0);
    return display;
}

TEST(Print, DrawsWholeCellsAtTheTextPositionInEveryMode) {
    const struct {
        ModeId mode;
        int lit;  // the default text colour as stored
    } cases[] = {{ModeId::Ega, 15},
                 {ModeId::Cga, 1},
                 {ModeId::CgaFour, 3},
                 {ModeId::Hercules, 1},
                 {ModeId::Text, 7}};
    for (const auto& c : cases) {
        Display display = in_mode(c.mode);
        const screen::ModeInfo& m = display.info();
        // Everything lit first, so the unlit pixels of the cells must be drawn too.
        screen::fill_box(display.active_page(), 0, 0, m.width - 1, m.height - 1, 1);
        display.locate(3, 5);
        display.print("A ");
        EXPECT_EQ(cell_mismatches(display.active_page(), m, 3, 5, 'A', c.lit), 0) << int(c.mode);
        // The blank lands in column 6, whose cell starts at x = (6-1)*cell_w, and every one of its
        // pixels must become 0.
        EXPECT_EQ(count(display.active_page(), 0, (5 - 1 + 1) * m.cell_w, 2 * m.cell_h, m.cell_w,
                        m.cell_h),
                  m.cell_w * m.cell_h)
            << "the blank erases its cell, mode " << int(c.mode);
        EXPECT_EQ(display.row(), 3);
        // Two characters printed from column 5 leave the cursor at column 7.
        EXPECT_EQ(display.column(), 7);
        // Outside the two cells every pixel is still lit.
        const Page& page = display.active_page();
        // In modes whose text colour is stored as 1, glyph pixels are also 1, so the lit pixels
        // inside the two cells are subtracted before comparing with the area outside them.
        const int cells_lit = count(page, 1, 4 * m.cell_w, 2 * m.cell_h, 2 * m.cell_w, m.cell_h);
        EXPECT_EQ(count(page, 1) - cells_lit, m.width * m.height - 2 * m.cell_w * m.cell_h)
            << int(c.mode);
    }
}

TEST(Print, HerculesCellsLeaveTheNinthColumnUnlit) {
    Display display = in_mode(ModeId::Hercules);
    screen::fill_box(display.active_page(), 0, 0, 719, 347, 1);
    display.locate(1, 1);
    // 0xDB is the full-block glyph. The 720-pixel width gives 80 cells of 9 pixels, and only 8 of
    // those 9 columns hold glyph pixels.
    display.print("\xDB\xDB");  // full blocks
    const Page& page = display.active_page();
    for (int y = 0; y < 14; ++y) {
        EXPECT_EQ(page.at(8, y), 0) << y;
        EXPECT_EQ(page.at(17, y), 0) << y;
    }
    // Both cells must have the same lit count, and more than 80 of the 112 pixels must be lit, so
    // a blank glyph cannot pass.
    EXPECT_EQ(count(page, 1, 0, 0, 8, 14), count(page, 1, 9, 0, 8, 14));
    EXPECT_GT(count(page, 1, 0, 0, 8, 14), 8 * 10);
}

TEST(Print, ColoursAboveTheModesHighestDrawAsTheHighest) {
    const struct {
        ModeId mode;
        int colour, stored;
    } cases[] = {{ModeId::Ega, 16, 15},     {ModeId::Ega, 18, 15},    {ModeId::Ega, 20, 15},
                 {ModeId::Ega, 4, 4},       {ModeId::Cga, 16, 1},     {ModeId::Cga, 20, 1},
                 {ModeId::Hercules, 18, 1}, {ModeId::Hercules, 20, 1}};
    for (const auto& c : cases) {
        Display display = in_mode(c.mode);
        // A foreground above the mode's highest colour is stored as that highest colour, e.g. 16
        // on the two-colour Cga mode stores 1.
        display.set_colour(c.colour, 0);
        display.print("\xDB");
        const screen::ModeInfo& m = display.info();
        EXPECT_EQ(cell_mismatches(display.active_page(), m, 1, 1, 0xDB, c.stored), 0)
            << int(c.mode) << " " << c.colour;
        EXPECT_GT(count(display.active_page(), c.stored), 0);
    }
}

TEST(Print, WrapsPastTheLastColumnAndPrintLineEndsTheLine) {
    const struct {
        ModeId mode;
        int columns;
    } cases[] = {{ModeId::Ega, 80}, {ModeId::CgaFour, 40}, {ModeId::Hercules, 80}};
    for (const auto& c : cases) {
        Display display = in_mode(c.mode);
        const screen::ModeInfo& m = display.info();
        const int lit = m.max_colour;
        // lit is max_colour because that is how the default text colour is stored in these modes.
        display.locate(1, c.columns - 1);
        display.print("ABC");
        EXPECT_EQ(cell_mismatches(display.active_page(), m, 1, c.columns - 1, 'A', lit), 0);
        EXPECT_EQ(cell_mismatches(display.active_page(), m, 1, c.columns, 'B', lit), 0);
        EXPECT_EQ(cell_mismatches(display.active_page(), m, 2, 1, 'C', lit), 0);
        // A is printed in column columns-1 and B in the last column, then C wraps to row 2, column
        // 1, leaving the cursor at row 2, column 2.
        EXPECT_EQ(display.row(), 2);
        EXPECT_EQ(display.column(), 2);
        // print_line writes D at the cursor and then moves to column 1 of the next row.
        display.print_line("D");
        EXPECT_EQ(display.row(), 3);
        EXPECT_EQ(display.column(), 1);
        EXPECT_EQ(cell_mismatches(display.active_page(), m, 2, 2, 'D', lit), 0);
    }
}

TEST(Print, TheLastCellOfTheScreenDoesNotScroll) {
    Display display = in_mode(ModeId::Ega);
    display.print("T");
    display.locate(25, 80);
    // Filling the very last cell leaves the cursor there without scrolling, so the 'T' on row 1
    // stays in place.
    display.print("Z");
    const screen::ModeInfo& m = display.info();
    EXPECT_EQ(cell_mismatches(display.active_page(), m, 1, 1, 'T', 15), 0);
    EXPECT_EQ(cell_mismatches(display.active_page(), m, 25, 80, 'Z', 15), 0);
}

TEST(Print, ScrollsTheActivePageUpOneTextRowPastTheLastRow) {
    for (ModeId mode : {ModeId::Ega, ModeId::Cga, ModeId::CgaFour}) {
        Display display = in_mode(mode);
        const screen::ModeInfo& m = display.info();
        const int lit = m.max_colour;
        display.print("1");
        display.locate(2, 1);
        display.print("2");
        display.locate(25, m.columns - 1);
        // Z needs a row past 25, so the page scrolls up one text row: '2' moves to row 1 (the '1'
        // is lost), X and Y move to row 24 and Z is drawn at row 25, column 1.
        display.print("XYZ");  // Z wraps past the last row
        EXPECT_EQ(cell_mismatches(display.active_page(), m, 1, 1, '2', lit), 0) << int(mode);
        EXPECT_EQ(cell_mismatches(display.active_page(), m, 24, m.columns - 1, 'X', lit), 0);
        EXPECT_EQ(cell_mismatches(display.active_page(), m, 24, m.columns, 'Y', lit), 0);
        EXPECT_EQ(cell_mismatches(display.active_page(), m, 25, 1, 'Z', lit), 0);
        // The rest of the new bottom row, from column 2 on, must hold no lit pixels.
        EXPECT_EQ(count(display.active_page(), lit, m.cell_w, 24 * m.cell_h, m.width - m.cell_w,
                        m.cell_h),
                  0)
            << "the new bottom row is blank";
        EXPECT_EQ(display.row(), 25);
        EXPECT_EQ(display.column(), 2);

        // An empty print_line on row 25 scrolls again, moving Z up to row 24.
        display.print_line("");
        EXPECT_EQ(cell_mismatches(display.active_page(), m, 24, 1, 'Z', lit), 0);
        EXPECT_EQ(display.row(), 25);
        EXPECT_EQ(display.column(), 1);
    }
}

TEST(Print, HerculesScrollBlanksTheCutOffBottomRow) {
    Display display = in_mode(ModeId::Hercules);
    // 348 pixel rows hold 24 full text rows of 14 (336), so row 25 is cut off at y = 347.
    screen::fill_box(display.active_page(), 0, 0, 719, 347, 1);
    display.locate(25, 1);
    display.print_line("");
    const Page& page = display.active_page();
    // The scroll moves pixels up by 14 and blanks the last 14 pixel rows, y = 334 to 347, not only
    // the 12 visible rows of text row 25.
    EXPECT_EQ(count(page, 1, 0, 0, 720, 334), 720 * 334);
    EXPECT_EQ(count(page, 0, 0, 334, 720, 14), 720 * 14);
}

TEST(Print, ScrollingMovesOnlyTheActivePage) {
    Display display = in_mode(ModeId::Ega);
    // Page 1 is made active and filled with colour 2, then page 0 is made active again before
    // printing.
    ASSERT_EQ(display.select_graphics(ModeId::Ega, 1, 0), 0);
    screen::fill_box(display.active_page(), 0, 0, 639, 349, 2);
    ASSERT_EQ(display.select_graphics(ModeId::Ega, 0, 0), 0);
    display.locate(25, 1);
    display.print_line("x");
    // The scroll on page 0 must leave every pixel of page 1 as it was.
    EXPECT_EQ(count(display.page(1), 2), 640 * 350);
}

TEST(TextMode, PrintFillsTheTextScreenWithWrappingAndScrolling) {
    Display display;
    display.print_line("Error: No Compatible Graphics Adaptor Active");
    EXPECT_EQ(display.text().dump(), "Error: No Compatible Graphics Adaptor Active\n");
    display.locate(3, 5);
    display.print("x  ");
    // dump drops trailing blanks, so "x  " shows as just "x", with an empty line for the untouched
    // row 2.
    EXPECT_EQ(display.text().dump(), "Error: No Compatible Graphics Adaptor Active\n\n    x\n");
    EXPECT_EQ(display.text().at(3, 5), 'x');
    // Text mode is also drawn on page 0, in colour 7.
    EXPECT_EQ(cell_mismatches(display.page(0), display.info(), 3, 5, 'x', 7), 0)
        << "text mode is also drawn on its page";

    display.locate(4, 79);
    display.print("abc");
    EXPECT_EQ(display.text().at(4, 79), 'a');
    EXPECT_EQ(display.text().at(4, 80), 'b');
    EXPECT_EQ(display.text().at(5, 1), 'c');

    // select_text empties the text screen.
    display.select_text();
    EXPECT_EQ(display.text().dump(), "");
    std::string expected;
    // With 25 rows, printing L26 needs two scrolls, so L1 and L2 are lost, L3 to L26 fill rows
    // 1-24 and the empty row 25 is left out of the dump.
    for (int k = 1; k <= 26; ++k) {
        display.print_line("L" + std::to_string(k));
        if (k >= 3) expected += "L" + std::to_string(k) + "\n";
    }
    EXPECT_EQ(display.text().dump(), expected);
    EXPECT_EQ(display.row(), 25);
    display.clear();
    EXPECT_EQ(display.text().dump(), "");
    // clear empties both the text screen and its 640 x 350 page.
    EXPECT_EQ(count(display.page(0), 0), 640 * 350);
}

TEST(TextScreen, DumpDropsTrailingBlanksAndTrailingEmptyRows) {
    const struct {
        std::vector<std::pair<int, std::string>> rows;  // row number, text at column 1
        std::string dump;
    } cases[] = {
        {{}, ""},
        {{{1, "A   "}}, "A\n"},
        {{{1, "A"}, {3, "  B "}}, "A\n\n  B\n"},
        {{{25, "end"}}, "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\nend\n"},
        {{{2, std::string(79, '-') + " "}}, "\n" + std::string(79, '-') + "\n"},
        {{{1, std::string(80, '=')}}, std::string(80, '=') + "\n"},
    };
    for (const auto& c : cases) {
        screen::TextScreen screen;
        for (const auto& [row, text] : c.rows)
            for (std::size_t i = 0; i < text.size(); ++i)
                screen.cells[std::size_t((row - 1) * 80) + i] = text[i];
        EXPECT_EQ(screen.dump(), c.dump);
    }
}

// The row (or column) where a glyph is widest (or tallest).
int widest_row(const screen::Font& f, unsigned char ch) {
    // The strict '>' keeps the first of any tied rows.
    int best = -1, best_n = -1;
    for (int r = 0; r < f.height; ++r) {
        int n = 0;
        for (int c = 0; c < 8; ++c) n += f.lit(ch, c, r);
        if (n > best_n) best = r, best_n = n;
    }
    return best;
}
int tallest_column(const screen::Font& f, unsigned char ch) {
    int best = -1, best_n = -1;
    for (int c = 0; c < 8; ++c) {
        int n = 0;
        for (int r = 0; r < f.height; ++r) n += f.lit(ch, c, r);
        if (n > best_n) best = c, best_n = n;
    }
    return best;
}

// Runs the same checks on both fonts: space and character 0 are blank, every printable ASCII code
// from 33 to 126 lights some pixel, and 219 lights the whole 8 x height cell.
TEST(Font, CodePage437LayoutWithArrowsAndPrintableAscii) {
    for (const screen::Font* f : {&screen::font_8x14(), &screen::font_8x8()}) {
        EXPECT_EQ(f->width, 8);
        auto lit_pixels = [&](unsigned char ch) {
            int n = 0;
            for (int r = 0; r < f->height; ++r)
                for (int c = 0; c < 8; ++c) n += f->lit(ch, c, r);
            return n;
        };
        EXPECT_EQ(lit_pixels(' '), 0);
        EXPECT_EQ(lit_pixels(0), 0);
        for (int ch = 33; ch <= 126; ++ch) EXPECT_GT(lit_pixels(std::uint8_t(ch)), 0) << ch;
        EXPECT_EQ(lit_pixels(219), 8 * f->height) << "full block";
        // 24 up, 25 down, 26 right, 27 left: the arrow heads are where the glyph is widest.
        EXPECT_LT(widest_row(*f, 24), widest_row(*f, 25));
        EXPECT_LT(tallest_column(*f, 27), tallest_column(*f, 26));
        EXPECT_GT(lit_pixels(24), 0);
        EXPECT_GT(lit_pixels(27), 0);
        // Distinct glyphs for letters that differ.
        EXPECT_NE(lit_pixels('I'), lit_pixels('W'));
    }
    EXPECT_EQ(screen::font_8x14().height, 14);
    EXPECT_EQ(screen::font_8x8().height, 8);
}

}  // namespace
