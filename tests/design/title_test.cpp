// The title pages on every build: the monogram over the ellipse, the pauses, the framed logo
// picture read from LOGO.HQW with the release and notice lines, and the end of the program
// without it. EGA: the monogram in colours on page 0. CGA: the monogram in the four-colour
// mode on blue, the logo frame and one-pixel logo cells, and the 39-column release and notice
// lines. Hercules: the lit monogram with the ellipse drawn over it unfilled, the logo page on
// a blank page with its frame, two-pixel logo cells, and the release and notice lines. The
// two-colour builds refuse other adapters with their own message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "design/title.h"
#include "design/title_letters.h"
#include "profiles/profile.h"
#include "screen/draw_macro.h"
#include "tests/design/support/builds.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/process.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"

namespace {

using namespace design;
using screen::ModeId;
using testing_support::Build;
using testing_support::count_colour;
using testing_support::OutlineIs;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::SessionOptions;
using testing_support::TextAt;
using testing_support::TextInMode;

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

// The "Presents" line under the monogram, drawn on the build's title mode: the EGA prints
// it in the colour in effect, the two-colour builds in their mode's own colours.
struct PresentsRow {
    const Build* build;
    ModeId mode;
    int row, column;
    bool in_current_colour;
};

const PresentsRow kPresentsRows[] = {
    {&testing_support::ega_build(), ModeId::Ega, 18, 27, true},
    {&testing_support::cga_build(), ModeId::CgaFour, 18, 7, false},
    {&testing_support::hercules_build(), ModeId::Hercules, 18, 29, false},
};

class MonogramPresents : public ::testing::TestWithParam<PresentsRow> {};

TEST_P(MonogramPresents, LineUnderTheMonogram) {
    const PresentsRow& row = GetParam();
    Session s("", row.build->options());
    s.m().screen(row.mode, 0);
    draw_monogram_page(s.g());
    EXPECT_TRUE(TextInMode(s.page(0), row.mode, row.row, row.column, "Harlow Quiltworks Presents",
                           row.in_current_colour ? s.m().display().foreground() : -1));
}

INSTANTIATE_TEST_SUITE_P(Builds, MonogramPresents, ::testing::ValuesIn(kPresentsRows),
                         testing_support::build_row_name<PresentsRow>);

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

class TitleOnEachBuild : public ::testing::TestWithParam<Build> {};

TEST_P(TitleOnEachBuild, MissingLogoEndsInTextMode) {
    SessionOptions o = GetParam().options();
    o.with_logo = false;
    Session s("key Space\n", o);
    EXPECT_EQ(s.call([](Program& g) { TITLE(g); }), 1);
    EXPECT_EQ(s.m().display().mode(), screen::ModeId::Text);
    EXPECT_EQ(s.m().display().text().dump(),
              std::string(9, '\n') + "Error reading LOGO.HQW file.\n");
}

INSTANTIATE_TEST_SUITE_P(Builds, TitleOnEachBuild,
                         ::testing::Values(testing_support::ega_build(),
                                           testing_support::cga_build(),
                                           testing_support::hercules_build()),
                         [](const ::testing::TestParamInfo<Build>& info) {
                             return std::string(info.param.name);
                         });

TEST(TitleProcess, MissingLogoEndsWithStatusOneBeforeAnyDesignScreen) {
    const TempFolder folder;
    const auto r =
        testing_support::run_process(testing_support::built_program("NPCOLOR"), folder.path,
                                     {{"COMSPEC", "/bin/sh"}}, "key Space\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "\n\n\n\n\n\n\n\n\nError reading LOGO.HQW file.\n");
}

SessionOptions options(const profiles::Profile& profile, screen::Adapter adapter,
                       bool with_logo = true) {
    SessionOptions o;
    o.profile = &profile;
    o.adapter = adapter;
    o.with_logo = with_logo;
    return o;
}

SessionOptions cga(screen::Adapter adapter = screen::Adapter::Cga, bool with_logo = true) {
    return options(profiles::cga_profile(), adapter, with_logo);
}

SessionOptions hercules(screen::Adapter adapter = screen::Adapter::Hercules,
                        bool with_logo = true) {
    return options(profiles::hercules_profile(), adapter, with_logo);
}

struct AdapterRow {
    const char* name;
    const profiles::Profile& (*profile)();
    screen::Adapter adapter;
    std::vector<screen::Adapter> other_adapters;  // adapters the build refuses
    // On the text screen before: no mode switch or clear screen wipes it ("": nothing).
    std::string text_before;
    std::string refusal;  // the text screen after the refusal
};

const AdapterRow kAdapterRows[] = {
    {"Cga",
     profiles::cga_profile,
     screen::Adapter::Cga,
     {screen::Adapter::Hercules},
     "C:\\>NPLORES",
     "C:\\>NPLORES\n\n\n\n"
     "    Needlepad requires a CGA Graphics Display.\n"
     "    Can not run on with this display.\n"},
    {"Hercules",
     profiles::hercules_profile,
     screen::Adapter::Hercules,
     {screen::Adapter::Cga, screen::Adapter::Vga},
     "",
     "\n\n\n\n"
     "    This installation of Needlepad requires a Hercules Graphics Display.\n"
     "    Unable to run on this display.\n"},
};

class TwoColourTitle : public testing::TestWithParam<AdapterRow> {};

TEST_P(TwoColourTitle, OtherAdaptersGetTheBuildsMessageInTextMode) {
    const AdapterRow& b = GetParam();
    for (screen::Adapter adapter : b.other_adapters) {
        Session s("key Space\nkey Space\n", options(b.profile(), adapter));
        if (!b.text_before.empty()) {
            s.m().locate(1, 1);
            s.m().print(b.text_before);
        }
        EXPECT_EQ(s.call([](Program& g) { TITLE(g); }), 1);
        EXPECT_EQ(s.m().display().mode(), ModeId::Text);
        EXPECT_EQ(s.m().display().text().dump(), b.refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, TwoColourTitle, testing::ValuesIn(kAdapterRows),
                         [](const testing::TestParamInfo<AdapterRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(CgaTitle, LetterPathsCloseAtTwoAndAHalfPixelsAUnit) {
    for (std::string_view outline : {letter_h_outline(), letter_q_outline()}) {
        screen::Pen pen;
        pen.x = 100;
        pen.y = 100;
        const auto segments = screen::macro_segments(pen, "S10" + std::string(outline));
        ASSERT_FALSE(segments.empty());
        EXPECT_EQ(segments.back().x2, 100) << outline;
        EXPECT_EQ(segments.back().y2, 100) << outline;
    }
}

TEST(CgaTitle, MonogramPageInTheFourColourModeOnBlue) {
    Session s("key Space\nkey Space\n", cga());
    ASSERT_EQ(s.call([](Program& g) { TITLE(g); }), -1);
    // The first page is gone; draw it again where the title left the mode and colours.
    EXPECT_EQ(s.m().display().mode(), ModeId::CgaFour);
    EXPECT_EQ(s.m().display().background(), 1) << "text colour 1: the blue background";
    s.m().cls();
    draw_monogram_page(s.g());
    const screen::Page& page = s.page(0);

    // Outline colour 3 covers the two letters above (50,100) and (180,100) at 2.5 pixels
    // a unit: 20 units high, the second ending 30 units right of its start.
    int min_x = 320, max_x = -1, min_y = 200, max_y = -1;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 320; ++x)
            if (page.at(x, y) == 3) {
                min_x = std::min(min_x, x), max_x = std::max(max_x, x);
                min_y = std::min(min_y, y), max_y = std::max(max_y, y);
            }
    EXPECT_EQ(min_x, 50);
    EXPECT_NEAR(max_x, 180 + 75, 2);
    EXPECT_NEAR(min_y, 50, 1);
    EXPECT_EQ(max_y, 100);
    EXPECT_EQ(page.at(50, 100), 3);
    EXPECT_EQ(page.at(180, 100), 3);

    // Filled with colour 2, inside the letter boxes only; no ellipse below them.
    const int fill_h = count_colour(page, 50, 48, 179, 100, 2);
    const int fill_q = count_colour(page, 180, 48, 259, 100, 2);
    EXPECT_GT(fill_h, 2500);
    EXPECT_GT(fill_q, 1500);
    EXPECT_EQ(count_colour(page, 0, 0, 319, 199, 2), fill_h + fill_q);
    EXPECT_TRUE(RectIs(page, 0, 101, 319, 135, 0));
    EXPECT_TRUE(RectIs(page, 0, 144, 319, 199, 0));
    EXPECT_TRUE(TextInMode(page, ModeId::CgaFour, 18, 7, kPresents));
}

TEST(CgaTitle, LogoPageFrameCellsAndNotices) {
    Session s("key Space\nkey Space\n", cga(screen::Adapter::Cga, false));
    // Row 3: columns 2-3 colour 5, column 4 empty, column 5 black (written as 21).
    // Row 4: column 2 white.
    write_file(s.folder() / "LOGO.HQW",
               logo("2,5,3,4", {run(2, 5) + run(1, 20) + run(1, 21), run(1, 15) + run(3, 20)}));
    ASSERT_EQ(s.call([](Program& g) { TITLE(g); }), -1);
    EXPECT_EQ(s.m().display().mode(), ModeId::CgaFour);
    const screen::Page& page = s.page(0);

    // Outer outline with its corner bevels, inner rectangle filled with colour 3.
    EXPECT_TRUE(OutlineIs(page, 55, 5, 266, 106, 2));
    EXPECT_TRUE(OutlineIs(page, 60, 10, 261, 101, 2));
    EXPECT_EQ(page.at(57, 7), 2);
    EXPECT_EQ(page.at(264, 104), 2);
    EXPECT_EQ(page.at(58, 50), 0) << "between the two outlines";
    EXPECT_TRUE(RectIs(page, 61, 11, 260, 12, 3));
    EXPECT_TRUE(RectIs(page, 61, 15, 260, 100, 3));

    // One pixel in colour 0 at (c+60, r+10) for each cell not empty, whatever its colour.
    for (int c : {2, 3, 5}) EXPECT_EQ(page.at(c + 60, 13), 0) << c;
    EXPECT_EQ(page.at(64, 13), 3) << "the empty cell is not drawn";
    EXPECT_EQ(page.at(62, 14), 0);
    EXPECT_TRUE(RectIs(page, 63, 14, 70, 14, 3));
    EXPECT_EQ(count_colour(page, 61, 11, 260, 100, 0), 4);

    // Release, blank and five notice lines of 39 characters at column 1.
    const auto& n = cga_notice_lines();
    const std::pair<int, std::string_view> lines[] = {
        {15, "              Release 03.01            "},
        {16, std::string_view("                                       ")},
        {17, n[0]},
        {18, n[1]},
        {20, n[2]},
        {22, n[3]},
        {23, n[4]},
    };
    for (auto [row, text] : lines) EXPECT_TRUE(TextInMode(page, ModeId::CgaFour, row, 1, text));
    EXPECT_TRUE(RectIs(page, 0, 18 * 8, 319, 19 * 8 - 1, 0)) << "row 19 stays empty";
    EXPECT_TRUE(RectIs(page, 0, 20 * 8, 319, 21 * 8 - 1, 0)) << "row 21 stays empty";
    EXPECT_TRUE(s.m().armed()) << "the flag trap stays armed";
}

TEST(CgaTitle, NoticeLinesAreCentredInThirtyNineColumns) {
    for (std::string_view line : cga_notice_lines()) {
        ASSERT_EQ(line.size(), 39u) << line;
        const auto lead = line.find_first_not_of(' ');
        const auto trail = line.size() - 1 - line.find_last_not_of(' ');
        EXPECT_LE(lead > trail ? lead - trail : trail - lead, 1u) << line;
    }
}

class HerculesMonogram : public ::testing::Test {
  protected:
    void SetUp() override {
        s.m().screen(ModeId::Hercules, 0);
        draw_monogram_page(s.g());
    }
    const screen::Page& page() { return s.page(0); }
    Session s{"", hercules()};
};

TEST_F(HerculesMonogram, LettersAreLitAtTheirPlaces) {
    // Above the ellipse's top (y 175) only the letters are lit: H from (150,200), the bowl
    // of Q from (410,200) 24 units wide, both from y 100.
    int min_x = 720, max_x = -1, min_y = 348;
    for (int y = 0; y < 170; ++y)
        for (int x = 0; x < 720; ++x)
            if (page().at(x, y) == 1) {
                min_x = std::min(min_x, x), max_x = std::max(max_x, x);
                min_y = std::min(min_y, y);
            }
    EXPECT_EQ(min_x, 150);
    EXPECT_EQ(max_x, 410 + 24 * 5);
    EXPECT_EQ(min_y, 100);
    // Solid bodies (outline and fill both lit), the counter of Q and the gap of H open.
    for (auto [x, y] : {std::pair{180, 185}, {160, 120}, {280, 150}, {485, 110}, {515, 140}})
        EXPECT_EQ(page().at(x, y), 1) << x << "," << y;
    EXPECT_TRUE(RectIs(page(), 456, 126, 484, 170, 0));
    EXPECT_TRUE(RectIs(page(), 211, 101, 344, 133, 0));
    EXPECT_EQ(count_colour(page(), 406, 100, 409, 170, 1), 0) << "the letters stand apart";
}

TEST_F(HerculesMonogram, EllipseAfterTheLettersIsNotFilled) {
    // Centre (360,200), 500 wide and 50 high.
    int left = -1, right = -1;
    for (int x = 0; x < 720 && left < 0; ++x)
        if (page().at(x, 200) == 1) left = x;
    for (int x = 719; x >= 0 && right < 0; --x)
        if (page().at(x, 200) == 1) right = x;
    EXPECT_EQ(left, 110);
    EXPECT_EQ(right, 610);
    EXPECT_EQ(page().at(360, 225), 1);
    EXPECT_EQ(count_colour(page(), 0, 226, 719, 347, 1) -
                  count_colour(page(), 0, 17 * 14, 719, 18 * 14 - 1, 1),
              0)
        << "nothing below the ellipse but the Presents line";
    // Inside the ellipse and below the letters: not filled.
    EXPECT_TRUE(RectIs(page(), 200, 205, 520, 215, 0));
    // Right of the letters a column crosses the outline above and below the centre line.
    EXPECT_GT(count_colour(page(), 580, 176, 580, 199, 1), 0);
    EXPECT_GT(count_colour(page(), 580, 201, 580, 224, 1), 0);
    EXPECT_EQ(page().at(580, 200), 0);
}

TEST(HerculesTitle, LogoPageOnABlankPage) {
    Session s("key Space\nkey Space\n", hercules(screen::Adapter::Hercules, false));
    // Row 5: column 10 colour 4, column 11 empty, column 12 black.
    write_file(s.folder() / "LOGO.HQW", logo("10,12,5,5", {run(1, 4) + run(1, 20) + run(1, 21)}));
    ASSERT_EQ(s.call([](Program& g) { TITLE(g); }), -1);
    EXPECT_EQ(s.m().display().mode(), ModeId::Hercules);
    EXPECT_EQ(s.m().display().active(), 0);
    EXPECT_EQ(s.m().display().visible(), 0);
    const screen::Page& page = s.page(0);

    // The frame: a lit band from (40,12) to (677,328) whose corners the black bevels reach,
    // and a black inner edge.
    EXPECT_TRUE(RectIs(page, 41, 12, 676, 12, 1));
    EXPECT_TRUE(RectIs(page, 41, 328, 676, 328, 1));
    EXPECT_TRUE(RectIs(page, 40, 13, 40, 327, 1));
    EXPECT_TRUE(RectIs(page, 677, 13, 677, 327, 1));
    for (auto [x, y] : {std::pair{40, 12}, {677, 12}, {40, 328}, {677, 328}})
        EXPECT_EQ(page.at(x, y), 0) << x << "," << y;
    EXPECT_TRUE(RectIs(page, 41, 100, 56, 200, 1)) << "the band is painted";
    EXPECT_TRUE(OutlineIs(page, 58, 30, 659, 310, 0));
    EXPECT_EQ(page.at(49, 21), 0) << "bevel towards the top-left corner";
    EXPECT_EQ(page.at(668, 319), 0) << "bevel towards the bottom-right corner";
    EXPECT_TRUE(RectIs(page, 0, 0, 39, 347, 0)) << "left of the frame";

    // Inside: lit everywhere but the logo cells and the text rows, also where the
    // monogram was.
    EXPECT_TRUE(RectIs(page, 59, 31, 656, 38, 1));
    EXPECT_TRUE(RectIs(page, 59, 40, 656, 167, 1));
    EXPECT_TRUE(RectIs(page, 59, 266, 656, 309, 1));
    // Two pixels (3c+56, 2r+29) and (3c+57, 2r+29) in colour 0 for a cell not empty.
    EXPECT_TRUE(RectIs(page, 86, 39, 87, 39, 0));
    EXPECT_EQ(page.at(88, 39), 1);
    EXPECT_TRUE(RectIs(page, 89, 39, 91, 40, 1)) << "the empty cell is not drawn";
    EXPECT_TRUE(RectIs(page, 92, 39, 93, 39, 0));
    EXPECT_EQ(count_colour(page, 59, 31, 656, 167, 0), 4);

    const auto& n = notice_lines();
    const std::string blank(46, ' ');
    const std::pair<int, std::string_view> lines[] = {
        {13, "                Release 03.01                 "},
        {14, blank},
        {15, n[0]},
        {16, n[1]},
        {17, n[2]},
        {18, blank},
        {19, n[3]},
    };
    for (auto [row, text] : lines) EXPECT_TRUE(TextInMode(page, ModeId::Hercules, row, 17, text));
    EXPECT_TRUE(s.m().armed()) << "the flag trap stays armed";
}

}  // namespace
