// The printed chart: file naming, page planning and the PDF's content read back with poppler.
#include "design/print/print_chart.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "design/print/print_colours.h"
#include "design/print/print_plan.h"
#include "screen/errors.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using design::Grid;
using test_support::pdf_page_count;
using test_support::pdf_pixel;
using test_support::pdf_text;

namespace {

// Every test starts from a grid cleared with empty(), so only the cells a test stores count as
// stitched. An empty grid's extents are empty, with width 0.
Grid empty_grid() {
    Grid g;
    g.empty();
    return g;
}

// Both corners are inclusive, and arguments are given column first. For example, fill(g, 1, 1, 4,
// 3, 1) stores 4 columns × 3 rows = 12 cells, which is the "12 blue" in the tally test.
void fill(Grid& g, int c1, int r1, int c2, int r2, std::uint8_t code) {
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) g.store(c, r, code);
}

// Each test gets its own temporary folder. path() builds file names inside it, so charts written
// by one test never meet another's.
class PrintChartTest : public ::testing::Test {
  protected:
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Lists only the names at the top level of the folder, without recursing. Tests compare this
    // set with the one file they expect, so any scratch file left beside the chart makes them
    // fail.
    std::set<std::string> folder_names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename());
        return names;
    }

    // dir_ is declared after temp_ because members are initialised in declaration order. Declaring
    // it first would copy temp_.path before temp_ exists.
    TempFolder temp_;  // removed with everything in it after the test
    fs::path dir_ = temp_.path;
};

// Legend rows read back from the text: a lower-case colour name, a count and the thread needed.
std::map<std::string, int> legend_rows(const std::string& text) {
    // Adds counts by name, so a colour listed on two lines is summed. Text lines that do not match
    // the row pattern, such as headings and totals, are ignored.
    std::map<std::string, int> rows;
    // The name must be at least two lower-case letters, possibly with spaces inside. For example,
    // "  light grey   60   0.6 m (1 skein)" matches and gives {"light grey", 60}. A line starting
    // with a capital, such as "Total stitches: 423", does not match.
    static const std::regex row(
        R"(^\s*([a-z][a-z ]*[a-z])\s+(\d+)\s+\d+\.\d m \(\d+ skeins?\)\s*$)");
    std::istringstream in(text);
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_match(line, m, row)) rows[m[1]] += std::stoi(m[2]);
    return rows;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Pixel tests: the page point of a spot inside cell (column, row) of the design, counted
// from 0 at its top-left stitched cell, with fx, fy the fraction of the cell across and down.
struct Spot {
    double x, y;
};
// Cell (0, 0) is the first stitched cell, not cloth column 1, because the layout starts at the
// design's extents. With col 2 and fx 0.5, x is left + 2.5 cells.
Spot cell_spot(const design::ChartLayout& l, int col, int row, double fx, double fy) {
    return {l.left + (col + fx) * l.cell, l.top + (row + fy) * l.cell};
}

// Pixels with any channel between 100 and 180 count as neither dark nor light. A grey pixel
// therefore fails both the inked and the uninked checks.
bool is_dark(test_support::Rgb c) {
    return c.r >= 0 && c.r < 100 && c.g < 100 && c.b < 100;
}
bool is_light(test_support::Rgb c) {
    return c.r > 180 && c.g > 180 && c.b > 180;
}

}  // namespace

// The cases show the rules: the extension is dropped, the name is upper-cased and surrounding
// spaces are trimmed. An empty or all-blank name falls back to PATTERN.PDF.
TEST(ChartFileName, NamedAfterThePattern) {
    const std::pair<const char*, const char*> cases[] = {
        {"FLOWER.PAT", "FLOWER.PDF"}, {"FLOWER", "FLOWER.PDF"}, {"", "PATTERN.PDF"},
        {"rose.pat", "ROSE.PDF"},     {"  IVY  ", "IVY.PDF"},   {"   ", "PATTERN.PDF"},
    };
    for (const auto& [name, file] : cases) EXPECT_EQ(design::chart_file_name(name), file) << name;
}

// Every type code must be a distinct upper-case letter with a non-empty name. 'L' must come first
// and 'C' must be offered somewhere in the list.
TEST(PrintTypes, StartWithTheLargeChartAndOfferAColourChart) {
    const auto& types = design::print_types();
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front().code, 'L');
    std::set<char> codes;
    for (const auto& t : types) {
        EXPECT_TRUE(codes.insert(t.code).second) << "duplicate " << t.code;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(t.code)));
        EXPECT_GT(std::string(t.name).size(), 0u);
    }
    EXPECT_TRUE(codes.count('C'));
}

// Extents are inclusive on both sides. Code 0 (black) counts as stitched, as shown by the store at
// (120, 5).
TEST(ChartExtents, BoundTheStitchedCells) {
    Grid g = empty_grid();
    EXPECT_TRUE(design::chart_extents(g).empty());
    EXPECT_EQ(design::chart_extents(g).width(), 0);

    g.store(200, 140, 3);
    auto e = design::chart_extents(g);
    EXPECT_EQ((std::array{e.left, e.right, e.top, e.bottom}), (std::array{200, 200, 140, 140}));

    g.store(17, 90, 99);  // a code without a colour counts as stitched
    g.store(120, 5, 0);
    e = design::chart_extents(g);
    // Width is 200 − 17 + 1 = 184 and height is 140 − 5 + 1 = 136.
    EXPECT_EQ((std::array{e.left, e.right, e.top, e.bottom}), (std::array{17, 200, 5, 140}));
    EXPECT_EQ(e.width(), 184);
    EXPECT_EQ(e.height(), 136);
}

// Codes 0 to 15 index thread; any other code is counted only in unknown.
TEST(StitchTally, CountsEachColourAndLumpsUnknownCodes) {
    Grid g = empty_grid();
    fill(g, 1, 1, 4, 3, 1);       // 12 blue
    fill(g, 10, 10, 10, 14, 15);  // 5 white
    g.store(50, 50, 0);           // 1 black
    // Each code goes to column 60 + code % 50, giving columns 76, 77, 79, 71, 109 and 65. The
    // columns are all distinct, so no store overwrites another and six unknowns remain. The total
    // is 12 + 5 + 1 + 6 = 24.
    for (std::uint8_t code : {16, 17, 19, 21, 99, 255}) g.store(60 + code % 50, 60, code);
    const auto t = design::tally_stitches(g);
    EXPECT_EQ(t.thread[1], 12);
    EXPECT_EQ(t.thread[15], 5);
    EXPECT_EQ(t.thread[0], 1);
    EXPECT_EQ(t.unknown, 6);
    EXPECT_EQ(t.total, 24);
}

TEST(PlanTiles, CoverEveryCellWithOverlappingPages) {
    struct Case {
        int w, h, page_cols, page_rows, overlap, expected;
    };
    // With 47-column pages and overlap 3, each new tile starts 44 columns after the last one.
    // Widths 91 and 92 trace as follows. Tiles at 0 and 44 cover columns 0 to 90, so 91 fits in
    // two tiles and 92 needs a third. For 200 × 140, tiles start across at 0, 44, 88, 132 and 176,
    // and down at 0, 66 and 132, giving 5 × 3 = 15.
    const Case cases[] = {
        {1, 1, 47, 69, 3, 1},   {47, 69, 47, 69, 3, 1},    {48, 69, 47, 69, 3, 2},
        {47, 70, 47, 69, 3, 2}, {200, 140, 47, 69, 3, 15}, {91, 10, 47, 69, 3, 2},
        {92, 10, 47, 69, 3, 3}, {30, 30, 10, 10, 0, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.w << " x " << k.h);
        const auto tiles = design::plan_tiles(k.w, k.h, k.page_cols, k.page_rows, k.overlap);
        EXPECT_EQ(int(tiles.size()), k.expected);
        // Counts how many tiles include each cell, stored row-major at r * w + c. A count of zero
        // means a gap.
        std::vector<int> covered(std::size_t(k.w * k.h), 0);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const auto& t = tiles[i];
            EXPECT_GE(t.col, 0);
            EXPECT_GE(t.row, 0);
            EXPECT_LE(t.cols, k.page_cols);
            EXPECT_LE(t.rows, k.page_rows);
            EXPECT_LE(t.col + t.cols, k.w);
            EXPECT_LE(t.row + t.rows, k.h);
            for (int r = t.row; r < t.row + t.rows; ++r)
                for (int c = t.col; c < t.col + t.cols; ++c) ++covered[std::size_t(r * k.w + c)];
            // The next tile across starts `overlap` cells before this one ends.
            if (i + 1 < tiles.size() && tiles[i + 1].row == t.row) {
                EXPECT_EQ(tiles[i + 1].col, t.col + t.cols - k.overlap);
            }
        }
        for (int n : covered) ASSERT_GE(n, 1);
    }
}

TEST(FinishedSize, IsTheStitchCountOverFourteen) {
    const auto s = design::finished_size(14, 35);
    EXPECT_DOUBLE_EQ(s.width_in, 1.0);
    EXPECT_DOUBLE_EQ(s.height_in, 2.5);
    EXPECT_DOUBLE_EQ(s.width_cm, 2.54);
    EXPECT_DOUBLE_EQ(s.height_cm, 6.35);
}

// The stitched span is columns 30 to 70 (41 wide) and rows 20 to 40 (21 tall). The total is 300 +
// 60 + 60 + 1 + 2 = 423. The finished size is 41 / 14 ≈ 2.93 in and 21 / 14 = 1.50 in, which is
// 7.4 × 3.8 cm.
TEST_F(PrintChartTest, LegendCountsMatchTheDesignInEveryPrintType) {
    Grid g = empty_grid();
    fill(g, 30, 20, 59, 29, 1);   // 300 blue
    fill(g, 30, 30, 44, 33, 7);   // 60 light grey
    fill(g, 45, 30, 59, 33, 13);  // 60 light magenta
    g.store(31, 40, 15);          // 1 white, bottom row 40
    // The two different unknown codes, 99 and 18, must appear together in a single "unknown"
    // legend row.
    g.store(70, 25, 99);          // 2 unknown, right column 70
    g.store(70, 26, 18);
    for (const auto& type : design::print_types()) {
        SCOPED_TRACE(type.code);
        // The same file name is written for each type, so every pass replaces the previous pass's
        // chart.
        const std::string file = path("FLOWER.PDF");
        ASSERT_EQ(design::write_chart_pdf(file, g, "FLOWER.PAT", type.code), 0);
        const std::string text = pdf_text(file, 1, 1);
        const std::map<std::string, int> expected = {
            {"blue", 300}, {"light grey", 60}, {"light magenta", 60}, {"white", 1}, {"unknown", 2}};
        EXPECT_EQ(legend_rows(text), expected) << text;
        EXPECT_TRUE(contains(text, "Total stitches: 423")) << text;
        EXPECT_TRUE(contains(text, "Design size: 41 x 21 stitches")) << text;
        EXPECT_TRUE(
            contains(text, "Finished size on 14-count cloth: 2.93 x 1.50 in (7.4 x 3.8 cm)"))
            << text;
        EXPECT_TRUE(contains(text, "FLOWER")) << text;
        EXPECT_TRUE(contains(text, type.name)) << text;
    }
}

TEST_F(PrintChartTest, PagesOfALargeDesignCoverEveryCell) {
    Grid g = empty_grid();
    // Stitches at (1, 1) and (200, 140) stretch the extents over the whole 200 × 140 cloth,
    // however little is stitched between them.
    g.store(1, 1, 4);
    g.store(200, 140, 4);
    fill(g, 90, 60, 110, 80, 2);
    const std::string file = path("BIG.PDF");
    ASSERT_EQ(design::write_chart_pdf(file, g, "BIG", 'L'), 0);

    const auto layout = design::chart_layout('L', g);
    const auto tiles =
        design::plan_tiles(200, 140, layout.page_cols, layout.page_rows, design::kTileOverlap);
    ASSERT_GT(tiles.size(), 1u);
    const int pages = pdf_page_count(file);
    // The pages before the first chart page are followed by exactly one page per planned tile.
    EXPECT_EQ(pages, layout.first_chart_page - 1 + int(tiles.size()));

    // Each chart page names the columns and rows it shows; together they cover the design.
    std::vector<int> covered(200 * 140, 0);
    static const std::regex span(R"(Columns (\d+)-(\d+), rows (\d+)-(\d+))");
    for (int page = layout.first_chart_page; page <= pages; ++page) {
        const std::string text = pdf_text(file, page, page);
        EXPECT_TRUE(
            contains(text, "Page " + std::to_string(page) + " of " + std::to_string(pages)));
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, span)) << text;
        const int c1 = std::stoi(m[1]), c2 = std::stoi(m[2]);
        const int r1 = std::stoi(m[3]), r2 = std::stoi(m[4]);
        EXPECT_LE(c2 - c1 + 1, layout.page_cols);
        EXPECT_LE(r2 - r1 + 1, layout.page_rows);
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c) ++covered[std::size_t((r - 1) * 200 + c - 1)];
    }
    EXPECT_EQ(std::count(covered.begin(), covered.end(), 0), 0);
    // Neighbouring pages overlap.
    EXPECT_GT(std::count_if(covered.begin(), covered.end(), [](int n) { return n > 1; }), 0);

    // The first page maps the chart pages: every chart page number appears on it.
    const std::string map = pdf_text(file, 1, 1);
    EXPECT_TRUE(contains(map, "Page map"));
    // The number must be bounded by whitespace or the ends of the text. This stops page 1 from
    // being found inside "12".
    for (int page = layout.first_chart_page; page <= pages; ++page)
        EXPECT_TRUE(
            std::regex_search(map, std::regex("(^|\\s)" + std::to_string(page) + "(\\s|$)")))
            << page;
}

TEST_F(PrintChartTest, AxesAreNumberedEveryTenCells) {
    Grid g = empty_grid();
    // Axis labels are expected only at tens inside the span of columns 5 to 39 and rows 7 to 31.
    // Across, 10, 20 and 30 appear on one line; down, each row label stands on its own line. 40
    // lies past both ends, so it must not appear.
    fill(g, 5, 7, 39, 31, 6);  // 35 x 25 cells
    const std::string file = path("AXES.PDF");
    ASSERT_EQ(design::write_chart_pdf(file, g, "AXES", 'L'), 0);
    const auto layout = design::chart_layout('L', g);
    const std::string text = pdf_text(file, layout.first_chart_page, layout.first_chart_page);
    EXPECT_TRUE(std::regex_search(text, std::regex(R"((^|\n)\s*10\s+20\s+30\s*\n)"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\n\s*10\s*\n)"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\n\s*20\s*\n)"))) << text;
    EXPECT_FALSE(contains(text, "40")) << text;
}

TEST_F(PrintChartTest, ColourChartTintsCellsWithTheirThreadColour) {
    const std::uint8_t codes[] = {0, 1, 4, 6, 8, 10, 12, 14};
    Grid g = empty_grid();
    // Colours go in every other column of row 21. Chart cell i * 2 therefore holds codes[i], with
    // an empty cell between each pair.
    for (std::size_t i = 0; i < std::size(codes); ++i) g.store(11 + int(i) * 2, 21, codes[i]);
    for (char type : {'C', 'S', 'L'}) {
        SCOPED_TRACE(type);
        const std::string file = path("TINT.PDF");
        ASSERT_EQ(design::write_chart_pdf(file, g, "TINT", type), 0);
        const auto layout = design::chart_layout(type, g);
        for (std::size_t i = 0; i < std::size(codes); ++i) {
            const auto& colour = design::kThreadColours[codes[i]];
            SCOPED_TRACE(colour.name);
            // A spot near the cell's corner: inside the cell, clear of lines and symbol.
            const Spot at = cell_spot(layout, int(i) * 2, 0, 0.08, 0.08);
            const auto px = pdf_pixel(file, layout.first_chart_page, at.x, at.y);
            // The large chart leaves cell backgrounds white. The colour and small charts must tint
            // each cell within 2 of the thread's table colour.
            if (type == 'L') {
                EXPECT_TRUE(px.r == 255 && px.g == 255 && px.b == 255);
            } else {
                EXPECT_NEAR(px.r, colour.r, 2);
                EXPECT_NEAR(px.g, colour.g, 2);
                EXPECT_NEAR(px.b, colour.b, 2);
            }
        }
    }
}

TEST_F(PrintChartTest, SymbolChartDrawsEachColoursSymbol) {
    // The middle of the cell is inked by some symbols only.
    const std::map<int, bool> middle_inked = {
        {0, true},  {1, false},  {2, true},  {3, true},   {4, true},   {5, false},
        {6, true},  {7, false},  {8, true},  {9, false},  {10, true},  {11, true},
        {12, true}, {13, false}, {14, true}, {15, false}, {20, false},
    };
    Grid g = empty_grid();
    int col = 0;
    // Cells go in key order (0 to 15, then 20) across columns 10 to 26. A blue stitch follows at
    // column 27.
    for (const auto& [code, inked] : middle_inked) g.store(10 + col++, 10, std::uint8_t(code));
    g.store(10 + col, 10, 1);  // the empty cell 20 lies inside the design
    const std::string file = path("SYMBOLS.PDF");
    ASSERT_EQ(design::write_chart_pdf(file, g, "SYMBOLS", 'L'), 0);
    const auto layout = design::chart_layout('L', g);
    // col restarts so that chart cell k is cloth column 10 + k. The extents start at column 10
    // because only row 10 is stitched.
    col = 0;
    for (const auto& [code, inked] : middle_inked) {
        SCOPED_TRACE(code);
        const Spot at = cell_spot(layout, col++, 0, 0.5, 0.5);
        const auto px = pdf_pixel(file, layout.first_chart_page, at.x, at.y);
        EXPECT_TRUE(inked ? is_dark(px) : is_light(px)) << px.r << "," << px.g << "," << px.b;
    }
}

TEST_F(PrintChartTest, UnknownCodesAreShadedWithoutSymbol) {
    Grid g = empty_grid();
    g.store(40, 40, 77);
    g.store(41, 40, 16);
    const std::string file = path("ODD.PDF");
    ASSERT_EQ(design::write_chart_pdf(file, g, "ODD", 'L'), 0);
    // Codes 77 and 16 both have no colour, so the legend holds a single "unknown" row of 2.
    EXPECT_EQ(legend_rows(pdf_text(file, 1, 1)), (std::map<std::string, int>{{"unknown", 2}}));
    const auto layout = design::chart_layout('L', g);
    for (int col : {0, 1})
        for (double f : {0.15, 0.5}) {
            // Both a spot near the corner and the exact middle must show the same neutral grey.
            // This means unknown cells get shading but no symbol ink anywhere.
            const Spot at = cell_spot(layout, col, 0, f, f);
            const auto px = pdf_pixel(file, layout.first_chart_page, at.x, at.y);
            EXPECT_NEAR(px.r, design::kUnknownColour.r, 2);
            EXPECT_EQ(px.r, px.g);
            EXPECT_EQ(px.g, px.b);
        }
}

TEST_F(PrintChartTest, BoldLinesEveryTenCellsAndCentreMarks) {
    Grid g = empty_grid();
    fill(g, 1, 1, 20, 14, 14);  // 20 x 14: centre on the line after column 10, in row 8
    const std::string file = path("RULE.PDF");
    ASSERT_EQ(design::write_chart_pdf(file, g, "RULE", 'L'), 0);
    const auto l = design::chart_layout('L', g);
    const int page = l.first_chart_page;
    auto pixel = [&](double x, double y) { return pdf_pixel(file, page, x, y); };
    // 3.3 cells down lies inside the fourth row, clear of any horizontal rule.
    const double mid_row = l.top + 3.3 * l.cell;
    // The line between columns 10 and 11 is bold; the one between 5 and 6 is thin and grey.
    EXPECT_LT(pixel(l.left + 10 * l.cell, mid_row).r, 30);
    const auto thin = pixel(l.left + 5 * l.cell, mid_row);
    // Thin rules must be darker than white but much lighter than the bold rule's red channel,
    // which is below 30.
    EXPECT_GT(thin.r, 60);
    EXPECT_LT(thin.r, 250);
    // Centre marks just outside the top and left edges, none a few cells away.
    EXPECT_TRUE(is_dark(pixel(l.left + 10 * l.cell, l.top - 2)));
    EXPECT_TRUE(is_light(pixel(l.left + 6 * l.cell, l.top - 2)));
    EXPECT_TRUE(is_dark(pixel(l.left - 2, l.top + 7 * l.cell)));
    EXPECT_TRUE(is_light(pixel(l.left - 2, l.top + 3.5 * l.cell)));
    EXPECT_TRUE(is_dark(pixel(l.left + 10 * l.cell, l.top + 14 * l.cell + 2)));
    EXPECT_TRUE(is_dark(pixel(l.left + 20 * l.cell + 2, l.top + 7 * l.cell)));
}

TEST_F(PrintChartTest, EmptyDesignGivesAnEmptyLegendAndANote) {
    for (const auto& type : design::print_types()) {
        SCOPED_TRACE(type.code);
        const std::string file = path("PATTERN.PDF");
        // With no pattern name, the chart is titled PATTERN. Every print type must still produce a
        // single page.
        ASSERT_EQ(design::write_chart_pdf(file, empty_grid(), "", type.code), 0);
        EXPECT_EQ(pdf_page_count(file), 1);
        const std::string text = pdf_text(file);
        EXPECT_TRUE(legend_rows(text).empty()) << text;
        EXPECT_TRUE(contains(text, "PATTERN")) << text;
        EXPECT_TRUE(contains(text, "Total stitches: 0")) << text;
        EXPECT_TRUE(contains(text, "Nothing is stitched in this pattern.")) << text;
    }
}

TEST_F(PrintChartTest, OneSmallOverviewPageHoldsTheWholeGrid) {
    Grid g = empty_grid();
    g.store(1, 1, 9);
    // Corner stitches force the whole 200 × 140 cloth onto the one small page. The grid's right
    // edge must stay within kPageWidth.
    g.store(200, 140, 9);
    const std::string file = path("ALL.PDF");
    ASSERT_EQ(design::write_chart_pdf(file, g, "ALL", 'S'), 0);
    EXPECT_EQ(pdf_page_count(file), 1);
    const std::string text = pdf_text(file);
    EXPECT_TRUE(contains(text, "Columns 1-200, rows 1-140")) << text;
    EXPECT_EQ(legend_rows(text), (std::map<std::string, int>{{"light blue", 2}})) << text;
    const auto l = design::chart_layout('S', g);
    EXPECT_LE(l.left + 200 * l.cell, design::kPageWidth);
    for (auto [c, r] : {std::pair{0, 0}, std::pair{199, 139}}) {
        const Spot at = cell_spot(l, c, r, 0.5, 0.5);
        // Both corner cells must show code 9's light blue at their centres. They are read with the
        // extra 600 argument, which other calls leave out.
        const auto px = pdf_pixel(file, 1, at.x, at.y, 600);
        EXPECT_NEAR(px.b, 0xFF, 2);
        EXPECT_NEAR(px.r, 0x55, 2);
    }
}

TEST_F(PrintChartTest, ReplacesAnOldChartAndLeavesNoScratchFiles) {
    const std::string file = path("ROSE.PDF");
    // A plain-text file stands where the chart will go. After the write it must be a one-page PDF,
    // with nothing else left in the folder.
    std::ofstream(file) << "old chart";
    Grid g = empty_grid();
    g.store(5, 5, 2);
    ASSERT_EQ(design::write_chart_pdf(file, g, "ROSE", 'C'), 0);
    EXPECT_EQ(pdf_page_count(file), 1);
    EXPECT_EQ(folder_names(), std::set<std::string>{"ROSE.PDF"});
}

TEST_F(PrintChartTest, FailuresReportAnErrorAndLeaveNoPartialFile) {
    Grid g = empty_grid();
    g.store(5, 5, 2);
    // A folder that does not exist.
    EXPECT_NE(design::write_chart_pdf(path("NOWHERE/ROSE.PDF"), g, "ROSE", 'L'), 0);
    EXPECT_FALSE(fs::exists(path("NOWHERE")));
    // A target that cannot be replaced by a file.
    fs::create_directory(path("ROSE.PDF"));
    EXPECT_NE(design::write_chart_pdf(path("ROSE.PDF"), g, "ROSE", 'L'), 0);
    EXPECT_TRUE(fs::is_directory(path("ROSE.PDF")));
    EXPECT_EQ(folder_names(), std::set<std::string>{"ROSE.PDF"});
    // A print type that does not exist.
    EXPECT_EQ(design::write_chart_pdf(path("IVY.PDF"), g, "IVY", 'Q'), screen::err::kIllegalCall);
    EXPECT_FALSE(fs::exists(path("IVY.PDF")));
}

TEST_F(PrintChartTest, AFailedWriteKeepsTheOldChart) {
    const std::string file = path("ROSE.PDF");
    std::ofstream(file) << "old chart";
    Grid g = empty_grid();
    // A 100 × 100 block makes a chart far larger than the 2000-byte limit set in the child.
    fill(g, 1, 1, 100, 100, 4);
    // A child process whose files may not grow past 2000 bytes: the chart cannot be written.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ kills a process that writes past RLIMIT_FSIZE. Ignoring it makes the
        // write fail with an error instead, so write_chart_pdf returns its error code.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{2000, 2000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(design::write_chart_pdf(file, g, "ROSE", 'L'));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // After the failure, the old contents must still be there, and no scratch file may remain
    // beside them.
    EXPECT_EQ(WEXITSTATUS(status), screen::err::kDeviceIo);
    std::ifstream in(file);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "old chart");
    EXPECT_EQ(folder_names(), std::set<std::string>{"ROSE.PDF"});
}
