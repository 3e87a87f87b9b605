// Pattern files in the two-colour builds: the browser panel's places and its messages in
// both; in the CGA build the redraw after a deletion and loading that keeps counts and codes
// only, names the pattern once the file is read whole and redraws the design area after it;
// in the Hercules build the end of a deletion as on EGA and loading through PLACESTITCH that
// names the pattern once the file is read whole.
#include <gtest/gtest.h>

#include <string>

#include "design/grid.h"
#include "tests/design/support/mono_disk.h"
#include "tests/design/support/pixels.h"

namespace {

using namespace design;
using mono_disk::Files;
using mono_disk::Folder;
using testing_support::CountsMatchGrid;

// Profile references used by the tests below that run on one build only; the parameterised tests
// call the Build's own profile function instead.
const profiles::Profile& cga = profiles::cga_profile();
const profiles::Profile& hercules = profiles::hercules_profile();

// The browser counts these three files as "3 on File". With no keys the CGA panel names ASTER. One
// Down on Hercules gives LILY, and two Downs on CGA give ROSE. In both builds, Enter then y
// deletes ASTER.PAT.
const Files kThree = {{"ROSE.PAT", mono_disk::row_file(3, 3, 1, 4)},
                      {"ASTER.PAT", mono_disk::row_file(1, 1, 1, 1)},
                      {"LILY.PAT", mono_disk::row_file(2, 2, 1, 2)}};

struct Build {
    const char* name;
    const profiles::Profile& (*profile)();
    const char* browser_keys;  // keys given to the browser before it waits
    int left;                  // the column left of the panel
    std::string row7;          // between the marks on row 7
    // Printed only when the row 7 check fails.
    const char* row7_note;
    std::string row11;  // between the marks on row 11
    // The message expected when a folder with no pattern files is opened in mode 0.
    const char* no_patterns_to_load;
    // The same for mode 1.
    const char* no_patterns_to_delete;
};

// The columns are consistent across tests: with CGA's left of 59 the panel spans columns 60 to 76,
// so its row 11 text starts at column 60, and "CURRENT=ROSE" in the CGA step test starts at 61.
// Hercules gets one Down key first, so its row 7 shows the Prev line while CGA's stays blank.
const Build kBuilds[] = {
    {"Cga", profiles::cga_profile, "", 59, std::string(17, ' '), "no previous name",
     " CURRENT=ASTER   ", "No patterns to load.  Press any key",
     "No patterns to delete.  Press any key"},
    {"Hercules", profiles::hercules_profile, "key Down\n", 60,
     " " + std::string(1, char(24)) + " = Prev pattern", "", " CURRENT=LILY    ",
     "No patterns to load. Press a key to continue",
     "No patterns to delete. Press a key to continue"},
};

// Each test below runs once per entry of kBuilds.
class MonoDisk : public testing::TestWithParam<Build> {};

TEST_P(MonoDisk, BrowserPanelInEachMode) {
    const Build& b = GetParam();
    struct Case {
        int mode;
        const char* title_row;
        const char* enter_row;
    };
    // Mode 0 opens the browser for loading and mode 1 for deleting; only the title and Enter rows
    // differ between them.
    for (const Case& tc : {Case{0, "   LOAD PATTERN  ", " <ENTER> = Load  "},
                           Case{1, "  DELETE PATTERN ", " <ENTER> = Delete "}}) {
        // A fresh Folder for each mode gives every case the full three files and its own copy of
        // the scripted keys.
        Folder f(b.profile(), kThree, b.browser_keys);
        // Marks beside the panel: the panel covers the 17 columns between them only.
        const int l = b.left, r = b.left + 18;
        // Rows 5 to 11 are the panel's seven rows. The marks are printed before the browser runs,
        // so a panel drawn one column too wide would overwrite them and fail the checks.
        for (int row = 5; row <= 11; ++row) {
            print_at(f.s.g(), row, l, "#");
            print_at(f.s.g(), row, r, "#");
        }
        // The browser stops here once the scripted keys run out.
        EXPECT_EQ(f.disk(tc.mode), 3) << "waits in the browser";
        EXPECT_TRUE(f.shows(5, l, "#" + std::string(tc.title_row)));
        EXPECT_TRUE(f.shows(6, l, "#     3 on File   #"));
        EXPECT_TRUE(f.shows(7, l, "#" + b.row7 + "#")) << b.row7_note;
        EXPECT_TRUE(f.shows(8, l, "# " + std::string(1, char(25)) + " = Next pattern#"));
        EXPECT_TRUE(f.shows(9, l, "#" + std::string(tc.enter_row)));
        EXPECT_TRUE(f.shows(10, l, "#" + std::string(17, ' ') + "#"));
        EXPECT_TRUE(f.shows(11, l, "#" + b.row11 + "#"));
    }
}

TEST_P(MonoDisk, NoPatternsMessages) {
    const Build& b = GetParam();
    for (int mode : {0, 1}) {
        // An empty folder with no keys; disk returns 3 because it waits on the message.
        Folder f(b.profile(), {}, "");
        EXPECT_EQ(f.disk(mode), 3);
        EXPECT_TRUE(f.message(mode == 0 ? b.no_patterns_to_load : b.no_patterns_to_delete));
    }
}

// The generator names each instance after its build, for example
// Builds/MonoDisk.NoPatternsMessages/Cga.
INSTANTIATE_TEST_SUITE_P(Builds, MonoDisk, testing::ValuesIn(kBuilds),
                         [](const testing::TestParamInfo<Build>& info) {
                             return std::string(info.param.name);
                         });

TEST(CgaDisk, StepsShowTheNameAtColumn69) {
    Folder f(cga, kThree, "key Down\nkey Down\n");
    EXPECT_EQ(f.disk(0), 3);
    EXPECT_TRUE(f.shows(7, 60, " " + std::string(1, char(24)) + " = Prev pattern"));
    EXPECT_TRUE(f.shows(8, 60, std::string(17, ' ')));
    EXPECT_TRUE(f.shows(11, 61, "CURRENT=ROSE    "));
}

// The view origin (11, 21) and cursor (15, 30) differ, so moving the cursor to the origin can be
// seen.
TEST(CgaDisk, EndOfADeletionRedrawsTheViewWithTheCursorAtItsCorner) {
    Folder f(cga, kThree, "key Enter\nkey y\n");
    Program& g = f.s.g();
    g.origin_c = 11, g.origin_r = 21;
    g.cursor_c = 15, g.cursor_r = 30;
    // A stitch in the grid that the screen does not show yet.
    g.grid.store(12, 21, 2);
    // The counts agree with the one stored stitch, keeping the grid and its counts consistent.
    g.column_count[12] = g.row_count[21] = 1;
    // -1 means the call finished instead of waiting for more keys.
    EXPECT_EQ(f.disk(1), -1);
    EXPECT_FALSE(std::filesystem::exists(f.s.folder() / "ASTER.PAT"));
    EXPECT_EQ(f.beeps(), 1);
    EXPECT_EQ(g.cursor_c, 11);
    EXPECT_EQ(g.cursor_r, 21);
    EXPECT_EQ(g.origin_c, 11);
    EXPECT_EQ(g.origin_r, 21);
    // The redrawn view shows the stitch's cell lit.
    EXPECT_EQ(f.s.page(0).at(21 + 10 + 1, 21), 1);
}

// The file given is expected to load as code 5 in columns 2 to 4 of row 3, with column 5 left
// empty.
TEST(CgaLoad, LaysCountsAndCodesNamesThePatternAndRedraws) {
    Folder f(cga, {{"ROSE.PAT", mono_disk::row_file(2, 4, 3, 5)}}, "");
    Program& g = f.s.g();
    // Cursor and name are set to values the load must change: the redraw puts the cursor at 1, 1
    // and the name becomes ROSE.PAT.
    g.cursor_c = 7, g.cursor_r = 9;
    g.pattern_name = "OLD.PAT";
    EXPECT_EQ(f.load("ROSE"), -1);
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(g.grid.at(c, 3), 5) << c;
    EXPECT_EQ(g.grid.at(5, 3), kEmpty);
    EXPECT_TRUE(CountsMatchGrid(g));
    EXPECT_EQ(g.pattern_name, "ROSE.PAT");
    EXPECT_EQ(f.beeps(), 1);
    EXPECT_EQ(g.cursor_c, 1) << "MOVEVIEW at the view origin";
    EXPECT_EQ(g.cursor_r, 1);
    // Cells (2..4, 3) lit in the redrawn design area.
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(f.s.page(0).at(21 + 10 * (c - 1), 21 + 12), 1) << c;
}

// Two failures: a file that does not exist and one that ends early.
TEST(CgaLoad, FailuresSayErrorReadingTheFileAndKeepTheOldName) {
    struct Case {
        const char* name;
        std::string bytes;  // "" : no such file
        bool redraws;       // only after a read failure
    };
    const Case cases[] = {{"NONE", "", false}, {"SHORT", mono_disk::truncated_file(1, 3, 6), true}};
    for (const Case& tc : cases) {
        Files files;
        if (!tc.bytes.empty()) files.push_back({std::string(tc.name) + ".PAT", tc.bytes});
        // With no keys, the error message stays up and load returns 3, so its text can be read.
        Folder waiting(cga, files, "");
        EXPECT_EQ(waiting.load(tc.name), 3) << tc.name;
        EXPECT_TRUE(waiting.message("Error Reading " + std::string(tc.name) + ".PAT"));

        // Space dismisses the message and lets load run to its end.
        Folder f(cga, files, "key Space\n");
        Program& g = f.s.g();
        g.cursor_c = 7, g.cursor_r = 9;
        g.pattern_name = "OLD.PAT";
        EXPECT_EQ(f.load(tc.name), -1) << tc.name;
        EXPECT_EQ(g.pattern_name, "OLD.PAT") << tc.name;
        EXPECT_EQ(f.beeps(), 1) << tc.name;
        EXPECT_TRUE(CountsMatchGrid(g));
        // Only the truncated file leads to a redraw, which resets the cursor to 1. The missing
        // file leaves the cursor at 7.
        EXPECT_EQ(g.cursor_c, tc.redraws ? 1 : 7) << tc.name;
        if (tc.redraws) {
            EXPECT_EQ(g.grid.at(3, 1), 6) << "the row before the failure stays";
            // Column 3 on row 1 lies two cell widths of 10 right of x 21, on y 21.
            EXPECT_EQ(f.s.page(0).at(21 + 20, 21), 1) << "and is shown";
        }
    }
}

// The same deletion as on CGA, but the Hercules build leaves the cursor where it was.
TEST(HerculesDisk, EndOfADeletionLeavesTheCursor) {
    Folder f(hercules, kThree, "key Enter\nkey y\n");
    Program& g = f.s.g();
    g.origin_c = 11, g.origin_r = 21;
    g.cursor_c = 15, g.cursor_r = 30;
    EXPECT_EQ(f.disk(1), -1);
    EXPECT_FALSE(std::filesystem::exists(f.s.folder() / "ASTER.PAT"));
    EXPECT_EQ(f.beeps(), 1);
    EXPECT_EQ(g.cursor_c, 15);
    EXPECT_EQ(g.cursor_r, 30);
}

// Each stitch is drawn as it is placed, so the page shows the cells without a view redraw.
TEST(HerculesLoad, PlacesStitchesAndNamesThePatternWhenReadWhole) {
    Folder f(hercules, {{"ROSE.PAT", mono_disk::row_file(2, 4, 3, 5)}}, "");
    Program& g = f.s.g();
    g.cursor_c = 7, g.cursor_r = 9;
    g.pattern_name = "OLD.PAT";
    EXPECT_EQ(f.load("ROSE"), -1);
    for (int c = 2; c <= 4; ++c) {
        EXPECT_EQ(g.grid.at(c, 3), 5) << c;
        EXPECT_EQ(f.s.page(0).at(21 + 10 * (c - 1), 21 + 12), 1) << c << ": drawn as laid";
    }
    EXPECT_TRUE(CountsMatchGrid(g));
    EXPECT_EQ(g.pattern_name, "ROSE.PAT");
    EXPECT_EQ(f.beeps(), 1);
    EXPECT_EQ(g.cursor_c, 7) << "no redraw of the view";
}

TEST(HerculesLoad, FailuresSayErrorReadingTheFileAndKeepTheOldName) {
    for (const char* name : {"NONE", "SHORT"}) {
        // Only SHORT gets a file in the folder; NONE stays missing.
        const bool exists = std::string(name) == "SHORT";
        Files files;
        if (exists) files.push_back({"SHORT.PAT", mono_disk::truncated_file(1, 3, 6)});
        Folder waiting(hercules, files, "");
        EXPECT_EQ(waiting.load(name), 3) << name;
        EXPECT_TRUE(waiting.message("Error Reading " + std::string(name) + ".PAT"));

        Folder f(hercules, files, "key Space\n");
        Program& g = f.s.g();
        g.pattern_name = "OLD.PAT";
        EXPECT_EQ(f.load(name), -1) << name;
        EXPECT_EQ(g.pattern_name, "OLD.PAT") << name;
        EXPECT_EQ(f.beeps(), 1) << name;
        EXPECT_TRUE(CountsMatchGrid(g));
        // The missing file places nothing. The truncated one keeps the row read before the
        // failure.
        EXPECT_EQ(g.grid.at(3, 1), exists ? 6 : kEmpty) << name;
        EXPECT_FALSE(f.s.m().armed()) << "the trap is given back: none was armed before";
    }
}

}  // namespace
