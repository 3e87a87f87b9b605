// The title pages: the monogram over the ellipse, the pauses, the framed logo picture read
// from LOGO.HQW with the release and notice lines, and the end of the program without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "design/title.h"
#include "design/title_letters.h"
#include "screen/draw_macro.h"
#include "tests/design/support/builds.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/process.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"

namespace {

using namespace design;
using testing_support::count_colour;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::SessionOptions;
using testing_support::TextAt;

constexpr int kUnit = 5;  // pixels a letter unit at scale 20

// ---- The monogram page ----

struct LetterCase {
    const char* name;
    std::string_view outline;
    int width;  // units
};

const LetterCase kLetters[] = {
    {"H", letter_h_outline(), 51},
    {"Q", letter_q_outline(), 30},
};

TEST(MonogramLetters, ClosedPathsOfTheFixedSizeFromTheLowerLeftCorner) {
    for (const auto& tc : kLetters) {
        screen::Pen pen;
        pen.x = 1000;
        pen.y = 1000;
        const auto segments = screen::macro_segments(pen, "S20" + std::string(tc.outline));
        ASSERT_FALSE(segments.empty()) << tc.name;
        int min_x = 1000, max_x = 1000, min_y = 1000, max_y = 1000;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const auto& s = segments[i];
            if (i > 0) {
                EXPECT_EQ(s.x1, segments[i - 1].x2) << tc.name << " gap before move " << i;
                EXPECT_EQ(s.y1, segments[i - 1].y2) << tc.name << " gap before move " << i;
            }
            for (int x : {s.x1, s.x2}) min_x = std::min(min_x, x), max_x = std::max(max_x, x);
            for (int y : {s.y1, s.y2}) min_y = std::min(min_y, y), max_y = std::max(max_y, y);
        }
        EXPECT_EQ(segments.front().x1, 1000) << tc.name;
        EXPECT_EQ(segments.front().y1, 1000) << tc.name;
        EXPECT_EQ(segments.back().x2, 1000) << tc.name << " the path ends where it began";
        EXPECT_EQ(segments.back().y2, 1000) << tc.name;
        EXPECT_EQ(min_x, 1000) << tc.name;
        EXPECT_EQ(max_x, 1000 + tc.width * kUnit) << tc.name;
        EXPECT_EQ(min_y, 1000 - 20 * kUnit) << tc.name;
        EXPECT_EQ(max_y, 1000) << tc.name;
        // The fill starts away from the outline, inside the letter's box.
        EXPECT_GT(pen.x, 1000) << tc.name;
        EXPECT_LT(pen.y, 1000) << tc.name;
    }
}

TEST(MonogramLetters, StringsCarryScaleColoursAndFill) {
    EXPECT_EQ(letter_string(20, 4, 9, " U1 R1 D1 L1 BE"), "S 20 C  4 U1 R1 D1 L1 BE P 9, 4");
}

class MonogramPage : public ::testing::Test {
  protected:
    void SetUp() override {
        s.m().screen(screen::ModeId::Ega, 0);
        draw_monogram_page(s.g());
    }
    const screen::Page& page() { return s.page(0); }
    Session s{""};
};

TEST_F(MonogramPage, EllipseIsFiveHundredWideAndFiftyHighFilledWhite) {
    int min_x = 640, max_x = -1, max_y = -1;
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            if (page().at(x, y) == 2) {
                min_x = std::min(min_x, x);
                max_x = std::max(max_x, x);
                max_y = std::max(max_y, y);
            }
    EXPECT_EQ(min_x, 70);
    EXPECT_EQ(max_x, 570);
    EXPECT_EQ(max_y, 225);
    // Its top shows between and beside the letters.
    EXPECT_GT(count_colour(page(), 525, 180, 565, 199, 2), 0);
    EXPECT_EQ(page().at(320, 220), 15);
    EXPECT_EQ(page().at(80, 200), 15);
    EXPECT_EQ(page().at(560, 200), 15);
    EXPECT_EQ(page().at(320, 230), 0);
    EXPECT_EQ(page().at(65, 200), 0);
}

TEST_F(MonogramPage, LettersAreOutlinedInRedAndFilledBlueWithoutLeaking) {
    // The outline colour covers exactly the two letter boxes above their start points.
    int min_x = 640, max_x = -1, min_y = 350, max_y = -1;
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            if (page().at(x, y) == 4) {
                min_x = std::min(min_x, x), max_x = std::max(max_x, x);
                min_y = std::min(min_y, y), max_y = std::max(max_y, y);
            }
    EXPECT_EQ(min_x, 110);
    EXPECT_EQ(max_x, 370 + 30 * kUnit);
    EXPECT_EQ(min_y, 100);
    EXPECT_EQ(max_y, 200);
    EXPECT_EQ(page().at(110, 200), 4) << "H starts at its lower-left corner";
    EXPECT_EQ(page().at(370, 200), 4) << "Q starts at its lower-left corner";
    EXPECT_EQ(count_colour(page(), 366, 100, 369, 200, 4), 0) << "the letters stand apart";

    // All of the fill lies inside the two letter boxes.
    const int inside_h = count_colour(page(), 110, 100, 365, 200, 9);
    const int inside_q = count_colour(page(), 370, 100, 520, 200, 9);
    EXPECT_EQ(count_colour(page(), 0, 0, 639, 349, 9), inside_h + inside_q);
    // Each letter's body is filled: most of its box minus the open parts.
    EXPECT_GT(inside_h, 12000);
    EXPECT_GT(inside_q, 7000);

    const std::pair<int, int> body[] = {
        {140, 185}, {120, 120}, {240, 150}, {335, 120}, {360, 195},  // stems and bar of H
        {385, 185}, {445, 110}, {385, 120}, {475, 140}, {507, 196},  // bowl and tail of Q
    };
    for (auto [x, y] : body) EXPECT_EQ(page().at(x, y), 9) << x << "," << y;
}

TEST_F(MonogramPage, OpenPartsStayUnfilled) {
    // The counter of Q: an enclosed hole, black as the page around the letters.
    EXPECT_TRUE(RectIs(page(), 416, 126, 444, 174, 0));
    EXPECT_EQ(page().at(401, 150), 0);
    EXPECT_EQ(page().at(459, 150), 0);
    // H above its bar, and below it where the white ellipse shows.
    EXPECT_TRUE(RectIs(page(), 171, 101, 304, 133, 0));
    EXPECT_EQ(page().at(240, 195), 15);
    // Beside the tail of Q.
    EXPECT_EQ(page().at(515, 170), 0);
}

TEST_F(MonogramPage, PresentsLine) {
    EXPECT_TRUE(TextAt(page(), 18, 27, "Harlow Quiltworks Presents", s.m().display().foreground()));
}

// ---- The whole title ----

// A logo file: header "c1,c2,r1,r2", then each record between quotes, CR LF line ends.
std::string logo(const std::string& header, const std::vector<std::string>& records) {
    std::string out = header + "\r\n";
    for (const auto& r : records) out += "\"" + r + "\"\r\n";
    return out;
}

// One run-length pair: a run of n cells of colour code c as the file writes them.
std::string run(int n, int c) {
    const int written = c == 0 ? 21 : c;
    return {char(n + 36), char(written + 36)};
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

SessionOptions without_logo() {
    SessionOptions o;
    o.with_logo = false;
    return o;
}

// The colour of a logo cell's 3 x 2 block, or -1 when its pixels differ.
int cell_colour(const screen::Page& page, int c, int r) {
    const int x = 3 * c + 16, y = 2 * r + 29;
    const int k = page.at(x, y);
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 3; ++dx)
            if (page.at(x + dx, y + dy) != k) return -1;
    return k;
}

::testing::AssertionResult NoticesShown(const screen::Page& page) {
    const std::string blank(46, ' ');
    const std::string_view rows[] = {"                 Release 03.01                ",
                                     blank,
                                     notice_lines()[0],
                                     notice_lines()[1],
                                     notice_lines()[2],
                                     blank,
                                     notice_lines()[3]};
    for (int i = 0; i < 7; ++i) {
        auto r = TextAt(page, 13 + i, 17, rows[i], 14);
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult FrameShown(const screen::Page& page) {
    struct Px {
        int x, y, colour;
    };
    const Px want[] = {
        {0, 100, 6},   {639, 334, 6},  {5, 100, 6},   {630, 200, 6}, {300, 5, 6},
        {300, 330, 6}, {18, 100, 0},   {619, 100, 0}, {100, 18, 0},  {100, 319, 0},
        {10, 10, 0},   {627, 10, 0},   {10, 327, 0},  {626, 326, 0}, {100, 100, 15},
        {19, 19, 15},  {618, 318, 15}, {300, 340, 0}, {300, 349, 0},
    };
    for (const auto& p : want)
        if (page.at(p.x, p.y) != p.colour)
            return ::testing::AssertionFailure()
                   << "pixel (" << p.x << "," << p.y << ") is " << int(page.at(p.x, p.y))
                   << ", expected " << p.colour;
    return ::testing::AssertionSuccess();
}

TEST(Title, NoticeLinesAreCentredInFortySixColumns) {
    EXPECT_EQ(kReleaseLine.size(), 46u);
    for (std::string_view line : notice_lines()) {
        ASSERT_EQ(line.size(), 46u) << line;
        const auto lead = line.find_first_not_of(' ');
        const auto trail = line.size() - 1 - line.find_last_not_of(' ');
        ASSERT_NE(lead, std::string_view::npos);
        EXPECT_LE(lead > trail ? lead - trail : trail - lead, 1u) << line;
    }
    EXPECT_NE(notice_lines()[3].find("2026 Harlow Quiltworks"), std::string_view::npos);
}

TEST(Title, KeysEndEachPauseAtOnce) {
    Session s("key Space\nkey Space\nkey x\n");
    EXPECT_EQ(s.call([](Program& g) { TITLE(g); }), -1);
    EXPECT_EQ(s.m().host().now(), 0.0);
    EXPECT_EQ(s.m().inkey(), "x") << "each pause used up exactly one key";
}

TEST(Title, EachPauseLastsFiveSeconds) {
    // A key after 4.5 seconds still ends the first pause; the second then ends by itself
    // after five seconds, leaving the last key unread.
    Session s("wait 4.5\nkey a\nwait 5\nkey b\n");
    EXPECT_EQ(s.call([](Program& g) { TITLE(g); }), -1);
    EXPECT_EQ(s.m().inkey(), "b");
}

TEST(Title, LeavesTheLogoPageAndTheFlagTrapArmed) {
    Session s("key Space\nkey Space\n");
    ASSERT_EQ(s.call([](Program& g) { TITLE(g); }), -1);
    EXPECT_EQ(s.m().display().mode(), screen::ModeId::Ega);
    EXPECT_EQ(s.m().display().active(), 0);
    EXPECT_EQ(s.m().display().visible(), 0);
    EXPECT_TRUE(FrameShown(s.page(0)));
    EXPECT_TRUE(NoticesShown(s.page(0)));
    // The shipped picture: several thread colours inside the frame.
    std::set<int> colours;
    for (int r = 1; r <= 140; ++r)
        for (int c = 1; c <= 200; ++c) colours.insert(cell_colour(s.page(0), c, r));
    EXPECT_GE(colours.size(), 6u);
    // A failing file operation now only sets the error flag.
    s.g().error_flag = 0;
    EXPECT_EQ(s.call([](Program& g) { g.m.open_read("NOFILE.PAT"); }), -1);
    EXPECT_NE(s.g().error_flag, 0);
}

TEST(Title, ShippedLogoIsReadToItsEndAndLeavesTheTextRowsFree) {
    Session s("");
    s.m().screen(screen::ModeId::Ega, 0);
    ASSERT_EQ(s.m().open_read(kLogoFile), 0);
    draw_logo(s.g());
    EXPECT_TRUE(s.m().eof());
    s.m().close();
    // Nothing under the release and notice lines.
    EXPECT_TRUE(RectIs(s.page(0), 128, 168, 495, 265, 0));
    EXPECT_GT(640 * 350 - count_colour(s.page(0), 0, 0, 639, 349, 0), 5000);
}

// The shipped logo stays inside each build's frame: the logo page shot from the running
// program differs from the same page with an empty logo only inside the frame, and there
// it shows a picture.
TEST(Title, ShippedLogoStaysInsideEveryBuildsFrame) {
    struct Inside {
        int x1, y1, x2, y2;
    };
    const Inside insides[] = {{19, 19, 618, 318}, {61, 11, 260, 100}, {59, 31, 658, 309}};
    for (std::size_t i = 0; i < testing_support::all_builds().size(); ++i) {
        const testing_support::Build& b = testing_support::all_builds()[i];
        const Inside& in = insides[i];
        SCOPED_TRACE(b.name);
        TempFolder shots;
        testsupport::PngPicture pictures[2];
        for (int empty = 0; empty < 2; ++empty) {
            const std::string shot = shots.at(std::to_string(empty) + ".png");
            Session s("key Space\nshot " + shot + "\n", b.options());
            if (empty) write_file(s.folder() / "LOGO.HQW", "1,200,5,4\r\n");
            EXPECT_EQ(s.run(), 3);
            pictures[empty] = testing_support::read_shot(shot);
        }
        const auto& [logo, frame] = pictures;
        ASSERT_EQ(logo.width, frame.width);
        int inside_changed = 0;
        for (int y = 0; y < logo.height; ++y)
            for (int x = 0; x < logo.width; ++x) {
                const bool inside = x >= in.x1 && x <= in.x2 && y >= in.y1 && y <= in.y2;
                if (logo.at(x, y) == frame.at(x, y)) continue;
                ASSERT_TRUE(inside) << "the logo reaches (" << x << "," << y << ")";
                ++inside_changed;
            }
        EXPECT_GT(inside_changed, 1000);
    }
}

TEST(Title, FirstRowAfterLastRowShowsTheEmptyFrame) {
    Session s("key Space\nkey Space\n", without_logo());
    write_file(s.folder() / "LOGO.HQW", logo("1,200,5,4", {}));
    ASSERT_EQ(s.call([](Program& g) { TITLE(g); }), -1);
    EXPECT_TRUE(FrameShown(s.page(0)));
    EXPECT_TRUE(NoticesShown(s.page(0)));
    // White inside the frame except for the text rows.
    const int text = (495 - 128 + 1) * (265 - 168 + 1);
    EXPECT_EQ(count_colour(s.page(0), 19, 19, 618, 318, 15), 600 * 300 - text);
}

struct LogoCase {
    const char* name;
    std::string file;
    std::vector<std::tuple<int, int, int>> cells;  // column, row, colour (15: nothing drawn)
};

TEST(Title, LogoCellsFollowTheRunLengthRecords) {
    const LogoCase cases[] = {
        {"runs from the first column; 21 is black, 20 is left empty",
         logo("3,8,2,3", {run(2, 4) + run(2, 0) + run(2, 20), run(1, 20) + run(5, 1)}),
         {{2, 2, 15},
          {3, 2, 4},
          {4, 2, 4},
          {5, 2, 0},
          {6, 2, 0},
          {7, 2, 15},
          {8, 2, 15},
          {9, 2, 15},
          {3, 3, 15},
          {4, 3, 1},
          {8, 3, 1},
          {3, 4, 15}}},
        {"a short record goes on one column after its runs",
         logo("1,5,1,1", {run(2, 2), run(2, 3)}),
         {{1, 1, 2}, {2, 1, 2}, {3, 1, 15}, {4, 1, 3}, {5, 1, 3}}},
        {"colour 0 written as code 36",
         logo("10,10,7,7", {std::string{char(37), char(36)}}),
         {{10, 7, 0}}},
        {"the bottom-right cell of the grid",
         logo("200,200,140,140", {run(1, 12)}),
         {{200, 140, 12}, {199, 140, 15}}},
        {"odd record length: nothing more is drawn",
         logo("1,4,1,3", {run(4, 5), run(4, 5) + "%", run(4, 5)}),
         {{1, 1, 5}, {4, 1, 5}, {1, 2, 15}, {1, 3, 15}}},
        {"a run past the last column stops the picture",
         logo("1,5,1,2", {run(1, 6) + run(9, 6), run(5, 6)}),
         {{1, 1, 6}, {2, 1, 15}, {5, 1, 15}, {1, 2, 15}}},
        {"an unknown cell code stops the picture",
         logo("1,3,1,2", {run(1, 2) + run(1, 17) + run(1, 2), run(3, 2)}),
         {{1, 1, 2}, {2, 1, 15}, {3, 1, 15}, {1, 2, 15}}},
        {"a run of 0 stops the picture",
         logo("1,3,1,2", {run(0, 2) + run(3, 2), run(3, 2)}),
         {{1, 1, 15}, {1, 2, 15}}},
        {"the file ends before the last row",
         logo("1,2,1,9", {run(2, 13)}),
         {{1, 1, 13}, {2, 1, 13}, {1, 2, 15}}},
        {"a header beyond the grid draws nothing",
         logo("1,201,1,1", {run(100, 4) + run(101, 4)}),
         {{1, 1, 15}, {100, 1, 15}}},
        {"no header at all", "\"" + run(3, 4) + "\"\r\n", {{1, 1, 15}}},
    };
    for (const auto& tc : cases) {
        Session s("key Space\nkey Space\n", without_logo());
        write_file(s.folder() / "LOGO.HQW", tc.file);
        ASSERT_EQ(s.call([](Program& g) { TITLE(g); }), -1) << tc.name;
        for (auto [c, r, colour] : tc.cells)
            EXPECT_EQ(cell_colour(s.page(0), c, r), colour)
                << tc.name << ": cell " << c << "," << r;
        EXPECT_TRUE(NoticesShown(s.page(0))) << tc.name;
        EXPECT_FALSE(s.m().files().is_open()) << tc.name;
    }
}

TEST(Title, MissingLogoEndsInTextMode) {
    Session s("key Space\n", without_logo());
    EXPECT_EQ(s.call([](Program& g) { TITLE(g); }), 1);
    EXPECT_EQ(s.m().display().mode(), screen::ModeId::Text);
    EXPECT_EQ(s.m().display().text().dump(),
              std::string(9, '\n') + "Error reading LOGO.HQW file.\n");
}

TEST(TitleProcess, MissingLogoEndsWithStatusOneBeforeAnyDesignScreen) {
    const TempFolder folder;
    const auto r =
        testing_support::run_process(testing_support::built_program("NPCOLOR"), folder.path,
                                     {{"COMSPEC", "/bin/sh"}}, "key Space\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "\n\n\n\n\n\n\n\n\nError reading LOGO.HQW file.\n");
}

}  // namespace
