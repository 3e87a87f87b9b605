// The title pages of the Hercules build: the adapter message, the lit monogram with the
// ellipse drawn over it unfilled, the logo page on a blank page with its frame, two-pixel
// logo cells, and the release and notice lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "design/commands.h"
#include "design/title.h"
#include "profiles/profile.h"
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

SessionOptions hercules(screen::Adapter adapter = screen::Adapter::Hercules,
                        bool with_logo = true) {
    SessionOptions o;
    o.profile = &profiles::hercules_profile();
    o.adapter = adapter;
    o.with_logo = with_logo;
    return o;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

TEST(HerculesTitle, OtherAdaptersGetTheHerculesMessage) {
    for (screen::Adapter adapter : {screen::Adapter::Cga, screen::Adapter::Vga}) {
        Session s("key Space\nkey Space\n", hercules(adapter));
        EXPECT_EQ(s.call([](Program& g) { TITLE(g); }), 1);
        EXPECT_EQ(s.m().display().mode(), ModeId::Text);
        EXPECT_EQ(s.m().display().text().dump(),
                  "\n\n\n\n"
                  "    This installation of Needlepad requires a Hercules Graphics Display.\n"
                  "    Unable to run on this display.\n");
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

std::string logo(const std::string& header, const std::vector<std::string>& records) {
    std::string out = header + "\r\n";
    for (const auto& r : records) out += "\"" + r + "\"\r\n";
    return out;
}

std::string run(int n, int code) {
    return {char(n + 36), char(code + 36)};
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

TEST(HerculesTitle, MissingLogoEndsInTextMode) {
    Session s("key Space\nkey Space\n", hercules(screen::Adapter::Hercules, false));
    EXPECT_EQ(s.call([](Program& g) { TITLE(g); }), 1);
    EXPECT_EQ(s.m().display().text().dump(), "\n\n\n\n\n\n\n\n\nError reading LOGO.HQW file.\n");
}

}  // namespace
