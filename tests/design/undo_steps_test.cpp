// Undo and redo end to end, on all three builds: every command that changes the grid is done,
// undone and redone, and the screen after each is checked pixel for pixel. After an undo the
// design area equals the one a session shows that reached the same grid by stitching, at the
// same view and cursor; the rest of the screen stays as the command left it; the EGA cloth
// page equals the stitched session's. After a redo the screen equals the one the command left.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "design/getends/getends.h"
#include "design/state.h"
#include "design/view.h"
#include "tests/design/support/mono_cloth_check.h"
#include "tests/design/support/patfile_helpers.h"
#include "tests/design/support/session.h"

namespace {

using design::PenState;
using testing_support::Editor;
using testing_support::SessionOptions;

const std::string kUndo(1, char(26));
const std::string kRedo(1, char(25));

struct Build {
    const char* name;
    SessionOptions (*options)();
    // The design area with its scroll bars: (0,0) to here.
    int view_x2, view_y2;
    bool cloth_page_kept;  // page 1 holds the cloth picture all the time (EGA)
};

void PrintTo(const Build& b, std::ostream* os) {
    *os << b.name;
}

SessionOptions ega_options() {
    return {};
}

const Build kBuilds[] = {
    {"Ega", ega_options, 445, 314, true},
    {"Cga", cloth_check::cga_options, 435, 184, false},
    {"Hercules", cloth_check::hercules_options, 495, 314, false},
};

std::vector<std::string> repeat(const std::string& code, int n) {
    return std::vector<std::string>(std::size_t(n), code);
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string keys(const std::string& key, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "key " + key + "\n";
    return s;
}

// A run-length pattern file: code k over columns c1..c2 of rows r1..r2; only the first
// `rows_written` rows are in the file (fewer: the file ends before the pattern does).
std::string block_file(int c1, int c2, int r1, int r2, int k, int rows_written) {
    std::string out = std::to_string(c1) + "," + std::to_string(c2) + "," + std::to_string(r1) +
                      "," + std::to_string(r2) + "\r\n";
    for (int i = 0; i < rows_written; ++i) out += patfile_testing::record({{c2 - c1 + 1, k}});
    return out;
}

struct Case {
    const char* name;
    std::vector<std::string> setup;  // main-loop commands before the one undone
    std::string setup_input;         // what the setup's dialogs read
    std::vector<std::string> act;    // the commands of the step that is undone
    std::string act_input;
    std::vector<std::pair<std::string, std::string>> files = {};  // pattern files in the folder
    // The stitched session starts with a clear, so its cloth page has the frame a clear draws.
    bool reference_clears = false;
};

// The cursor at (10, 8), pen down there (a stitch in colour 0), the stroke ended by a menu key.
const std::vector<std::string> kPenDownAt10x8 =
    repeat("C", 7) + repeat("D", 2) + std::vector<std::string>{"P", "M"};
// A few stitches around (10..13, 8..10), the pen raised, the cursor at (12, 12).
const std::vector<std::string> kSmallDesign =
    kPenDownAt10x8 + std::vector<std::string>{"D", "D", "D", "X", "X", "A", "P", "X", "X", "M"};

std::vector<Case> cases() {
    const std::string copy_keys = "key Enter\n" + keys("Right", 3) + keys("Down", 2) +
                                  "key Enter\n" + keys("Right", 6) + keys("Down", 5) +
                                  "key Enter\n";
    return {
        {"PenStroke", kPenDownAt10x8, "", {"D", "D", "D", "X", "X", "C", "A"}, ""},
        {"MirrorStroke",
         repeat("D", 19) + repeat("X", 7) + std::vector<std::string>{"V"} + repeat("A", 4) +
             std::vector<std::string>{"P", "M"},
         "",
         {"A", "A", "W", "Q", "X"},
         ""},
        {"ColourChosenWithPenDown", kPenDownAt10x8, "", {"O"}, "key Right\nkey Right\nkey Enter\n"},
        {"Paint",
         kSmallDesign + std::vector<std::string>{"O"},
         keys("Right", 4) + "key Enter\n",
         {"B"},
         "key y\n"},
        {"Copy",
         kSmallDesign + repeat("W", 4) + repeat("A", 2),
         "",
         {"N"},
         copy_keys + "key c\nkey Space\n"},
        {"Move",
         kSmallDesign + repeat("W", 4) + repeat("A", 2),
         "",
         {"N"},
         copy_keys + "key m\nkey Space\n"},
        {"Centre", kSmallDesign, "", {"K"}, "key y\nkey y\nkey Space\n"},
        {"Clear", kSmallDesign, "", {"!"}, "key y\n", {}, true},
        {"Load",
         kSmallDesign,
         "",
         {"L"},
         "key Enter\n",
         {{"ADD.PAT", block_file(9, 14, 7, 9, 5, 3)}}},
        {"LoadFailingHalfWay",
         kSmallDesign,
         "",
         {"L"},
         "key Enter\nkey Space\n",
         {{"BROKEN.PAT", block_file(9, 14, 7, 12, 5, 3)}}},
    };
}

struct Shot {
    std::vector<std::vector<std::uint8_t>> pages;
    design::Grid grid;
    std::array<int, design::kColumns + 1> columns;
    std::array<int, design::kRows + 1> rows;
    // The editor state the screen shows.
    int cursor_c, cursor_r, origin_c, origin_r, colour, menu;
    PenState pen;
    bool mirror;
};

Shot shot(Editor& e) {
    Shot s{{},
           e.g().grid,
           e.g().column_count,
           e.g().row_count,
           e.g().cursor_c,
           e.g().cursor_r,
           e.g().origin_c,
           e.g().origin_r,
           e.g().colour,
           e.g().menu,
           e.g().pen,
           e.g().mirror};
    for (int p = 0; p < e.s.m().display().info().pages; ++p) s.pages.push_back(e.s.page(p).px);
    return s;
}

bool same_editor_state(const Shot& a, const Shot& b) {
    return a.cursor_c == b.cursor_c && a.cursor_r == b.cursor_r && a.origin_c == b.origin_c &&
           a.origin_r == b.origin_r && a.colour == b.colour && a.menu == b.menu && a.pen == b.pen &&
           a.mirror == b.mirror;
}

// The pixels of `page` (of width w) inside or outside the rectangle (0,0)-(x2,y2) equal
// those of `want`.
::testing::AssertionResult SamePixels(const std::vector<std::uint8_t>& page,
                                      const std::vector<std::uint8_t>& want, int w, int x2, int y2,
                                      bool inside) {
    if (page.size() != want.size()) return ::testing::AssertionFailure() << "page sizes differ";
    for (std::size_t i = 0; i < page.size(); ++i) {
        const int x = int(i % std::size_t(w)), y = int(i / std::size_t(w));
        if ((x <= x2 && y <= y2) != inside) continue;
        if (page[i] != want[i])
            return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is "
                                                 << int(page[i]) << ", expected " << int(want[i]);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameGridAndCounts(const Shot& a, const Shot& b) {
    if (a.grid.cells != b.grid.cells) return ::testing::AssertionFailure() << "the grids differ";
    if (a.columns != b.columns || a.rows != b.rows)
        return ::testing::AssertionFailure() << "the stitch counts differ";
    return ::testing::AssertionSuccess();
}

class UndoSteps : public ::testing::TestWithParam<Build> {};

TEST_P(UndoSteps, EveryCommandUndoesToTheStitchedScreenAndRedoesToItsOwn) {
    const Build& b = GetParam();
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        Editor a(c.setup_input + c.act_input, b.options());
        for (const auto& [name, bytes] : c.files)
            patfile_testing::write_file(a.s.folder() / name, bytes);
        for (const std::string& code : c.setup) a.command(code);
        const Shot before = shot(a);
        for (const std::string& code : c.act) a.command(code);
        const Shot done = shot(a);
        ASSERT_NE(done.grid.cells, before.grid.cells) << "the command changed nothing";
        const std::size_t tones = a.s.tones().size();

        a.command(kUndo);
        const Shot undone = shot(a);
        EXPECT_TRUE(SameGridAndCounts(undone, before));
        EXPECT_EQ(a.s.tones().size(), tones) << "an undo that undoes something is silent";

        // The same grid reached by stitching, shown at the view and cursor the undo kept.
        Editor ref(c.reference_clears ? "key y\n" + c.setup_input : c.setup_input, b.options());
        if (c.reference_clears) ref.command("!");
        for (const std::string& code : c.setup) ref.command(code);
        ASSERT_EQ(ref.g().grid.cells, before.grid.cells);
        design::MOVEVIEW(ref.g(), undone.origin_c, undone.origin_r, undone.cursor_c,
                         undone.cursor_r);
        design::DRAWCURSOR(ref.g());
        const Shot stitched = shot(ref);
        const int w = a.s.page(0).width;
        EXPECT_TRUE(SamePixels(undone.pages[0], stitched.pages[0], w, b.view_x2, b.view_y2, true))
            << "the design area";
        EXPECT_TRUE(SamePixels(undone.pages[0], done.pages[0], w, b.view_x2, b.view_y2, false))
            << "outside the design area";
        if (b.cloth_page_kept) {
            EXPECT_EQ(undone.pages[1], stitched.pages[1]) << "the cloth page";
        }
        // With the editor state back where it was, the screen is the one before, whole.
        if (same_editor_state(undone, before)) {
            EXPECT_EQ(undone.pages[0], before.pages[0]) << "the screen before";
            if (b.cloth_page_kept) {
                EXPECT_EQ(undone.pages[1], before.pages[1]);
            }
        }

        a.command(kRedo);
        const Shot redone = shot(a);
        EXPECT_TRUE(SameGridAndCounts(redone, done));
        EXPECT_EQ(redone.pages[0], done.pages[0]) << "the screen after the command";
        if (b.cloth_page_kept) {
            EXPECT_EQ(redone.pages[1], done.pages[1]) << "the cloth page";
        }
        EXPECT_EQ(a.s.tones().size(), tones) << "a redo that lays something is silent";
    }
}

INSTANTIATE_TEST_SUITE_P(AllBuilds, UndoSteps, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<Build>& info) {
                             return info.param.name;
                         });

}  // namespace
