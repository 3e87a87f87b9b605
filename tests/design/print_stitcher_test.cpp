// The chart as a stitcher uses it: symbols large and distinct at the printed size, few pages,
// axis numbers in the screen's coordinates, dated headers, the thread estimate, the overlap
// strips named, the question before an old chart is replaced, and THREADS.TXT.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "design/print/print_chart.h"
#include "design/print/print_command.h"
#include "design/print/print_plan.h"
#include "design/stitch.h"
#include "tests/design/support/message_shot.h"
#include "tests/design/support/patfile_helpers.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"
#include "tests/support/pdf_tools.h"

namespace {

namespace fs = std::filesystem;
using design::Grid;
using test_support::pdf_page_count;
using test_support::pdf_text;

Grid empty_grid() {
    Grid g;
    g.empty();
    return g;
}

void fill(Grid& g, int c1, int r1, int c2, int r2, std::uint8_t code) {
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) g.store(c, r, code);
}

struct Folder {
    std::string file(const std::string& name) const { return (path / name).string(); }
    TempFolder temp;  // removed with everything in it after the test
    fs::path path = temp.path;
};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The inked pixels of one cell of a chart page (inset by a pixel to leave the ruling out).
struct Mask {
    int side = 0;
    std::vector<bool> ink;
    int count() const { return int(std::count(ink.begin(), ink.end(), true)); }
};
Mask cell_mask(const std::string& pdf, int page, double x, double y, double s, int dpi) {
    const auto region = test_support::pdf_region(pdf, page, x, y, s, s, dpi);
    Mask m;
    m.side = std::min(region.width, region.height);
    m.ink.assign(std::size_t(m.side * m.side), false);
    for (int py = 1; py + 1 < m.side; ++py)
        for (int px = 1; px + 1 < m.side; ++px) {
            const auto c = region.at(px, py);
            m.ink[std::size_t(py * m.side + px)] = c.r < 80 && c.g < 80 && c.b < 80;
        }
    return m;
}

TEST(StitcherChart, SymbolsFillMostOfTheCellAndNoTwoLookAlike) {
    struct Case {
        const char* what;
        bool spread;  // stitches in the far corners force the smallest cell
        int dpi;
    };
    for (const Case tc : {Case{"a small motif", false, 600}, Case{"the whole cloth", true, 300}}) {
        SCOPED_TRACE(tc.what);
        Folder f;
        Grid g = empty_grid();
        for (int k = 0; k < 16; ++k) g.store(1 + k, 1, std::uint8_t(k));
        if (tc.spread) g.store(200, 140, 1);
        const std::string pdf = f.file("SYM.PDF");
        ASSERT_EQ(design::write_chart_pdf(pdf, g, "SYM", 'L'), 0);
        const auto l = design::chart_layout('L', g);
        if (tc.spread) {
            EXPECT_NEAR(l.cell, design::kMinCell, 1e-9);
        }
        EXPECT_GE(l.cell, design::kMinCell - 1e-9);
        std::vector<Mask> masks;
        for (int k = 0; k < 16; ++k) {
            masks.push_back(
                cell_mask(pdf, l.first_chart_page, l.left + k * l.cell, l.top, l.cell, tc.dpi));
            const Mask& m = masks.back();
            ASSERT_GT(m.side, 20);
            int x0 = m.side, x1 = -1, y0 = m.side, y1 = -1;
            for (int py = 0; py < m.side; ++py)
                for (int px = 0; px < m.side; ++px)
                    if (m.ink[std::size_t(py * m.side + px)]) {
                        x0 = std::min(x0, px), x1 = std::max(x1, px);
                        y0 = std::min(y0, py), y1 = std::max(y1, py);
                    }
            // At least 60% of the cell across and down.
            EXPECT_GE(x1 - x0 + 1, 0.6 * m.side) << "colour " << k;
            EXPECT_GE(y1 - y0 + 1, 0.6 * m.side) << "colour " << k;
        }
        // Any two differ in at least a quarter of the pixels either inks.
        for (int a = 0; a < 16; ++a)
            for (int b = a + 1; b < 16; ++b) {
                int either = 0, one = 0;
                for (std::size_t i = 0; i < masks[std::size_t(a)].ink.size(); ++i) {
                    const bool x = masks[std::size_t(a)].ink[i], y = masks[std::size_t(b)].ink[i];
                    either += x || y;
                    one += x != y;
                }
                EXPECT_GE(one, either / 4) << "colours " << a << " and " << b;
            }
    }
}

TEST(StitcherChart, AMotifOf57By23TakesOnePageInEveryKind) {
    Grid g = empty_grid();
    for (int r = 0; r < 23; ++r)
        for (int c = 0; c < 57; ++c) g.store(70 + c, 50 + r, std::uint8_t((c / 8 + r / 6) % 6));
    Folder f;
    for (const auto& type : design::print_types()) {
        SCOPED_TRACE(type.code);
        const std::string pdf = f.file("MOTIF.PDF");
        ASSERT_EQ(design::write_chart_pdf(pdf, g, "MOTIF", type.code), 0);
        EXPECT_EQ(pdf_page_count(pdf), 1);
        const std::string text = pdf_text(pdf);
        EXPECT_TRUE(contains(text, "Columns 70-126, rows 50-72")) << text;
        EXPECT_TRUE(contains(text, "Total stitches: 1311")) << text;
    }
}

TEST(StitcherChart, AxesCountColumnsAndRowsAsTheScreenDoes) {
    // A block from cloth column 33 and row 17; the cell at column 40, row 30 is red.
    Grid g = empty_grid();
    fill(g, 33, 17, 61, 45, 14);
    g.store(40, 30, 4);
    Folder f;
    const std::string pdf = f.file("AXES.PDF");
    ASSERT_EQ(design::write_chart_pdf(pdf, g, "AXES", 'C'), 0);
    const auto l = design::chart_layout('C', g);
    const int page = l.first_chart_page;
    const std::string text = pdf_text(pdf, page, page);
    EXPECT_TRUE(contains(text, "Columns 33-61, rows 17-45")) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex(R"((^|\n)\s*40\s+50\s+60\s*\n)"))) << text;
    // The red cell lies in the chart where the numbers 40 (above) and 30 (left) point.
    const double cx = l.left + (40 - 33 + 0.5) * l.cell, cy = l.top + (30 - 17 + 0.5) * l.cell;
    const auto red = test_support::pdf_pixel(pdf, page, cx - 0.4 * l.cell, cy - 0.4 * l.cell);
    EXPECT_EQ(red.r, 0xAA);
    EXPECT_EQ(red.g, 0);
    auto inked = [&](double x, double y, double w, double h) {
        const auto r = test_support::pdf_region(pdf, page, x, y, w, h, 300);
        for (int py = 0; py < r.height; ++py)
            for (int px = 0; px < r.width; ++px)
                if (r.at(px, py).r < 100) return true;
        return false;
    };
    // "40" is printed above column 40, nothing above column 36; "30" left of row 30 only.
    EXPECT_TRUE(inked(cx - 0.3 * l.cell, l.top - 12, 0.6 * l.cell, 8));
    EXPECT_FALSE(inked(cx - 4.3 * l.cell, l.top - 12, 0.6 * l.cell, 8));
    EXPECT_TRUE(inked(l.left - 18, cy - 0.3 * l.cell, 12, 0.6 * l.cell));
    EXPECT_FALSE(inked(l.left - 18, cy - 4.3 * l.cell, 12, 0.6 * l.cell));
    // The bold ruling follows column 40 and row 30.
    EXPECT_LT(test_support::pdf_pixel(pdf, page, l.left + 8 * l.cell, cy + 2 * l.cell).r, 30);
    EXPECT_LT(test_support::pdf_pixel(pdf, page, cx + 3 * l.cell, l.top + 14 * l.cell).r, 30);
}

TEST(StitcherChart, EveryPageNamesThePatternAndTheDateAndTheLegendEstimatesThread) {
    Grid g = empty_grid();
    fill(g, 1, 1, 200, 140, 9);
    fill(g, 1, 1, 30, 10, 1);  // 300 blue
    Folder f;
    const std::string pdf = f.file("BIG.PDF");
    ASSERT_EQ(design::write_chart_pdf(pdf, g, "BIG", 'L'), 0);
    const int pages = pdf_page_count(pdf);
    ASSERT_GT(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        const std::string text = pdf_text(pdf, page, page);
        EXPECT_TRUE(contains(text, "BIG - Large symbol chart")) << page;
        EXPECT_TRUE(contains(text, design::chart_date())) << page;
    }
    const std::string first = pdf_text(pdf, 1, 1);
    // 300 stitches at 1.05 cm: 3.2 m, one skein; 27700 stitches: 290.9 m, 13 skeins.
    EXPECT_TRUE(std::regex_search(first, std::regex(R"(blue\s+300\s+3\.2 m \(1 skein\))")))
        << first;
    EXPECT_TRUE(
        std::regex_search(first, std::regex(R"(light blue\s+27700\s+290\.9 m \(13 skeins\))")))
        << first;
    EXPECT_TRUE(contains(first, "Overlap: 3 columns or rows printed on both neighbouring pages"))
        << first;
    EXPECT_TRUE(contains(first, "overlap")) << first;
}

// The Print command in a started editor with a few stitches.
struct Printer {
    explicit Printer(const std::string& keys) : s(std::string(testing_support::kSkipTitle) + keys) {
        s.startup();
        for (int c = 3; c <= 12; ++c) design::PLACESTITCH(s.g(), c, 4, 4);
        s.g().pattern_name = "FLOWER.PAT";
    }
    std::string file(const std::string& name) const { return (s.folder() / name).string(); }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    testing_support::Session s;
};

TEST(StitcherChart, PrintAsksBeforeReplacingAChart) {
    // The question waits on the message line, as Save's does.
    Printer asking("");
    std::ofstream(asking.file("flower.pdf")) << "old chart";
    EXPECT_EQ(asking.s.call([](design::Program& g) { design::PRINTPAT(g); }), 3);
    EXPECT_TRUE(patfile_testing::TextShows(asking.s, 24, 5, "Replace FLOWER.PDF ?", 12));
    EXPECT_EQ(asking.read("flower.pdf"), "old chart");

    for (const char* answer : {"n", "y"}) {
        SCOPED_TRACE(answer);
        Printer p(std::string("key ") + answer + "\nkey a\n");
        std::ofstream(p.file("flower.pdf")) << "old chart";
        design::PRINTPAT(p.s.g());
        const std::string now = p.read("flower.pdf");
        EXPECT_EQ(now.substr(0, 5), answer == std::string("y") ? "%PDF-" : "old c");
        // The file replaced is the one there, whatever the case of its name.
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(p.s.folder()))
            if (e.path().extension() != ".HQW") names.insert(e.path().filename().string());
        EXPECT_EQ(names, std::set<std::string>{"flower.pdf"});
    }
}

TEST(StitcherChart, ThreadsFileNamesThreadsAndABadLineIsReportedAndSkipped) {
    const TempFolder shots;
    const auto shot = shots.path / "bad.png";
    Printer p("shot " + shot.string() + "\nkey a\nkey b\n");
    std::ofstream(p.file("THREADS.TXT")) << "4 321 Christmas Red\nred is 4\n1 820 Blue\n";
    design::PRINTPAT(p.s.g());
    EXPECT_TRUE(testing_support::MessageShows(testing_support::shot_at(shot),
                                              "THREADS.TXT line 2 skipped  Press a key"));
    const std::string text = pdf_text(p.file("FLOWER.PDF"));
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(red\s+321 Christmas Red\s+10\s)"))) << text;
    EXPECT_FALSE(contains(text, "820")) << "only colours used are listed";
}

}  // namespace
