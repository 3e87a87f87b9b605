// The help screen: on every build its texts at their places (on the EGA in their colours on
// blue; the two-colour builds set no colour), the print type it names, and the way back to
// the design screen with the key that ended it swallowed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/help/help.h"
#include "design/program.h"
#include "screen/display.h"
#include "tests/design/support/builds.h"
#include "tests/design/support/help_texts.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"

namespace {

using namespace design;
using testing_support::Build;
using testing_support::Editor;
using testing_support::Session;
using testing_support::TextAt;

// A build's help screen: its texts, the colour the caller leaves in effect, and the
// background and foreground the screen ends with (-1: not looked at).
struct HelpRow {
    const Build* build;
    std::vector<testing_support::PlacedText> (*texts)(const std::string& print_type);
    int caller_fg, caller_bg;  // caller_bg -1: only the foreground set
    int background, foreground;
};

const HelpRow kHelpRows[] = {
    // The EGA sets each text's colour on blue.
    {&testing_support::ega_build(), testing_support::ega_help_texts, 14, 0, 1, -1},
    // The two-colour builds set no colour: the caller's foreground stays.
    {&testing_support::cga_build(), testing_support::mono_help_texts, 7, -1, 0, 7},
    {&testing_support::hercules_build(), testing_support::mono_help_texts, 7, -1, 0, 7},
};

class HelpScreen : public ::testing::TestWithParam<HelpRow> {};

TEST_P(HelpScreen, EveryTextInItsPlaceAndNothingElse) {
    const HelpRow& row = GetParam();
    const screen::ModeId mode = row.build->profile.design_mode;
    for (const char* type : {"L", "C"}) {
        Editor e("", row.build->options());
        if (row.caller_bg >= 0)
            e.s.m().color(row.caller_fg, row.caller_bg);  // as the main loop leaves it
        else
            e.s.m().color(row.caller_fg);  // whatever the caller left
        HELP(e.s.g(), type);
        EXPECT_EQ(e.s.m().display().mode(), mode) << type;
        EXPECT_EQ(e.s.m().display().background(), row.background) << type;
        if (row.foreground >= 0) {
            EXPECT_EQ(e.s.m().display().foreground(), row.foreground) << type;
        }
        // Everything on the page is one of these texts; the rest is cleared.
        EXPECT_TRUE(testing_support::PageHoldsOnly(e.s.page(0), mode, row.texts(type))) << type;
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, HelpScreen, ::testing::ValuesIn(kHelpRows),
                         testing_support::build_row_name<HelpRow>);

TEST(Help, ArrowCharactersAreDrawn) {
    Editor e("");
    HELP(e.s.g(), "L");
    // The arrow cells (column 9 of rows 9, 11, 12, 14) are not blank and differ from each other.
    std::vector<std::vector<int>> cells;
    for (int row : {9, 11, 12, 14}) {
        std::vector<int> px;
        for (int y = (row - 1) * 14; y < row * 14; ++y)
            for (int x = 64; x < 72; ++x) px.push_back(e.s.page(0).at(x, y));
        EXPECT_GT(std::count(px.begin(), px.end(), 12), 4) << row;
        for (const auto& other : cells) EXPECT_NE(px, other) << row;
        cells.push_back(px);
    }
}

TEST(Help, ShowsThePrintTypeItIsGiven) {
    for (const char* type : {"L", "C", "S"}) {
        Editor e("");
        HELP(e.s.g(), type);
        EXPECT_TRUE(TextAt(e.s.page(0), 23, 27, "Current Print Type - ", 14)) << type;
        EXPECT_TRUE(TextAt(e.s.page(0), 23, 48, type, 12)) << type;
    }
}

TEST(Help, TheKeyOrClickAfterItIsSwallowedAndTheScreenRebuilt) {
    for (const char* input : {"key D\n", "key Right\n", "key o\n", "click 100 100\n"}) {
        Editor e(input);
        e.command("M");  // the cursor cross as every pass draws it
        const auto before = e.s.page(0).px;
        e.command("?");
        EXPECT_EQ(e.s.g().cursor_c, 1) << input;
        EXPECT_EQ(e.s.g().cursor_r, 1) << input;
        EXPECT_EQ(e.s.g().pen, PenState::Up) << input;
        EXPECT_EQ(e.s.m().display().background(), 0) << input;
        EXPECT_TRUE(e.s.page(0).px == before) << input << ": the design screen differs";
    }
}

TEST(Help, LeavesThePenUpAndKeepsTheMenuAndStitches) {
    Editor e("key x\n");
    e.command("P");  // pen down: a stitch at (1, 1)
    e.command("U");  // the SETUP MENU, and a second stitch on the same cell
    ASSERT_EQ(e.s.g().pen, PenState::Down);
    e.command("?");
    EXPECT_EQ(e.s.g().pen, PenState::Up);
    EXPECT_EQ(e.s.g().menu, 4);
    EXPECT_EQ(e.s.g().grid.at(1, 1), 0);
    EXPECT_TRUE(TextAt(e.s.page(0), 5, 59, "    SETUP MENU", 12));
    EXPECT_TRUE(TextAt(e.s.page(0), 11, 59, " Print Type = ", 14));
    EXPECT_TRUE(TextAt(e.s.page(0), 11, 73, "L", 11));
    EXPECT_TRUE(testing_support::CountsMatchGrid(e.s.g()));
}

}  // namespace
