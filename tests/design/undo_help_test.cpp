// The help screen as "?" shows it: the program's own help page with one added row naming
// Ctrl+Z, Ctrl+Y and dragging, on every build.
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

#include <filesystem>
#include <ostream>
#include <string>

#include "design/help/help.h"
#include "design/help/help_more.h"
#include "screen/png_write.h"
#include "tests/design/support/mono_cloth_check.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"
#include "tests/support/png_read.h"

namespace {

using testing_support::Editor;
using testing_support::Session;
using testing_support::SessionOptions;

// One build under test: its session options and the pixel height of one text row, which turns a
// changed pixel row into a 1-based text row (EGA 14: pixel row 294 gives 294 / 14 + 1 = 22).
struct Build {
    const char* name;
    SessionOptions (*options)();
    int cell_h;  // pixel rows of a text row
};

// gtest calls this to print a parameter, so failures name the build instead of dumping the
// struct's bytes.
void PrintTo(const Build& b, std::ostream* os) {
    *os << b.name;
}

// The EGA build runs with default-constructed session options.
SessionOptions ega_options() {
    return {};
}

class UndoHelp : public ::testing::TestWithParam<Build> {};

TEST_P(UndoHelp, QuestionMarkShowsTheOwnPageAndTheAddedRowOnly) {
    const Build& b = GetParam();
    const TempFolder temp;
    const auto folder = temp.path;
    const auto shot_path = folder / "help.png";
    {
        // The script presses "?", saves the screen to help.png, then leaves with Space, Esc and y;
        // the inner scope makes sure the session has finished before the file is read.
        Session s(std::string(testing_support::kSkipTitle) + "key ?\nshot " + shot_path.string() +
                      "\nkey Space\nkey Esc\nkey y\n",
                  b.options());
        EXPECT_EQ(s.run(), 0);
    }
    // The shot is read before the folder goes, and asserted only afterwards, so a failed read
    // still removes the folder.
    const auto shot = testsupport::read_png(shot_path.string());
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(shot);

    // The program's own page, then the added row, drawn with the colours the main loop
    // leaves in effect.
    Editor own("", b.options());
    own.s.m().color(14, 0);
    design::HELP(own.g(), "L");
    // A copy of the page from before HELP_MORE, so the comparison below sees only what HELP_MORE
    // adds.
    const auto own_page = own.s.page(0).px;
    design::HELP_MORE(own.g());
    const screen::Page& page = own.s.page(0);
    const screen::RgbImage want = screen::render_display_page(own.s.m().display(), 0);
    ASSERT_EQ(shot->width, want.width);
    ASSERT_EQ(shot->height, want.height);
    for (int y = 0; y < want.height; ++y)
        for (int x = 0; x < want.width; ++x) {
            const screen::Rgb c = want.at(x, y);
            // Each expected colour is packed as 0xRRGGBB to match the PNG reader's pixels, e.g. r
            // 255, g 85, b 0 gives 0xFF5500.
            ASSERT_EQ(shot->at(x, y), (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b)
                << "pixel (" << x << "," << y << ")";
        }
    // Only row 22 differs from the program's own page, and it holds the three keys.
    bool added = false;
    for (std::size_t i = 0; i < own_page.size(); ++i) {
        const int y = int(i / std::size_t(page.width));
        if (own_page[i] == page.px[i]) continue;
        // CGA rows are 8 pixels high, so row 22 covers pixel rows 168 to 175; a change on any
        // other row fails here.
        ASSERT_EQ(y / b.cell_h + 1, 22) << "pixel row " << y << " changed";
        added = true;
    }
    EXPECT_TRUE(added);
    const screen::ModeId mode = own.s.m().display().mode();
    // On EGA the key names are checked in colour 12 and their descriptions in colour 14; the other
    // modes check the text only, at the same columns 4, 31 and 58.
    if (mode == screen::ModeId::Ega) {
        EXPECT_TRUE(testing_support::TextAt(page, 22, 4, "Ctrl+Z", 12));
        EXPECT_TRUE(testing_support::TextAt(page, 22, 10, " - Undo", 14));
        EXPECT_TRUE(testing_support::TextAt(page, 22, 31, "Ctrl+Y", 12));
        EXPECT_TRUE(testing_support::TextAt(page, 22, 37, " - Redo", 14));
        EXPECT_TRUE(testing_support::TextAt(page, 22, 58, "Drag", 12));
        EXPECT_TRUE(testing_support::TextAt(page, 22, 62, " - Stitch a line", 14));
    } else {
        EXPECT_TRUE(testing_support::TextInMode(page, mode, 22, 4, "Ctrl+Z - Undo"));
        EXPECT_TRUE(testing_support::TextInMode(page, mode, 22, 31, "Ctrl+Y - Redo"));
        EXPECT_TRUE(testing_support::TextInMode(page, mode, 22, 58, "Drag - Stitch a line"));
    }
}

INSTANTIATE_TEST_SUITE_P(AllBuilds, UndoHelp,
                         ::testing::Values(Build{"Ega", ega_options, 14},
                                           Build{"Cga", cloth_check::cga_options, 8},
                                           Build{"Hercules", cloth_check::hercules_options, 14}),
                         [](const ::testing::TestParamInfo<Build>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
