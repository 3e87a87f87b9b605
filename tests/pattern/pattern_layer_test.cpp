// The pattern layer on its own: file layouts read from memory, colour matching, THREADS.TXT.
#include <gtest/gtest.h>

#include "pattern/colours.h"
#include "pattern/pat_layouts.h"
#include "pattern/threads.h"

namespace {

using pattern::Grid;

// Each case paints a fresh empty grid, writes it both in the layout bounded by its stitched
// extents and in the full-grid layout, and expects each text to read back cell for cell.
TEST(PatLayouts, WrittenFilesReadBackToTheSameGrid) {
    struct Case {
        const char* what;
        void (*paint)(Grid&);
    };
    const Case cases[] = {
        {"empty", [](Grid&) {}},
        {"one stitch of colour 0", [](Grid& g) { g.store(200, 140, 0); }},
        {"runs with gaps",
         [](Grid& g) {
             // Odd columns 3 to 89 on row 7 get colour c % 16, so colours cycle through 0 to 15
             // with one unstitched cell between stitches.
             for (int c = 3; c < 90; c += 2) g.store(c, 7, std::uint8_t(c % 16));
         }},
        {"every cell, alternating",
         [](Grid& g) {
             // Every cell is set: where column plus row is odd the colour is 3, elsewhere kEmpty,
             // so the text has to hold a change at every cell of every row.
             for (int r = 1; r <= pattern::kRows; ++r)
                 for (int c = 1; c <= pattern::kColumns; ++c)
                     g.store(c, r, std::uint8_t((c + r) % 2 ? 3 : pattern::kEmpty));
         }},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        Grid g = pattern::empty_grid();
        tc.paint(g);
        const std::string text = pattern::pattern_file_text(g, pattern::stitched_extents(g));
        // The same grid receives both reads, so the second read must set every cell rather than
        // only those the full layout stores.
        Grid back;
        ASSERT_TRUE(pattern::read_pattern_text(text, back));
        EXPECT_TRUE(back.cells == g.cells);
        // The full-grid layout of the same grid, recognised by its length.
        const std::string full = pattern::full_grid_text(g);
        // The reader tells the layouts apart by length, so the full-grid text must be exactly
        // kFullGridLength bytes whatever the grid holds.
        EXPECT_EQ(full.size(), std::size_t(pattern::kFullGridLength));
        ASSERT_TRUE(pattern::read_pattern_text(full, back));
        EXPECT_TRUE(back.cells == g.cells);
    }
}

TEST(PatLayouts, MalformedFilesAreRefused) {
    // Each string is the empty text or a short variant of a header line followed by a quoted line;
    // read_pattern_text must return false for every one.
    for (const char* text : {"", "1,1,1,1\r\n\"%\"\r\n", "0,1,1,1\r\n", "1,1,1,1\r\n\"&%\"\r\n",
                             "1,1,1,1\r\n\"%d\"\r\n", "1,1,1,1\r\n\"%%"}) {
        Grid g;
        EXPECT_FALSE(pattern::read_pattern_text(text, g)) << text;
    }
}

TEST(Colours, EachThreadColourMatchesItselfAndNearColoursMatchIt) {
    for (int k = 0; k < 16; ++k) {
        const auto& t = pattern::kThreadColours[std::size_t(k)];
        EXPECT_EQ(pattern::nearest_colour(t.r, t.g, t.b), k) << t.name;
        // Each channel moves 9 toward the middle, so it never wraps: 255 becomes 246 and 0 becomes
        // 9.
        const auto nudge = [](std::uint8_t v) { return std::uint8_t(v > 128 ? v - 9 : v + 9); };
        EXPECT_EQ(pattern::nearest_colour(nudge(t.r), nudge(t.g), nudge(t.b)), k) << t.name;
    }
    const auto white = pattern::to_lab(std::uint8_t(255), 255, 255);
    EXPECT_NEAR(white.l, 100, 0.01);
    EXPECT_NEAR(white.a, 0, 0.01);
    EXPECT_NEAR(white.b, 0, 0.01);
    // Limited to blue and yellow, orange goes to yellow.
    EXPECT_EQ(pattern::nearest_colour(0xFF, 0xA0, 0x20, (1 << 1) | (1 << 14)), 14);
}

TEST(Threads, OneLineAColourBadLinesSkipped) {
    const auto list = pattern::parse_threads(
        "4 321 Red\r\n\n15  B5200   Snow White \n16 1 Too high\n3 310\nx 1 Letter\n4 666 Bright "
        "Red\n");
    EXPECT_EQ(list.threads[4].number, "666");  // a later line wins
    EXPECT_EQ(list.threads[4].name, "Bright Red");
    EXPECT_EQ(list.threads[15].number, "B5200");
    EXPECT_EQ(list.threads[15].name, "Snow White");
    EXPECT_TRUE(list.threads[3].number.empty());
    EXPECT_EQ(list.bad_lines, (std::vector<int>{4, 5, 6}));
}

}  // namespace
