// The window title through the headless host's title log, on every build run as a process,
// and stitching by dragging the pointer with the pen down (press, moves, release).
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "design/state.h"
#include "tests/design/support/mono_cloth_check.h"
#include "tests/design/support/process.h"
#include "tests/design/support/session.h"

namespace {

using design::kEmpty;
using testing_support::kSkipTitle;
using testing_support::Session;
using testing_support::SessionOptions;

struct ProcessBuild {
    const char* program;
    const char* adapter;
};

class UndoTitle : public ::testing::TestWithParam<ProcessBuild> {};

TEST_P(UndoTitle, TheLogHasOneLinePerChangeOfNameOrSavedState) {
    const TempFolder temp;
    const auto folder = temp.path;
    // The working folder gets a copy of LOGO.HQW from the source tree's data folder before the
    // program starts in it.
    std::filesystem::copy_file(std::string(NEEDLEPAD_SOURCE_DIR) + "/data/LOGO.HQW",
                               folder / "LOGO.HQW");
    const std::string script = std::string(kSkipTitle) +
                               "key p\n"                         // the pen down lays (1, 1)
                               "key Ctrl+Z\n"                    // back to the empty grid
                               "key Ctrl+Y\n"                    // (1, 1) again
                               "key s\ntype HEART\nkey Enter\n"  // saved
                               "key Right\n"                     // (2, 1)
                               "key Left\n"      // over (1, 1) in its own colour: no change
                               "key Ctrl+Z\n"    // as saved again
                               "key p\n"         // the pen up
                               "key !\nkey y\n"  // cleared: the empty grid counts as saved
                               "key Ctrl+Z\n"    // the saved pattern back, unlike the cleared one
                               "key Esc\nkey y\n";
    // The title log path points into the temporary folder, so each run starts with an empty log;
    // COMSPEC is set to /bin/sh for the process.
    const auto r =
        testing_support::run_process(testing_support::built_program(GetParam().program), folder,
                                     {{"COMSPEC", "/bin/sh"},
                                      {"NEEDLEPAD_ADAPTER", GetParam().adapter},
                                      {"NEEDLEPAD_TITLES", (folder / "titles.log").string()}},
                                     script);
    EXPECT_EQ(r.status, 0) << r.err;
    std::ifstream in(folder / "titles.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // A command that leaves both the name and the saved state as they were writes no line: the
    // Left over (1, 1) in its own colour and the pen going up add nothing. The Ctrl+Z that returns
    // to the saved grid gives the seventh line, without the star.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "untitled - Needlepad",
                         "untitled * - Needlepad",
                         "untitled - Needlepad",
                         "untitled * - Needlepad",
                         "HEART.PAT - Needlepad",
                         "HEART.PAT * - Needlepad",
                         "HEART.PAT - Needlepad",
                         "HEART.PAT * - Needlepad",
                     }));
    // The save under the typed name HEART left HEART.PAT in the folder.
    EXPECT_TRUE(std::filesystem::exists(folder / "HEART.PAT"));
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(AllBuilds, UndoTitle,
                         ::testing::Values(ProcessBuild{"NPCOLOR", "vga"},
                                           ProcessBuild{"NPLORES", "cga"},
                                           ProcessBuild{"NPHIRES", "hercules"}),
                         [](const ::testing::TestParamInfo<ProcessBuild>& info) {
                             return std::string(info.param.program);
                         });

// One build for the drag tests; pitch_x and pitch_y are the pixel width and height of one design
// cell.
struct DragBuild {
    const char* name;
    SessionOptions (*options)();
    int pitch_x, pitch_y;
};

void PrintTo(const DragBuild& b, std::ostream* os) {
    *os << b.name;
}

SessionOptions ega_options() {
    return {};
}

// The pixel at the middle of the design area's cell at view offset (dc, dr).
std::string at(const DragBuild& b, int dc, int dr) {
    // Cells start at pixel (20, 20). Example on EGA (pitch 8 by 6), offset (2, 2): x = 20 + 16 + 4
    // = 40, y = 20 + 12 + 3 = 35.
    return std::to_string(20 + dc * b.pitch_x + b.pitch_x / 2) + " " +
           std::to_string(20 + dr * b.pitch_y + b.pitch_y / 2);
}

using Cells = std::set<std::pair<int, int>>;

// Every stitched cell of the pattern as (column, row), so a whole grid compares as one set.
Cells stitched(const design::Program& g) {
    Cells out;
    for (int r = 1; r <= design::kRows; ++r)
        for (int c = 1; c <= design::kColumns; ++c)
            if (g.grid.at(c, r) != kEmpty) out.insert({c, r});
    return out;
}

class StitchDrag : public ::testing::TestWithParam<DragBuild> {};

TEST_P(StitchDrag, ThePointerLaysALineOfStitchesAsOneStroke) {
    const DragBuild& b = GetParam();
    // The pen down at (1, 1), ended by a menu key; a press on (3, 3), moves to (9, 6) (a
    // slanting jump) and (9, 10), the release there.
    const std::string drag = "key p\nkey m\npress " + at(b, 2, 2) + "\nmove " + at(b, 8, 5) +
                             "\nmove " + at(b, 8, 9) + "\nrelease " + at(b, 8, 9) + "\n";
    // The slanting jump from (3, 3) to (9, 6) is filled as (4, 4), (5, 4), (6, 5), (7, 5), (8, 6),
    // (9, 6); the move to (9, 10) adds (9, 7) to (9, 10). (1, 1) comes from the pen going down.
    const Cells line = {{1, 1}, {3, 3}, {4, 4}, {5, 4}, {6, 5}, {7, 5},
                        {8, 6}, {9, 6}, {9, 7}, {9, 8}, {9, 9}, {9, 10}};
    {
        Session s(kSkipTitle + drag + "key Esc\nkey y\n", b.options());
        EXPECT_EQ(s.run(), 0);
        EXPECT_EQ(stitched(s.g()), line);
        EXPECT_EQ(s.g().cursor_c, 9);
        EXPECT_EQ(s.g().cursor_r, 10);
    }
    {
        // A single Ctrl+Z removes the whole drag, but not (1, 1), whose step the m key closed.
        Session s(kSkipTitle + drag + "key Ctrl+Z\nkey Esc\nkey y\n", b.options());
        EXPECT_EQ(s.run(), 0);
        EXPECT_EQ(stitched(s.g()), (Cells{{1, 1}})) << "the drag is one step";
    }
}

// Nineteen Rights put the cursor on column 20, where v turns mirroring on; four Lefts bring it to
// 16. Each stitch at column c has its twin at 40 - c: (16, 1) pairs with (24, 1), and (14, 2) with
// (26, 2).
TEST_P(StitchDrag, MirrorModeLaysTheTwins) {
    const DragBuild& b = GetParam();
    // Mirror axis at column 20; the pen down at (16, 1); a drag from (14, 2) to (17, 5).
    std::string script = kSkipTitle;
    for (int i = 0; i < 19; ++i) script += "key Right\n";
    script += "key v\nkey Left\nkey Left\nkey Left\nkey Left\nkey p\nkey m\n";
    script += "press " + at(b, 13, 1) + "\nmove " + at(b, 16, 4) + "\nrelease " + at(b, 16, 4) +
              "\nkey Esc\nkey y\n";
    Session s(script, b.options());
    EXPECT_EQ(s.run(), 0);
    Cells want = {{16, 1}, {24, 1}};
    for (auto [c, r] : Cells{{14, 2}, {15, 3}, {16, 4}, {17, 5}}) {
        want.insert({c, r});
        want.insert({40 - c, r});
    }
    EXPECT_EQ(stitched(s.g()), want);
}

// Each case runs a fresh session and checks the stitched cells and the cursor after it quits.
TEST_P(StitchDrag, WithThePenUpOrAClickThePressActsAsAClickAlone) {
    const DragBuild& b = GetParam();
    struct Case {
        const char* name;
        std::string input;
        Cells want;
        int cursor_c, cursor_r;
    };
    const Case cases[] = {
        {"pen up: the drag only moves the cursor to the press",
         "press " + at(b, 4, 4) + "\nmove " + at(b, 9, 9) + "\nrelease " + at(b, 9, 9) + "\n",
         {},
         5,
         5},
        {"pen down: a click lays one stitch",
         "key p\nkey m\nclick " + at(b, 4, 4) + "\n",
         {{1, 1}, {5, 5}},
         5,
         5},
        {"pen down: a key while the button is down ends the drag",
         "key p\nkey m\npress " + at(b, 4, 4) + "\nkey Right\nmove " + at(b, 9, 4) + "\nrelease " +
             at(b, 9, 4) + "\n",
         {{1, 1}, {5, 5}, {6, 5}},
         6,
         5},
        {"pen down: a click that ends a load's error message starts no drag",
         "key p\nkey m\nkey l\nkey Enter\nclick " + at(b, 8, 8) + "\nkey Right\n",
         {{1, 1}, {2, 1}},
         2,
         1},
    };
    for (const Case& c : cases) {
        Session s(kSkipTitle + c.input + "key Esc\nkey y\n", b.options());
        // The file goes into every session's folder before the run; the fourth case's load gets an
        // error message from it, and the click that dismisses that message must lay no stitch.
        std::ofstream(s.folder() / "BROKEN.PAT") << "not a pattern\r\n";
        EXPECT_EQ(s.run(), 0) << c.name;
        EXPECT_EQ(stitched(s.g()), c.want) << c.name;
        EXPECT_EQ(s.g().cursor_c, c.cursor_c) << c.name;
        EXPECT_EQ(s.g().cursor_r, c.cursor_r) << c.name;
    }
}

// The test names come from the build names: Ega, Cga and Hercules.
INSTANTIATE_TEST_SUITE_P(
    AllBuilds, StitchDrag,
    ::testing::Values(DragBuild{"Ega", ega_options, 8, 6},
                      DragBuild{"Cga", cloth_check::cga_options, 10, 6},
                      DragBuild{"Hercules", cloth_check::hercules_options, 10, 6}),
    [](const ::testing::TestParamInfo<DragBuild>& info) { return std::string(info.param.name); });

}  // namespace
