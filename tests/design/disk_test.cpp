// The pattern directory on every build: the listing, the browser panel, loading and
// deleting. The two-colour builds print the panel in their one colour; the CGA redraws the
// view after a deletion and loading keeps counts and codes only, names the pattern once the
// file is read whole and redraws the design area after it; the Hercules build ends a
// deletion as the EGA does and loads through PLACESTITCH.
#include <gtest/gtest.h>

#include <cstdio>

#include "design/grid.h"
#include "design/menu.h"
#include "design/patfiles/disk.h"
#include "tests/design/support/builds.h"
#include "tests/design/support/patfile_helpers.h"
#include "tests/design/support/pattern_folder.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"

namespace {

using namespace design;
using namespace patfile_testing;
using pattern_folder::Files;
using pattern_folder::Folder;
using testing_support::Build;
using testing_support::CountsMatchGrid;
using testing_support::PlacedText;
using testing_support::RectIs;
using testing_support::Session;

// A one-stitch pattern file: colour k at cell (c, 1).
std::string one_stitch(int c, int k) {
    return std::to_string(c) + "," + std::to_string(c) + ",1,1\r\n\"%" + char(k + 36) + "\"\r\n";
}

// The menu panel's rows 5 to 11, columns 59 to 77.
screen::Block menu_panel(Session& s) {
    return s.m().get_block(58 * 8, 4 * 14, 77 * 8 - 1, 11 * 14 - 1);
}

// A started editor, FILE MENU shown, with pattern files named in `files` (file name, bytes).
struct Directory {
    Directory(const std::vector<std::pair<std::string, std::string>>& files,
              const std::string& keys)
        : s(std::string(testing_support::kSkipTitle) + keys) {
        s.startup();
        for (const auto& [name, bytes] : files) write_file(s.folder() / name, bytes);
        s.g().menu = 1;
        SHOWMENU(s.g());
        panel = menu_panel(s).px;
        tones_before = s.tones().size();
    }
    // DISK as the main loop calls it; the status of a run that ends inside it, or -1.
    int disk(int mode) {
        return s.call([&](Program& g) { DISK(g, mode); });
    }
    int beeps() { return beeps_since(s, tones_before); }
    bool panel_back() { return menu_panel(s).px == panel; }
    bool message_at_rest() { return RectIs(s.page(0), 14, 317, 426, 340, 7); }
    Session s;
    std::vector<std::uint8_t> panel;
    std::size_t tones_before = 0;
};

const std::vector<std::pair<std::string, std::string>> kThree = {{"ROSE.PAT", one_stitch(3, 4)},
                                                                 {"ASTER.PAT", one_stitch(1, 1)},
                                                                 {"LILY.PAT", one_stitch(2, 2)}};

TEST(Disk, NoPatternsSaysSoInEachMode) {
    struct Case {
        int mode;
        const char* message;
    };
    for (const Case& tc : {Case{0, "No patterns to load. Press a key to continue"},
                           Case{1, "No patterns to delete. Press a key to continue"}}) {
        // Other files are no patterns.
        const std::vector<std::pair<std::string, std::string>> others = {
            {"NOTES.TXT", "x"}, {"PAT", "x"}, {"LONGERNAME.PAT", one_stitch(1, 1)}};
        Directory waiting(others, "");
        EXPECT_EQ(waiting.disk(tc.mode), 3) << "waits for a key";
        EXPECT_TRUE(MessageShows(waiting.s, tc.message));

        Directory d(others, "key Space\n");
        EXPECT_EQ(d.disk(tc.mode), -1);
        EXPECT_EQ(d.beeps(), 1);
        EXPECT_TRUE(d.message_at_rest());
        EXPECT_TRUE(d.panel_back()) << "the menu panel was never replaced";
        EXPECT_EQ(folder_names(d.s.folder()),
                  (std::vector<std::string>{"LONGERNAME.PAT", "NOTES.TXT", "PAT"}))
            << "the scratch files are gone";
    }
}

TEST(Disk, ListingThatCannotBeReadSaysSo) {
    // The folder is gone from under the program: it cannot be listed.
    Directory waiting(kThree, "");
    std::filesystem::remove_all(waiting.s.folder());
    EXPECT_EQ(waiting.disk(0), 3);
    EXPECT_TRUE(MessageShows(waiting.s, "Error getting disk directory"));

    // The tone log went with the folder, so the beep cannot be counted here.
    Directory d(kThree, "key Space\n");
    std::filesystem::remove_all(d.s.folder());
    EXPECT_EQ(d.disk(0), -1);
    EXPECT_TRUE(d.message_at_rest());
    EXPECT_TRUE(d.panel_back());
    EXPECT_FALSE(std::filesystem::exists(d.s.folder())) << "nothing was created";
    EXPECT_TRUE(d.s.m().armed()) << "the main module's trap is back";
}

// The listing is made in memory: files of the names the command shell's listing once used
// are neither read nor written nor deleted, whatever they are.
TEST(Disk, FilesNamedLikeTheOldScratchFilesAreLeftAlone) {
    Directory d(kThree, "key Enter\n");
    std::filesystem::create_directory(d.s.folder() / "PATS.DAT");
    write_file(d.s.folder() / "PATS.DAT" / "inside", "kept");
    write_file(d.s.folder() / "@XXXXXXX.PAT", "1,1,1,1\r\n\"%%\"\r\n");
    EXPECT_EQ(d.disk(0), -1);
    EXPECT_EQ(d.s.g().grid.at(1, 1), 1) << "ASTER, the first name, was loaded";
    EXPECT_EQ(folder_names(d.s.folder()),
              (std::vector<std::string>{"@XXXXXXX.PAT", "ASTER.PAT", "LILY.PAT", "PATS.DAT",
                                        "ROSE.PAT"}));
    EXPECT_EQ(read_file(d.s.folder() / "PATS.DAT" / "inside"), "kept");
    EXPECT_EQ(read_file(d.s.folder() / "@XXXXXXX.PAT"), "1,1,1,1\r\n\"%%\"\r\n");
}

// Names the listing cannot show as they are get a short name that opens the same file: a
// control character in the name, or names that differ only in case.
TEST(Disk, NamesTheListingCannotShowStillOpenTheirFile) {
    struct Case {
        const char* keys;
        const char* shown;  // the CURRENT name when the file is chosen
        int column;         // the loaded file's stitch
    };
    const Case cases[] = {
        {"", "A_B~1", 1},                              // "A\nB.PAT"
        {"key Down\n", "ROSE", 2},                     // "ROSE.PAT" keeps its name
        {"key Down\nkey Down\n", "ROSE~1", 3},         // "rose.pat"
        {"key Down\nkey Down\nkey Down\n", "_~1", 4},  // "\r.pat"
    };
    const std::vector<std::pair<std::string, std::string>> files = {{"A\nB.PAT", one_stitch(1, 1)},
                                                                    {"ROSE.PAT", one_stitch(2, 2)},
                                                                    {"rose.pat", one_stitch(3, 3)},
                                                                    {"\r.pat", one_stitch(4, 4)}};
    for (const Case& tc : cases) {
        Directory browsing(files, tc.keys);
        EXPECT_EQ(browsing.disk(0), 3) << tc.shown;
        std::string shown = tc.shown;
        shown.resize(8, ' ');
        EXPECT_TRUE(TextShows(browsing.s, 11, 70, shown, 12)) << tc.shown;
        EXPECT_TRUE(TextShows(browsing.s, 6, 62, "  4 on File", 12)) << tc.shown;

        Directory d(files, std::string(tc.keys) + "key Enter\n");
        EXPECT_EQ(d.disk(0), -1) << tc.shown;
        EXPECT_EQ(d.s.g().grid.at(tc.column, 1), tc.column) << tc.shown;
        EXPECT_EQ(d.s.g().pattern_name, std::string(tc.shown) + ".PAT");
        int stitched = 0;
        for (int c = 1; c <= kColumns; ++c) stitched += d.s.g().grid.at(c, 1) != kEmpty;
        EXPECT_EQ(stitched, 1) << tc.shown;
    }
    // Deleting a short-named pattern deletes that file and no other.
    Directory del({{"A\nB.PAT", one_stitch(1, 1)}, {"A_B.PAT", one_stitch(2, 2)}},
                  "key Down\nkey Enter\nkey y\n");
    EXPECT_EQ(del.disk(1), -1);
    EXPECT_EQ(folder_names(del.s.folder()), std::vector<std::string>{"A_B.PAT"});
}

TEST(Disk, StepsThroughTheNamesAndBeepsAtBothEnds) {
    struct Case {
        const char* keys;
        const char* shown;
        int beeps;
        bool prev, next;
    };
    const Case cases[] = {
        {"", "ASTER", 0, false, true},
        {"key Up\n", "ASTER", 1, false, true},
        {"key w\n", "ASTER", 1, false, true},
        {"key Down\n", "LILY", 0, true, true},
        {"key x\nkey x\n", "ROSE", 0, true, false},
        {"key Down\nkey Down\nkey Down\n", "ROSE", 1, true, false},
        {"key Down\nkey Down\nkey Up\n", "LILY", 0, true, true},
        {"key Down\nkey Q\nkey 7\n", "LILY", 0, true, true},  // other keys do nothing
        // Typed menu letters: G L O J Y step back, H S P T / step on.
        {"key h\nkey s\nkey g\n", "LILY", 0, true, true},
        {"key p\nkey t\nkey l\nkey o\n", "ASTER", 0, false, true},
        {"key /\nkey j\nkey y\n", "ASTER", 1, false, true},
        // Clicks on the first two lines of the FILE MENU's box.
        {"click 500 100\nclick 500 100\nclick 500 86\n", "LILY", 0, true, true},
    };
    for (const auto& tc : cases) {
        Directory d(kThree, tc.keys);
        EXPECT_EQ(d.disk(0), 3) << tc.keys;
        EXPECT_EQ(d.beeps(), tc.beeps) << tc.keys;
        std::string shown = tc.shown;
        shown.resize(8, ' ');
        EXPECT_TRUE(TextShows(d.s, 11, 70, shown, 12)) << tc.keys;
        const std::string up = std::string(1, char(24)) + " = Prev pattern";
        const std::string down = std::string(1, char(25)) + " = Next pattern";
        EXPECT_TRUE(TextShows(d.s, 7, 60, tc.prev ? up : std::string(16, ' '), tc.prev ? 14 : 0))
            << tc.keys;
        EXPECT_TRUE(TextShows(d.s, 8, 60, tc.next ? down : std::string(16, ' '), tc.next ? 14 : 0))
            << tc.keys;
    }
}

TEST(Disk, OnePatternBothArrowLinesBlankAndEnterChoosesIt) {
    const std::vector<std::pair<std::string, std::string>> one = {{"ONLY.PAT", one_stitch(4, 9)}};
    Directory d(one, "key Up\nkey Down\nkey Enter\n");
    EXPECT_EQ(d.disk(0), -1);
    EXPECT_EQ(d.beeps(), 3) << "Up, Down, and the completion";
    EXPECT_EQ(d.s.g().grid.at(4, 1), 9);
    EXPECT_EQ(d.s.g().pattern_name, "ONLY.PAT");

    Directory blank(one, "key Up\n");
    EXPECT_EQ(blank.disk(0), 3);
    EXPECT_TRUE(TextShows(blank.s, 7, 59, std::string(19, ' '), 0));
    EXPECT_TRUE(TextShows(blank.s, 8, 59, std::string(19, ' '), 0));
    EXPECT_TRUE(TextShows(blank.s, 6, 62, "  1 on File", 12));
}

TEST(Disk, ChoosingLoadsThePattern) {
    struct Case {
        const char* keys;
        int menu;
        int column;  // where the chosen pattern's stitch lies
    };
    const Case cases[] = {
        {"key Down\nkey Enter\n", 1, 2},
        {"key Down\nkey Down\nkey f\n", 1, 3},  // F, I, B, N, M choose
        {"key m\n", 0, 1},
        // A click in the same poll as a key would replace it: the move keeps them apart.
        {"key Down\nmove 500 115\nclick 500 115\n", 1, 2},  // the FILE MENU's third line
        {"key Down\nmove 500 115\nclick 500 115\n", 3, 2},  // the CLOTH MENU's third line
    };
    for (const auto& tc : cases) {
        Directory d(kThree, tc.keys);
        d.s.g().menu = tc.menu;
        SHOWMENU(d.s.g());
        d.panel = menu_panel(d.s).px;
        EXPECT_EQ(d.disk(0), -1) << tc.keys;
        EXPECT_EQ(d.s.g().grid.at(tc.column, 1), tc.column == 1   ? 1
                                                 : tc.column == 2 ? 2
                                                                  : 4)
            << tc.keys;
        int stitched = 0;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c) stitched += d.s.g().grid.at(c, r) != kEmpty;
        EXPECT_EQ(stitched, 1) << tc.keys;
        EXPECT_TRUE(CountsMatchGrid(d.s.g()));
        EXPECT_EQ(d.beeps(), 1) << tc.keys;
        EXPECT_TRUE(d.panel_back()) << tc.keys;
        EXPECT_TRUE(d.message_at_rest()) << tc.keys;
        EXPECT_TRUE(d.s.m().armed());
        EXPECT_EQ(folder_names(d.s.folder()),
                  (std::vector<std::string>{"ASTER.PAT", "LILY.PAT", "ROSE.PAT"}));
    }
}

TEST(Disk, LowerCaseFileNamesAreListedAndOpened) {
    Directory d({{"daisy.pat", one_stitch(6, 7)}, {"Tulip.Pat", one_stitch(8, 3)}},
                "key Down\nkey Enter\n");
    EXPECT_EQ(d.disk(0), -1);
    EXPECT_EQ(d.s.g().grid.at(8, 1), 3);
    EXPECT_EQ(d.s.g().pattern_name, "TULIP.PAT");
}

TEST(Disk, EscapeLeavesWithTheMenuPanelAndNothingChanged) {
    for (const char* keys : {"key Esc\n", "key Down\nkey Esc\n", "click 500 115\n"}) {
        Directory d(kThree, keys);
        if (std::string(keys).starts_with("click")) {
            d.s.g().menu = 5;  // OTHER MENU: its third line is the exit
            SHOWMENU(d.s.g());
            d.panel = menu_panel(d.s).px;
        }
        const auto before = d.s.page(0).px;
        EXPECT_EQ(d.disk(1), -1) << keys;
        EXPECT_EQ(d.beeps(), 0) << keys;
        EXPECT_EQ(d.s.page(0).px, before) << keys;
        EXPECT_EQ(folder_names(d.s.folder()),
                  (std::vector<std::string>{"ASTER.PAT", "LILY.PAT", "ROSE.PAT"}))
            << keys;
    }
}

TEST(Disk, OtherMenuClicksOnTheFirstTwoLinesDoNothing) {
    Directory d(kThree, "click 500 86\nclick 500 100\n");
    d.s.g().menu = 5;
    EXPECT_EQ(d.disk(0), 3);
    EXPECT_EQ(d.beeps(), 0);
    EXPECT_TRUE(TextShows(d.s, 11, 70, "ASTER   ", 12));
}

TEST(Disk, DeleteAsksFirst) {
    struct Case {
        const char* keys;
        bool deleted;
    };
    for (const Case& tc :
         {Case{"key Down\nkey Enter\nkey y\n", true}, Case{"key Down\nkey Enter\nkey Y\n", true},
          Case{"key Down\nkey Enter\nkey n\n", false},
          Case{"key Down\nkey Enter\nkey Esc\n", false}}) {
        Directory d(kThree, tc.keys);
        write_file(d.s.folder() / "LILY.TXT", "keep");
        std::filesystem::create_directory(d.s.folder() / "sub");
        write_file(d.s.folder() / "sub" / "LILY.PAT", "keep");
        EXPECT_EQ(d.disk(1), -1) << tc.keys;
        const std::vector<std::string> all = {"ASTER.PAT", "LILY.PAT", "LILY.TXT", "ROSE.PAT",
                                              "sub"};
        const std::vector<std::string> without = {"ASTER.PAT", "LILY.TXT", "ROSE.PAT", "sub"};
        EXPECT_EQ(folder_names(d.s.folder()), tc.deleted ? without : all) << tc.keys;
        EXPECT_TRUE(std::filesystem::exists(d.s.folder() / "sub" / "LILY.PAT"));
        EXPECT_EQ(d.beeps(), 1) << "the completion beep either way: " << tc.keys;
        EXPECT_TRUE(d.panel_back()) << tc.keys;
        EXPECT_TRUE(d.message_at_rest()) << tc.keys;
        int stitched = 0;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c) stitched += d.s.g().grid.at(c, r) != kEmpty;
        EXPECT_EQ(stitched, 0) << "nothing is loaded";
    }
}

TEST(Disk, DeleteQuestionNamesTheFile) {
    Directory d(kThree, "key Down\nkey Down\nkey Enter\n");
    EXPECT_EQ(d.disk(1), 3);
    EXPECT_TRUE(TextShows(d.s, 24, 5, "Do you want to delete ROSE.PAT", 12));
}

TEST(Disk, DeletingTheLoadedPatternEmptiesItsName) {
    struct Case {
        const char* loaded;
        const char* after;
    };
    for (const Case& tc : {Case{"LILY.PAT", ""}, Case{"ROSE.PAT", "ROSE.PAT"}, Case{"", ""}}) {
        Directory d({{"lily.pat", one_stitch(1, 1)}, {"ROSE.PAT", one_stitch(2, 2)}},
                    "key Enter\nkey y\n");
        d.s.g().pattern_name = tc.loaded;
        EXPECT_EQ(d.disk(1), -1);
        EXPECT_EQ(d.s.g().pattern_name, tc.after) << tc.loaded;
        EXPECT_EQ(folder_names(d.s.folder()), std::vector<std::string>{"ROSE.PAT"});
    }
}

TEST(Disk, AFailedDeletionIsNotReported) {
    // A folder named ASTER.PAT is no pattern and is not listed, but the deletion of the
    // listed aster.pat meets it first: the deletion fails and the beep sounds as usual.
    Directory d({{"aster.pat", one_stitch(1, 1)}}, "key Enter\nkey y\n");
    std::filesystem::create_directory(d.s.folder() / "ASTER.PAT");
    EXPECT_EQ(d.disk(1), -1);
    EXPECT_EQ(d.beeps(), 1);
    EXPECT_TRUE(d.message_at_rest());
    EXPECT_TRUE(d.panel_back());
    EXPECT_EQ(folder_names(d.s.folder()), (std::vector<std::string>{"ASTER.PAT", "aster.pat"}));
}

TEST(Disk, MoreThan256PatternsListTheFirst256) {
    std::vector<std::pair<std::string, std::string>> many;
    for (int i = 0; i < 300; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%04d.PAT", i);
        many.emplace_back(name, one_stitch(1 + i % 200, 1 + i % 15));
    }
    std::string keys;
    for (int i = 0; i < 256; ++i) keys += "key Down\n";
    Directory d(many, keys);
    EXPECT_EQ(d.disk(0), 3);
    EXPECT_TRUE(TextShows(d.s, 6, 62, "256 on File", 12));
    EXPECT_TRUE(TextShows(d.s, 11, 70, "P0255   ", 12));
    EXPECT_EQ(d.beeps(), 1) << "the 256th name is the last";
    EXPECT_TRUE(TextShows(d.s, 8, 60, std::string(16, ' '), 0));
}

// The browser panel of a build over three patterns, once for loading and once for
// deleting: the keys it is given before it waits, its texts (on the two-colour builds
// between marks printed beside it, which it leaves alone), and the message line afterwards
// at rest in `rest_colour` (-1: no resting line, the CGA puts the screen back instead).
struct BrowserRow {
    const Build* build;
    const char* keys;
    int mark_left, mark_right;  // -1: no marks
    std::vector<PlacedText> load, del;
    int rest_x1, rest_y1, rest_x2, rest_y2, rest_colour;
};

std::vector<PlacedText> ega_browser(int title_col, const char* title, const char* enter) {
    return {{5, 59, std::string(std::size_t(title_col - 59), ' '), 12},
            {5, title_col, title, 12},
            {6, 59, "   " + std::string("  3 on File"), 12},
            {7, 59, std::string(19, ' '), 12},  // no previous name
            {8, 60, std::string(1, char(25)) + " = Next pattern", 14},
            {9, 60, enter, 14},
            {10, 59, std::string(19, ' '), 12},
            // Listing order: the listing gives names in alphabetical order.
            {11, 60, "CURRENT = ", 14},
            {11, 70, "ASTER   ", 12}};
}

// The seven rows of a two-colour panel between the marks at `l`.
std::vector<PlacedText> mono_browser(int l, const std::string& title_row, const std::string& row7,
                                     const std::string& enter_row, const std::string& row11) {
    return {{5, l, "#" + title_row},   {6, l, "#     3 on File   #"},
            {7, l, "#" + row7 + "#"},  {8, l, "# " + std::string(1, char(25)) + " = Next pattern#"},
            {9, l, "#" + enter_row},   {10, l, "#" + std::string(17, ' ') + "#"},
            {11, l, "#" + row11 + "#"}};
}

const std::string kNoPrevious(17, ' ');
const std::string kPrevious = " " + std::string(1, char(24)) + " = Prev pattern";

const BrowserRow kBrowserRows[] = {
    {&testing_support::ega_build(), "", -1, -1, ega_browser(62, "LOAD PATTERN", "<ENTER> = Load "),
     ega_browser(61, "DELETE PATTERN", "<ENTER> = Delete "), 14, 317, 426, 340, 7},
    {&testing_support::cga_build(), "", 59, 77,
     mono_browser(59, "   LOAD PATTERN  ", kNoPrevious, " <ENTER> = Load  ", " CURRENT=ASTER   "),
     mono_browser(59, "  DELETE PATTERN ", kNoPrevious, " <ENTER> = Delete ", " CURRENT=ASTER   "),
     0, 0, 0, 0, -1},
    {&testing_support::hercules_build(), "key Down\n", 60, 78,
     mono_browser(60, "   LOAD PATTERN  ", kPrevious, " <ENTER> = Load  ", " CURRENT=LILY    "),
     mono_browser(60, "  DELETE PATTERN ", kPrevious, " <ENTER> = Delete ", " CURRENT=LILY    "),
     14, 317, 476, 340, 1},
};

class DiskBrowser : public testing::TestWithParam<BrowserRow> {};

TEST_P(DiskBrowser, PanelInEachMode) {
    const BrowserRow& b = GetParam();
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Folder f(b.build->profile, kThree, b.keys);
        if (b.mark_left >= 0)
            for (int row = 5; row <= 11; ++row) {
                print_at(f.s.g(), row, b.mark_left, "#");
                print_at(f.s.g(), row, b.mark_right, "#");
            }
        EXPECT_EQ(f.disk(mode), 3) << "waits in the browser";
        for (const PlacedText& t : mode == 0 ? b.load : b.del)
            EXPECT_TRUE(f.shows(t.row, t.column, t.text, t.colour));
        if (b.rest_colour >= 0) {
            EXPECT_TRUE(testing_support::RectIs(f.s.page(0), b.rest_x1, b.rest_y1, b.rest_x2,
                                                b.rest_y2, b.rest_colour))
                << "the listing message is cleared";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, DiskBrowser, testing::ValuesIn(kBrowserRows),
                         testing_support::build_row_name<BrowserRow>);

// Each build's messages when there is no pattern: showing the same message again changes
// nothing.
struct NoPatternsRow {
    const Build* build;
    const char* to_load;
    const char* to_delete;
};

const NoPatternsRow kNoPatternsRows[] = {
    {&testing_support::ega_build(), "No patterns to load. Press a key to continue",
     "No patterns to delete. Press a key to continue"},
    {&testing_support::cga_build(), "No patterns to load.  Press any key",
     "No patterns to delete.  Press any key"},
    {&testing_support::hercules_build(), "No patterns to load. Press a key to continue",
     "No patterns to delete. Press a key to continue"},
};

class DiskNoPatterns : public testing::TestWithParam<NoPatternsRow> {};

TEST_P(DiskNoPatterns, MessagesOfEachMode) {
    const NoPatternsRow& b = GetParam();
    for (int mode : {0, 1}) {
        Folder f(b.build->profile, {}, "");
        EXPECT_EQ(f.disk(mode), 3);
        EXPECT_TRUE(f.message(mode == 0 ? b.to_load : b.to_delete));
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, DiskNoPatterns, testing::ValuesIn(kNoPatternsRows),
                         testing_support::build_row_name<NoPatternsRow>);

const profiles::Profile& cga = profiles::cga_profile();
const profiles::Profile& hercules = profiles::hercules_profile();

TEST(CgaDisk, StepsShowTheNameAtColumn69) {
    Folder f(cga, kThree, "key Down\nkey Down\n");
    EXPECT_EQ(f.disk(0), 3);
    EXPECT_TRUE(f.shows(7, 60, " " + std::string(1, char(24)) + " = Prev pattern"));
    EXPECT_TRUE(f.shows(8, 60, std::string(17, ' ')));
    EXPECT_TRUE(f.shows(11, 61, "CURRENT=ROSE    "));
}

TEST(CgaDisk, EndOfADeletionRedrawsTheViewWithTheCursorAtItsCorner) {
    Folder f(cga, kThree, "key Enter\nkey y\n");
    Program& g = f.s.g();
    g.origin_c = 11, g.origin_r = 21;
    g.cursor_c = 15, g.cursor_r = 30;
    // A stitch in the grid that the screen does not show yet.
    g.grid.store(12, 21, 2);
    g.column_count[12] = g.row_count[21] = 1;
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

TEST(CgaLoad, LaysCountsAndCodesNamesThePatternAndRedraws) {
    Folder f(cga, {{"ROSE.PAT", pattern_folder::row_file(2, 4, 3, 5)}}, "");
    Program& g = f.s.g();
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

TEST(CgaLoad, FailuresSayErrorReadingTheFileAndKeepTheOldName) {
    struct Case {
        const char* name;
        std::string bytes;  // "" : no such file
        bool redraws;       // only after a read failure
    };
    const Case cases[] = {{"NONE", "", false},
                          {"SHORT", pattern_folder::truncated_file(1, 3, 6), true}};
    for (const Case& tc : cases) {
        Files files;
        if (!tc.bytes.empty()) files.push_back({std::string(tc.name) + ".PAT", tc.bytes});
        Folder waiting(cga, files, "");
        EXPECT_EQ(waiting.load(tc.name), 3) << tc.name;
        EXPECT_TRUE(waiting.message("Error Reading " + std::string(tc.name) + ".PAT"));

        Folder f(cga, files, "key Space\n");
        Program& g = f.s.g();
        g.cursor_c = 7, g.cursor_r = 9;
        g.pattern_name = "OLD.PAT";
        EXPECT_EQ(f.load(tc.name), -1) << tc.name;
        EXPECT_EQ(g.pattern_name, "OLD.PAT") << tc.name;
        EXPECT_EQ(f.beeps(), 1) << tc.name;
        EXPECT_TRUE(CountsMatchGrid(g));
        EXPECT_EQ(g.cursor_c, tc.redraws ? 1 : 7) << tc.name;
        if (tc.redraws) {
            EXPECT_EQ(g.grid.at(3, 1), 6) << "the row before the failure stays";
            EXPECT_EQ(f.s.page(0).at(21 + 20, 21), 1) << "and is shown";
        }
    }
}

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

TEST(HerculesLoad, PlacesStitchesAndNamesThePatternWhenReadWhole) {
    Folder f(hercules, {{"ROSE.PAT", pattern_folder::row_file(2, 4, 3, 5)}}, "");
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
        const bool exists = std::string(name) == "SHORT";
        Files files;
        if (exists) files.push_back({"SHORT.PAT", pattern_folder::truncated_file(1, 3, 6)});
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
        EXPECT_EQ(g.grid.at(3, 1), exists ? 6 : kEmpty) << name;
        EXPECT_FALSE(f.s.m().armed()) << "the trap is given back: none was armed before";
    }
}

}  // namespace
