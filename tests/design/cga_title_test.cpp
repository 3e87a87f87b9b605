// The title pages of the CGA build: its own adapter check, the monogram in the four-colour
// mode on blue, the logo frame and one-pixel logo cells, and the 39-column release and
// notice lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "design/commands.h"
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

SessionOptions cga(screen::Adapter adapter = screen::Adapter::Cga, bool with_logo = true) {
    SessionOptions o;
    o.profile = &profiles::cga_profile();
    o.adapter = adapter;
    o.with_logo = with_logo;
    return o;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

TEST(CgaTitle, WithoutTheFourColourModeItsTwoLinesInTheModeItIsIn) {
    Session s("key Space\nkey Space\n", cga(screen::Adapter::Hercules));
    // Something on the text screen before: no mode switch or clear screen wipes it.
    s.m().locate(1, 1);
    s.m().print("C:\\>NPLORES");
    EXPECT_EQ(s.call([](Program& g) { TITLE(g); }), 1);
    EXPECT_EQ(s.m().display().mode(), ModeId::Text);
    EXPECT_EQ(s.m().display().text().dump(),
              "C:\\>NPLORES\n\n\n\n"
              "    Needlepad requires a CGA Graphics Display.\n"
              "    Can not run on with this display.\n");
}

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

TEST(CgaTitle, MissingLogoEndsInTextMode) {
    Session s("key Space\nkey Space\n", cga(screen::Adapter::Cga, false));
    EXPECT_EQ(s.call([](Program& g) { TITLE(g); }), 1);
    EXPECT_EQ(s.m().display().mode(), ModeId::Text);
    EXPECT_EQ(s.m().display().text().dump(), "\n\n\n\n\n\n\n\n\nError reading LOGO.HQW file.\n");
}

}  // namespace
