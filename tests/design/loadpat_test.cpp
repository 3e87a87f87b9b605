// Loading pattern files: both layouts, the messages, and files that are not patterns.
#include <gtest/gtest.h>

#include <random>

#include "design/getends/getends.h"
#include "design/menu.h"
#include "design/patfiles/loadpat.h"
#include "design/stitch.h"
#include "design/view.h"
#include "tests/design/support/patfile_helpers.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using namespace patfile_testing;
using testing_support::CountsMatchGrid;
using testing_support::RectIs;
using testing_support::Session;

// One queued key, enough to answer a message that waits for a key, so that a load that fails still
// returns. Without it the scripted run ends inside LOADPAT with status 3.
constexpr const char* kOneKey = "key Space\n";

// A started editor with a pattern file in its folder.
struct Loader {
    explicit Loader(const std::string& file_bytes, const std::string& keys = "",
                    const std::string& name = "TEST.PAT")
        : s(std::string(testing_support::kSkipTitle) + keys) {
        s.startup();
        write_file(s.folder() / name, file_bytes);
        // Counting tones only from here leaves out whatever the startup sounded, so beeps() sees
        // just the load's beeps.
        tones_before = s.tones().size();
    }
    // LOADPAT as the directory calls it, with the trap armed; the status of a run that ends
    // inside it, or -1.
    int load(const std::string& name = "TEST") {
        // The name goes in without its extension. The tests show LOADPAT adds .PAT and matches
        // without regard to case: load("FLOWER") reads flower.pat and names the pattern
        // FLOWER.PAT.
        return s.call([&](Program& g) {
            g.arm_flag_trap();
            LOADPAT(g, name);
        });
    }
    int at(int c, int r) { return s.g().grid.at(c, r); }
    // Counts every non-empty cell over all kRows by kColumns cells, so stitches left over from
    // before the load are counted too.
    int stitched() {
        int n = 0;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c) n += at(c, r) != kEmpty;
        return n;
    }
    int beeps() { return beeps_since(s, tones_before); }
    Session s;
    std::size_t tones_before = 0;
};

// Order is first column, last column, first row, last row: header(7, 7, 3, 3) gives "7,7,3,3\r\n".
std::string header(int c1, int c2, int r1, int r2) {
    return std::to_string(c1) + "," + std::to_string(c2) + "," + std::to_string(r1) + "," +
           std::to_string(r2) + "\r\n";
}

// The cell codes a design holds: colour k for a random few cells, empty elsewhere.
int design_code(int c, int r) {
    // Example: cell (1, 5) gives 7 + 15 = 22, a multiple of 11, so it holds colour (1 + 5) % 16 =
    // 6, the stitch the first test checks. Cells with c + r = 16 get colour 0.
    if ((c * 7 + r * 3) % 11 == 0) return (c + r) % 16;
    return kEmpty;
}

TEST(LoadPat, FullGridLayoutLaysEveryCellAndDrawsIt) {
    const std::string file = full_grid_file([](int c, int r) {
        const int k = design_code(c, r);
        // Colour 0 is written as code 21 here; the next test shows codes 0 and 21 both read as
        // colour 0.
        return k == 0 ? 21 : k;
    });
    // 200 columns, each a line of a quote, 140 cell bytes, a quote and CR LF, so 144 bytes; 200 ×
    // 144 = 28800.
    ASSERT_EQ(file.size(), 28800u);
    Loader l(file);
    EXPECT_EQ(l.load(), -1);
    int expected = 0;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c) {
            ASSERT_EQ(l.at(c, r), design_code(c, r)) << c << "," << r;
            expected += design_code(c, r) != kEmpty;
        }
    EXPECT_EQ(l.stitched(), expected);
    EXPECT_TRUE(CountsMatchGrid(l.s.g()));
    EXPECT_TRUE(RingUntouched(l.s.g().grid));
    EXPECT_EQ(l.s.g().pattern_name, "TEST.PAT");
    EXPECT_EQ(l.beeps(), 1) << "the completion beep";
    // The message line area is back to colour 7 once the completion message has gone.
    EXPECT_TRUE(RectIs(l.s.page(0), 14, 317, 426, 340, 7)) << "message line at rest";
    // A stitch in the view is drawn in the design area and marked on the cloth page.
    ASSERT_EQ(design_code(1, 5), 6);
    const screen::Rect b = cell_box(l.s.g(), 1, 5);
    EXPECT_TRUE(RectIs(l.s.page(0), b.x1, b.y1, b.x2, b.y2, 6));
    // The cloth page marks cell (c, r) at x = 3c + 16, y = 2r + 30, so (1, 5) is at (19, 40).
    EXPECT_EQ(l.s.page(1).at(3 * 1 + 16, 2 * 5 + 30), 6);
}

TEST(LoadPat, FullGridReadsCodesZeroAndTwentyOneAsColourZero) {
    // Column 1 holds colour 0 written both ways, then white and yellow.
    Loader l(full_grid_file([](int c, int r) {
        // Code 20 reads as an empty cell: stitched() comes to 4, one for each of rows 1 to 4 in
        // column 1.
        if (c != 1) return 20;
        return r == 1 ? 21 : r == 2 ? 0 : r == 3 ? 15 : r == 4 ? 14 : 20;
    }));
    EXPECT_EQ(l.load(), -1);
    EXPECT_EQ(l.at(1, 1), 0);
    EXPECT_EQ(l.at(1, 2), 0);
    EXPECT_EQ(l.at(1, 3), 15);
    EXPECT_EQ(l.at(1, 4), 14);
    EXPECT_EQ(l.stitched(), 4);
    EXPECT_TRUE(CountsMatchGrid(l.s.g()));
}

struct RunCase {
    const char* name;
    std::string file;
    std::vector<std::tuple<int, int, int>> cells;  // every stitched cell afterwards
};

TEST(LoadPat, RunLengthLayout) {
    // A record holds pairs of run length and cell code, each stored as value + 36, e.g. (40,37) is
    // four of colour 1. A record that ends before the last column leaves the next column empty. In
    // the short-record case, columns 1 and 2 come from the first record, column 3 is skipped, and
    // columns 4 to 6 come from the second.
    const RunCase cases[] = {
        {"one pair (37,57): colour 0 at column 7",
         header(7, 7, 3, 3) + record({{1, 21}}),
         {{7, 3, 0}}},
        {"colour 0 written as 36", header(7, 7, 3, 3) + record({{1, 0}}), {{7, 3, 0}}},
        {"(40,37): four stitches of colour 1",
         header(10, 13, 1, 1) + record({{4, 1}}),
         {{10, 1, 1}, {11, 1, 1}, {12, 1, 1}, {13, 1, 1}}},
        {"(38,56): two empty cells skipped",
         header(1, 3, 2, 2) + record({{2, 20}, {1, 15}}),
         {{3, 2, 15}}},
        {"first row 5, last row 4: nothing", header(1, 200, 5, 4) + record({{200, 3}}), {}},
        {"a whole row of 200 as one run (236)", header(1, 200, 140, 140) + record({{200, 9}}),
         [] {
             std::vector<std::tuple<int, int, int>> v;
             for (int c = 1; c <= 200; ++c) v.emplace_back(c, 140, 9);
             return v;
         }()},
        {"a short record skips one column; the next record goes on after it",
         header(1, 6, 1, 1) + record({{2, 4}}) + record({{3, 5}}),
         {{1, 1, 4}, {2, 1, 4}, {4, 1, 5}, {5, 1, 5}, {6, 1, 5}}},
        {"an empty record skips a column",
         header(1, 3, 1, 1) + "\"\"\r\n" + record({{2, 6}}),
         {{2, 1, 6}, {3, 1, 6}}},
        {"rows in order, blanks around the header numbers",
         " 2 , 3 ,1, 2\r\n" + record({{1, 1}, {1, 2}}) + record({{2, 3}}),
         {{2, 1, 1}, {3, 1, 2}, {2, 2, 3}, {3, 2, 3}}},
        {"first column after the last: rows read no record", header(5, 4, 1, 3), {}},
    };
    // Each case gets a fresh editor, so no stitches carry over from the one before.
    for (const auto& tc : cases) {
        Loader l(tc.file);
        EXPECT_EQ(l.load(), -1) << tc.name;
        EXPECT_EQ(l.stitched(), int(tc.cells.size())) << tc.name;
        for (auto [c, r, k] : tc.cells) EXPECT_EQ(l.at(c, r), k) << tc.name << " " << c << "," << r;
        EXPECT_TRUE(CountsMatchGrid(l.s.g())) << tc.name;
        EXPECT_EQ(l.beeps(), 1) << tc.name;
        EXPECT_EQ(l.s.g().pattern_name, "TEST.PAT") << tc.name;
        EXPECT_TRUE(RectIs(l.s.page(0), 14, 317, 426, 340, 7)) << tc.name;
    }
}

TEST(LoadPat, LaysOverThePresentPatternKeepingWhatTheFileLeavesEmpty) {
    Loader l(header(1, 3, 1, 1) + record({{1, 2}, {1, 20}, {1, 21}}));
    for (int c = 1; c <= 5; ++c) PLACESTITCH(l.s.g(), c, 1, 12);
    PLACESTITCH(l.s.g(), 2, 2, 12);  // outside the rows the file covers
    EXPECT_EQ(l.load(), -1);
    // Column 1 takes colour 2, column 2 stays 12 because code 20 is empty, column 3 becomes colour
    // 0, and columns 4 and 5 lie outside the file's columns 1 to 3.
    const int want[] = {2, 12, 0, 12, 12};
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(l.at(c, 1), want[c - 1]) << c;
    EXPECT_EQ(l.at(2, 2), 12);
    EXPECT_TRUE(CountsMatchGrid(l.s.g()));
}

TEST(LoadPat, MissingFileSaysSoAndChangesNothing) {
    Loader l("", kOneKey, "OTHER.PAT");
    PLACESTITCH(l.s.g(), 5, 5, 3);
    l.s.g().pattern_name = "OLD.PAT";
    // The menu panel is drawn before the snapshot, so the comparison below proves the error
    // message was cleared and the panel drawn again.
    l.s.g().menu = 1;
    SHOWMENU(l.s.g());
    const auto before = l.s.page(0).px;
    EXPECT_EQ(l.load("NOSUCH"), -1);
    EXPECT_EQ(l.s.g().pattern_name, "OLD.PAT");
    EXPECT_EQ(l.stitched(), 1);
    EXPECT_EQ(l.beeps(), 1);
    EXPECT_EQ(l.s.page(0).px, before) << "message cleared, menu panel drawn again";
    EXPECT_TRUE(l.s.m().armed());

    // With no key queued, the error message waits and the run ends inside LOADPAT with status 3.
    Loader waiting("", "", "OTHER.PAT");
    EXPECT_EQ(waiting.load("NOSUCH"), 3) << "waits for a key";
    EXPECT_TRUE(MessageShows(waiting.s, "Error Reading NOSUCH.PAT"));
}

TEST(LoadPat, NameMatchesTheFileWithoutRegardToCase) {
    Loader l(header(1, 1, 1, 1) + record({{1, 5}}), "", "flower.pat");
    EXPECT_EQ(l.load("FLOWER"), -1);
    EXPECT_EQ(l.at(1, 1), 5);
    EXPECT_EQ(l.s.g().pattern_name, "FLOWER.PAT");
}

TEST(LoadPat, ReadFailureWaitsForAKeyWithItsMessage) {
    // The header promises rows 1 and 2 but only row 1 has a record. Row 1 is laid, then the read
    // fails while the message waits for a key.
    Loader l(header(1, 1, 1, 2) + record({{1, 5}}));
    EXPECT_EQ(l.load(), 3);
    EXPECT_TRUE(MessageShows(l.s, "Error reading pattern file"));
    EXPECT_EQ(l.at(1, 1), 5);
}

TEST(LoadPat, ReadFailureKeepsWhatWasLaidAndTheName) {
    // Row 1 fills columns 1 and 2 with colour 4, row 2 puts colour 6 in column 1, and row 3 has no
    // record. The three stitches laid before the failure stay.
    Loader l(header(1, 2, 1, 3) + record({{2, 4}}) + record({{1, 6}}), kOneKey);
    l.s.g().menu = 3;
    SHOWMENU(l.s.g());
    // The panel of menu 3 is copied now so it can be compared after the failed load, which must
    // leave it as it was.
    const screen::Block panel = l.s.m().get_block(464, 56, 623, 167);
    EXPECT_EQ(l.load(), -1);
    EXPECT_EQ(l.at(1, 1), 4);
    EXPECT_EQ(l.at(2, 1), 4);
    EXPECT_EQ(l.at(1, 2), 6);
    EXPECT_EQ(l.stitched(), 3);
    EXPECT_TRUE(CountsMatchGrid(l.s.g()));
    EXPECT_EQ(l.s.g().pattern_name, "TEST.PAT");
    EXPECT_EQ(l.beeps(), 1);
    EXPECT_TRUE(RectIs(l.s.page(0), 14, 317, 426, 340, 7));
    EXPECT_EQ(l.s.m().get_block(464, 56, 623, 167).px, panel.px);
    EXPECT_FALSE(l.s.m().files().is_open()) << "the file is released";
}

struct BadFile {
    const char* name;
    std::string bytes;
    // Counts only stitches from rows or columns read before the bad item. The editor starts empty,
    // so the count is all that should be on the grid.
    int stitched = 0;  // stitches laid before the failing item
};

// Every column is one line holding a 140-byte record of code 20, except `column`, which gets
// `cells`.
std::string full_grid_with_column(int column, const std::string& cells) {
    std::string out;
    for (int c = 1; c <= kColumns; ++c)
        out += "\"" + (c == column ? cells : std::string(kRows, char(20))) + "\"\r\n";
    return out;
}

TEST(LoadPat, MalformedFilesAreReadFailures) {
    const std::string ok_row = record({{1, 3}});
    const BadFile cases[] = {
        {"empty file", ""},
        {"header of words", "a,b,c,d\r\n" + ok_row},
        {"header cut short", "1,2\r\n"},
        {"first column 0", header(0, 1, 1, 1) + record({{2, 3}})},
        {"last column 201", header(200, 201, 1, 1) + record({{2, 3}})},
        {"negative column", header(-3, 1, 1, 1) + record({{5, 3}})},
        {"first row 0", header(1, 1, 0, 1) + ok_row + ok_row},
        {"last row 141", header(1, 1, 140, 141) + ok_row + ok_row},
        {"huge row", "1,1,1,99999999999\r\n" + ok_row},
        {"run past the last column", header(1, 2, 1, 1) + record({{3, 3}})},
        {"second run past the last column", header(1, 4, 1, 1) + record({{2, 3}, {3, 4}})},
        {"run past column 200", header(199, 200, 1, 1) + record({{5, 3}})},
        {"run length 0", header(1, 2, 1, 1) + record({{0, 3}, {2, 3}})},
        {"run length below 0", header(1, 2, 1, 1) + record({{-3, 3}})},
        {"record of odd length", header(1, 2, 1, 1) + "\"%'%\"\r\n"},
        {"cell code 16", header(1, 1, 1, 1) + record({{1, 16}})},
        {"cell code 18", header(1, 1, 1, 1) + record({{1, 18}})},
        {"cell code 19", header(1, 1, 1, 1) + record({{1, 19}})},
        {"cell code 22", header(1, 1, 1, 1) + record({{1, 22}})},
        {"cell code below 0", header(1, 1, 1, 1) + record({{1, -5}})},
        {"cell code byte 255", header(1, 1, 1, 1) + "\"%\xff\"\r\n"},
        {"bad second row after a good one", header(1, 1, 1, 2) + ok_row + record({{1, 17}}), 1},
        {"record never closes", header(1, 1, 1, 1) + "\"%'"},
        {"record absurdly long", header(1, 200, 1, 1) + "\"" + std::string(6000, '%') + "\"\r\n"},
        {"record missing", header(1, 1, 1, 1)},
        {"full grid with a short record",
         full_grid_with_column(3, std::string(kRows - 1, char(5))) + " "},
        {"full grid with a long record", [] {
             std::string f = full_grid_with_column(3, std::string(kRows + 1, char(5)));
             // Column 3 is one byte long. Erasing a byte ten from the end lands in the last
             // column's record, making it one short, so the total is 28800 again.
             return f.erase(f.size() - 10, 1);  // the last column one short: 28800 bytes
         }()},
        {"full grid with cell code 16 after a good column", [] {
             std::string f = full_grid_with_column(2, std::string(kRows - 1, char(20)) + char(16));
             // Column 2 ends in code 16. Bytes 1 to 140 are column 1's cells, set to 21, so a full
             // column of colour 0 (kRows stitches) is laid before the failure.
             return f.replace(1, kRows, std::string(kRows, char(21)));
         }(), kRows},
        {"full grid with a quote in a record",
         full_grid_with_column(1, std::string(70, char(3)) + '"' + std::string(69, char(3)))},
        {"run-length file of exactly 28800 bytes", [] {
             std::string f = header(1, 200, 1, 140);
             while (f.size() + 6 <= 28800) f += record({{1, 3}});
             return f + std::string(28800 - f.size(), ' ');
         }()},
    };
    for (const auto& tc : cases) {
        Loader l(tc.bytes, kOneKey);
        // With a key queued the load returns: the error flag is set, the earlier stitches stay,
        // one beep sounds and the file is closed.
        EXPECT_EQ(l.load(), -1) << tc.name;
        EXPECT_NE(l.s.g().error_flag, 0) << tc.name;
        EXPECT_EQ(l.stitched(), tc.stitched) << tc.name;
        EXPECT_TRUE(CountsMatchGrid(l.s.g())) << tc.name;
        EXPECT_TRUE(RingUntouched(l.s.g().grid)) << tc.name;
        EXPECT_EQ(l.beeps(), 1) << tc.name;
        EXPECT_FALSE(l.s.m().files().is_open()) << tc.name;

        // The same bytes without a key show the run stops at the waiting message.
        Loader waiting(tc.bytes);
        EXPECT_EQ(waiting.load(), 3) << tc.name;
        EXPECT_TRUE(MessageShows(waiting.s, "Error reading pattern file")) << tc.name;
    }
}

TEST(LoadPat, FullGridFileOfOtherLengthIsReadAsRunLength) {
    // One byte more than the full grid: its first item is a string, not a header number.
    Loader l(full_grid_file([](int, int) { return 3; }) + "\n", kOneKey);
    EXPECT_EQ(l.load(), -1);
    EXPECT_EQ(l.stitched(), 0);
    EXPECT_NE(l.s.g().error_flag, 0);
}

// The fuzz target's corpus holds real pattern files: each loads without a failure.
TEST(LoadPat, FuzzCorpusFilesLoadCleanly) {
    const std::filesystem::path corpus = std::string(NEEDLEPAD_SOURCE_DIR) + "/tests/fuzz/corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        Loader l(read_file(entry.path()));
        EXPECT_EQ(l.load(), -1) << entry.path();
        EXPECT_EQ(l.s.g().error_flag, 0) << entry.path();
        EXPECT_EQ(l.beeps(), 1) << entry.path();
        EXPECT_TRUE(CountsMatchGrid(l.s.g())) << entry.path();
        ++files;
    }
    // Guards against an empty or missing corpus folder passing with no files checked.
    EXPECT_GE(files, 5);
}

}  // namespace
