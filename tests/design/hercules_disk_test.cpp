// Pattern files in the Hercules build: the browser panel's places, the end of a deletion as
// on EGA, and loading through PLACESTITCH that names the pattern once the file is read whole.
#include <gtest/gtest.h>

#include "design/grid.h"
#include "tests/design/support/mono_disk.h"
#include "tests/design/support/pixels.h"

namespace {

using namespace design;
using mono_disk::Files;
using mono_disk::Folder;
using testing_support::CountsMatchGrid;

// One profile is shared by every Folder in these tests.
const profiles::Profile& hercules = profiles::hercules_profile();

// ASTER.PAT is the current file when the browser opens, because Enter alone deletes it in the
// deletion test; one Down key makes LILY current.
const Files kThree = {{"ROSE.PAT", mono_disk::row_file(3, 3, 1, 4)},
                      {"ASTER.PAT", mono_disk::row_file(1, 1, 1, 1)},
                      {"LILY.PAT", mono_disk::row_file(2, 2, 1, 2)}};

TEST(HerculesDisk, BrowserPanelInEachMode) {
    struct Case {
        int mode;
        const char* title_row;
        const char* enter_row;
    };
    // Mode 0 is loading and mode 1 is deleting; each row string is the panel's text for that row.
    for (const Case& tc : {Case{0, "   LOAD PATTERN  ", " <ENTER> = Load  "},
                           Case{1, "  DELETE PATTERN ", " <ENTER> = Delete "}}) {
        Folder f(hercules, kThree, "key Down\n");
        // Marks beside the panel: the panel covers columns 61 to 77 only.
        for (int row = 5; row <= 11; ++row) {
            print_at(f.s.g(), row, 60, "#");
            print_at(f.s.g(), row, 78, "#");
        }
        // A status of 3 means the script ran out while the browser was waiting for input.
        EXPECT_EQ(f.disk(tc.mode), 3) << "waits in the browser";
        EXPECT_TRUE(f.shows(5, 60, "#" + std::string(tc.title_row)));
        EXPECT_TRUE(f.shows(6, 60, "#     3 on File   #"));
        // char(24) and char(25) are the PC character set's up and down arrows.
        EXPECT_TRUE(f.shows(7, 60, "# " + std::string(1, char(24)) + " = Prev pattern#"));
        EXPECT_TRUE(f.shows(8, 60, "# " + std::string(1, char(25)) + " = Next pattern#"));
        EXPECT_TRUE(f.shows(9, 60, "#" + std::string(tc.enter_row)));
        EXPECT_TRUE(f.shows(10, 60, "#" + std::string(17, ' ') + "#"));
        EXPECT_TRUE(f.shows(11, 60, "# CURRENT=LILY    #"));
    }
}

TEST(HerculesDisk, NoPatternsMessagesAsOnEga) {
    for (int mode : {0, 1}) {
        // An empty folder with no keys, so the message stays up while the program waits and the
        // status is 3.
        Folder f(hercules, {}, "");
        EXPECT_EQ(f.disk(mode), 3);
        EXPECT_TRUE(f.message(mode == 0 ? "No patterns to load. Press a key to continue"
                                        : "No patterns to delete. Press a key to continue"));
    }
}

TEST(HerculesDisk, EndOfADeletionLeavesTheCursor) {
    // Enter picks the current file, ASTER, and y confirms the deletion.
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

TEST(HerculesLoad, PlacesStitchesAndNamesThePatternWhenReadWhole) {
    // As the checks read it, this file puts code 5 in columns 2..4 of row 3.
    Folder f(hercules, {{"ROSE.PAT", mono_disk::row_file(2, 4, 3, 5)}}, "");
    Program& g = f.s.g();
    g.cursor_c = 7, g.cursor_r = 9;
    g.pattern_name = "OLD.PAT";
    EXPECT_EQ(f.load("ROSE"), -1);
    for (int c = 2; c <= 4; ++c) {
        EXPECT_EQ(g.grid.at(c, 3), 5) << c;
        // Each stitch is drawn on page 0 at (21 + 10(c-1), 33); for example, c = 2 gives (31,33).
        EXPECT_EQ(f.s.page(0).at(21 + 10 * (c - 1), 21 + 12), 1) << c << ": drawn as laid";
    }
    EXPECT_TRUE(CountsMatchGrid(g));
    EXPECT_EQ(g.pattern_name, "ROSE.PAT");
    EXPECT_EQ(f.beeps(), 1);
    // The cursor is set before the load and found unchanged after it, so the view is not redrawn.
    EXPECT_EQ(g.cursor_c, 7) << "no redraw of the view";
}

TEST(HerculesLoad, FailuresSayErrorReadingTheFileAndKeepTheOldName) {
    // NONE has no file at all, while SHORT exists but is truncated.
    for (const char* name : {"NONE", "SHORT"}) {
        const bool exists = std::string(name) == "SHORT";
        Files files;
        if (exists) files.push_back({"SHORT.PAT", mono_disk::truncated_file(1, 3, 6)});
        // With no keys, load stops while the error message waits; the second Folder answers it
        // with Space and returns -1.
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
        // For SHORT, cell (3,1) still holds 6 after the failure, so stitches read before the
        // failure stay in the grid while the old name is kept.
        EXPECT_EQ(g.grid.at(3, 1), exists ? 6 : kEmpty) << name;
        EXPECT_FALSE(f.s.m().armed()) << "the trap is given back: none was armed before";
    }
}

}  // namespace
