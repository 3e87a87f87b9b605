// The title pages of the two-colour builds. Both: the adapter message and the missing logo.
// CGA: the monogram in the four-colour mode on blue, the logo frame and one-pixel logo cells,
// and the 39-column release and notice lines. Hercules: the lit monogram with the ellipse
// drawn over it unfilled, the logo page on a blank page with its frame, two-pixel logo
// cells, and the release and notice lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "design/title.h"
#include "design/title_letters.h"
#include "profiles/profile.h"
#include "screen/draw_macro.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"

namespace {

using namespace design;
using screen::ModeId;
using testing_support::count_colour;
using testing_support::OutlineIs;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::SessionOptions;
using testing_support::TextInMode;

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

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

struct Build {
    const char* name;
    const profiles::Profile& (*profile)();
    screen::Adapter adapter;
    std::vector<screen::Adapter> other_adapters;  // adapters the build refuses
    // On the text screen before: no mode switch or clear screen wipes it ("": nothing).
    std::string text_before;
    std::string refusal;  // the text screen after the refusal
};

const Build kBuilds[] = {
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

class MonoTitle : public testing::TestWithParam<Build> {};

TEST_P(MonoTitle, OtherAdaptersGetTheBuildsMessageInTextMode) {
    const Build& b = GetParam();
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

TEST_P(MonoTitle, MissingLogoEndsInTextMode) {
    const Build& b = GetParam();
    Session s("key Space\nkey Space\n", options(b.profile(), b.adapter, false));
    EXPECT_EQ(s.call([](Program& g) { TITLE(g); }), 1);
    EXPECT_EQ(s.m().display().mode(), ModeId::Text);
    EXPECT_EQ(s.m().display().text().dump(), "\n\n\n\n\n\n\n\n\nError reading LOGO.HQW file.\n");
}

INSTANTIATE_TEST_SUITE_P(Builds, MonoTitle, testing::ValuesIn(kBuilds),
                         [](const testing::TestParamInfo<Build>& info) {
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

// A run-length logo: header, then one record per row.
std::string logo(const std::string& header, const std::vector<std::string>& records) {
    std::string out = header + "\r\n";
    for (const auto& r : records) out += "\"" + r + "\"\r\n";
    return out;
}

std::string run(int n, int code) {
    return {char(n + 36), char(code + 36)};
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

TEST_F(HerculesMonogram, PresentsLine) {
    EXPECT_TRUE(TextInMode(page(), ModeId::Hercules, 18, 29, kPresents));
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
