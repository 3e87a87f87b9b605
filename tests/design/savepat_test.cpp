// Saving the pattern: the name prompt, replacing, failures, the layouts written, and the
// round trip through the loader.
#include <gtest/gtest.h>

#include <random>

#include "design/getends/getends.h"
#include "design/patfiles/loadpat.h"
#include "design/patfiles/pattern_writer.h"
#include "design/patfiles/savepat.h"
#include "design/stitch.h"
#include "tests/design/support/patfile_helpers.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using namespace patfile_testing;
using testing_support::CountsMatchGrid;
using testing_support::RectIs;
using testing_support::Session;

// A started editor with keys for the prompts.
struct Saver {
    // The title-skipping keys come first, so the prompt reads the keys given here. tones_before is
    // taken after startup, so beeps() counts only the tones made from then on.
    explicit Saver(const std::string& keys) : s(std::string(testing_support::kSkipTitle) + keys) {
        s.startup();
        tones_before = s.tones().size();
    }
    // Returns what Session::call gives back: -1 when SAVEPAT finished, and 3 when the script ran
    // out while the save still waited for a key.
    int save() {
        return s.call([](Program& g) { SAVEPAT(g); });
    }
    // Lays code k at (c, r) without drawing, as the counts require.
    void lay(int c, int r, int k) {
        // Both the tally and the grid are written because the save reads the grid, and the counts
        // checked after a load must agree with it. Nothing is drawn, so the screen stays as it
        // was.
        TALLYCELL(s.g(), c, r, k);
        s.g().grid.store(c, r, std::uint8_t(k));
    }
    int beeps() { return beeps_since(s, tones_before); }
    std::string file(const std::string& name) { return read_file(s.folder() / name); }
    Program& g() { return s.g(); }
    Session s;
    std::size_t tones_before = 0;
};

TEST(SavePat, WritesTheRunLengthLayoutOverTheExtents) {
    Saver sv("type small\nkey Enter\n");
    // The first file line gives the extents as left, right, top, bottom, so (3,2) and (5,3) set
    // its corners.
    sv.lay(3, 2, 0);
    sv.lay(5, 2, 15);
    sv.lay(4, 3, 1);
    sv.lay(5, 3, 1);
    EXPECT_EQ(sv.save(), -1);
    // Columns 3..5, rows 2..3; runs as (length + 36, code + 36), colour 0 as 21 + 36.
    const std::string want = std::string("3,5,2,3\r\n") +  //
                             "\"%9%8%3\"\r\n" +            // 0, empty, 15
                             "\"%8&%\"\r\n";               // empty, two of 1
    EXPECT_EQ(sv.file("SMALL.PAT"), want);
    // The typed lower-case name is stored upper-cased with .PAT added and becomes the current
    // pattern name.
    EXPECT_EQ(sv.g().pattern_name, "SMALL.PAT");
    EXPECT_EQ(sv.beeps(), 1) << "the completion beep";
    EXPECT_TRUE(RectIs(sv.s.page(0), 14, 317, 426, 340, 7));
    EXPECT_EQ(folder_names(sv.s.folder()), std::vector<std::string>{"SMALL.PAT"});
}

TEST(SavePat, AWholeRowIsOneRunOf200) {
    Saver sv("type row\nkey Enter\n");
    // With 200 cells of code 7 the row is one run: length 200 + 36 gives byte 236, and code 7 + 36
    // gives 43, the '+'.
    for (int c = 1; c <= kColumns; ++c) sv.lay(c, 140, 7);
    EXPECT_EQ(sv.save(), -1);
    EXPECT_EQ(sv.file("ROW.PAT"), std::string("1,200,140,140\r\n\"") + char(236) + "+\"\r\n");
}

TEST(SavePat, EmptyDesignWritesAFileThatLoadsAsNothing) {
    Saver sv("type empty\nkey Enter\n");
    EXPECT_EQ(sv.save(), -1);
    ASSERT_TRUE(std::filesystem::exists(sv.s.folder() / "EMPTY.PAT"));
    // The stitch is laid after saving, so the load can be seen to add nothing and clear nothing:
    // (7,7) keeps code 3 and the extents still end at column 7.
    sv.lay(7, 7, 3);
    // Resetting the baseline means only the load's beep is counted.
    sv.tones_before = sv.s.tones().size();
    EXPECT_EQ(sv.s.call([](Program& g) { LOADPAT(g, "EMPTY"); }), -1);
    EXPECT_EQ(sv.g().grid.at(7, 7), 3);
    EXPECT_EQ(FINDENDS(sv.g()).left, 7);
    EXPECT_EQ(FINDENDS(sv.g()).right, 7);
    EXPECT_EQ(sv.beeps(), 1) << "the completion beep, no error";
    EXPECT_TRUE(RectIs(sv.s.page(0), 14, 317, 426, 340, 7));
}

struct PromptCase {
    const char* current;  // current pattern name before the save
    const char* keys;
    const char* file;  // the file written, "" when cancelled
    int beeps;         // refusals plus the completion beep
};

TEST(SavePat, NamePrompt) {
    const PromptCase cases[] = {
        {"FLOWER.PAT", "key Enter\n", "FLOWER.PAT", 1},
        {"", "type rose\nkey Enter\n", "ROSE.PAT", 1},
        {"FLOWER.PAT", "key Backspace\nkey Backspace\nkey Backspace\ntype ER\nkey Enter\n",
         "FLOER.PAT", 1},
        {"", "type abcdefghi\nkey Enter\n", "ABCDEFGH.PAT", 2},
        {"", "key Enter\ntype a\nkey Enter\n", "A.PAT", 2},
        {"", "key Backspace\ntype b\nkey Enter\n", "B.PAT", 2},
        {"", "type a.b*c/d e?\"\\:;<>|+=,[]\nkey Enter\n", "ABCDE.PAT", 18},
        {"", "key Left\nkey F1\nkey Tab\ntype z\nkey Enter\n", "Z.PAT", 4},
        {"", "type !#$%&'()\nkey Enter\n", "!#$%&'().PAT", 1},
        {"", "type -@^_`{}~\nkey Enter\n", "-@^_`{}~.PAT", 1},
        {"", "type 12345678\nkey Backspace\ntype 9\nkey Enter\n", "12345679.PAT", 1},
        {"FLOWER.PAT", "type x\nkey Esc\n", "", 0},
        {"", "key Esc\n", "", 0},
        {"", "key Enter\nkey Esc\n", "", 1},
    };
    for (const auto& tc : cases) {
        Saver sv(tc.keys);
        // The current name is set before the save so that the prompt offers it. A stitch is laid
        // so there is a design to write.
        sv.g().pattern_name = tc.current;
        sv.lay(10, 10, 4);
        EXPECT_EQ(sv.save(), -1) << tc.keys;
        const std::vector<std::string> want =
            *tc.file ? std::vector<std::string>{tc.file} : std::vector<std::string>{};
        EXPECT_EQ(folder_names(sv.s.folder()), want) << tc.keys;
        // On a cancel the current name is kept as it was.
        EXPECT_EQ(sv.g().pattern_name, *tc.file ? tc.file : tc.current) << tc.keys;
        EXPECT_EQ(sv.beeps(), tc.beeps) << tc.keys;
        EXPECT_TRUE(RectIs(sv.s.page(0), 14, 317, 426, 340, 7)) << tc.keys;
    }
}

TEST(SavePat, PromptShowsTheOfferedName) {
    Saver sv("type s\n");
    sv.g().pattern_name = "FLOWER.PAT";
    // No Enter follows, so the save waits at the prompt. The offered stem and the typed letter are
    // joined as FLOWERS.
    EXPECT_EQ(sv.save(), 3);
    EXPECT_TRUE(TextShows(sv.s, 24, 5, "Save as ", 12));
    EXPECT_TRUE(TextShows(sv.s, 24, 13, "FLOWERS", 14));
    EXPECT_TRUE(TextShows(sv.s, 24, 20, ".PAT ", 12));
}

TEST(SavePat, ReplacingAFileAsksFirst) {
    struct Case {
        const char* answer;
        bool replaced;
    };
    for (const Case& tc :
         {Case{"key y\n", true}, Case{"key n\n", false}, Case{"key Esc\n", false}}) {
        Saver sv(std::string("type flower\nkey Enter\n") + tc.answer);
        // The lower-case file is still found for the upper-cased FLOWER.PAT, and the question
        // comes before anything is written.
        write_file(sv.s.folder() / "flower.pat", "old");
        sv.lay(1, 1, 2);
        EXPECT_EQ(sv.save(), -1) << tc.answer;
        EXPECT_EQ(folder_names(sv.s.folder()), std::vector<std::string>{"flower.pat"})
            << "the file keeps its name: " << tc.answer;
        // Only y replaces the file. The name on disk keeps its old case, while the current name
        // takes the upper-case form. n and Esc leave the old contents, the current name empty and
        // no beep.
        if (tc.replaced) {
            // A single cell at (1,1) with code 2 gives the extents 1,1,1,1 and one run: length 1 +
            // 36 is '%', and code 2 + 36 is '&'.
            EXPECT_EQ(sv.file("flower.pat"), "1,1,1,1\r\n\"%&\"\r\n");
            EXPECT_EQ(sv.g().pattern_name, "FLOWER.PAT");
            EXPECT_EQ(sv.beeps(), 1);
        } else {
            EXPECT_EQ(sv.file("flower.pat"), "old") << tc.answer;
            EXPECT_EQ(sv.g().pattern_name, "") << tc.answer;
            EXPECT_EQ(sv.beeps(), 0) << tc.answer;
        }
        EXPECT_TRUE(RectIs(sv.s.page(0), 14, 317, 426, 340, 7)) << tc.answer;
    }

    Saver asking("type flower\nkey Enter\n");
    write_file(asking.s.folder() / "FLOWER.PAT", "old");
    // With no answer key, the save waits at the replace question.
    EXPECT_EQ(asking.save(), 3);
    EXPECT_TRUE(TextShows(asking.s, 24, 5, "Replace FLOWER.PAT ?", 12));
}

TEST(SavePat, FailureLeavesTheOldFileAndTheDesign) {
    // Something named ROSE.PAT that no file can be renamed over.
    const auto prepare = [](Saver& sv) {
        std::filesystem::create_directory(sv.s.folder() / "rose.pat");
        write_file(sv.s.folder() / "rose.pat" / "inside", "kept");
        sv.lay(5, 5, 9);
        sv.g().pattern_name = "OLD.PAT";
    };
    // Three Backspaces erase the offered OLD stem before rose is typed. The directory's name then
    // matches ROSE.PAT, so the replace question comes first and y answers it.
    const std::string keys = "key Backspace\nkey Backspace\nkey Backspace\ntype rose\nkey Enter\n";
    Saver waiting(keys + "key y\n");
    prepare(waiting);
    EXPECT_EQ(waiting.save(), 3) << "waits for a key";
    EXPECT_TRUE(MessageShows(waiting.s, "Error saving ROSE.PAT"));

    // Space dismisses the error message so that the save can return.
    Saver sv(keys + "key y\nkey Space\n");
    prepare(sv);
    const Grid before = sv.g().grid;
    const auto page = sv.s.page(0).px;
    EXPECT_EQ(sv.save(), -1);
    EXPECT_EQ(folder_names(sv.s.folder()), std::vector<std::string>{"rose.pat"})
        << "no scratch file is left";
    EXPECT_EQ(sv.file("rose.pat/inside"), "kept");
    EXPECT_EQ(sv.g().grid.cells, before.cells);
    EXPECT_EQ(sv.g().pattern_name, "OLD.PAT");
    EXPECT_EQ(sv.beeps(), 1);
    EXPECT_EQ(sv.s.page(0).px, page) << "message line back at rest";
    // The error trap stays armed after the failed save.
    EXPECT_TRUE(sv.s.m().armed());
}

TEST(SavePat, LeavesTheDesignScreenAsItWas) {
    Saver sv("type keep\nkey Enter\n");
    // PLACESTITCH draws each stitch, so both pages hold drawn pixels that the save must leave
    // alone.
    for (int c = 1; c <= 30; ++c) PLACESTITCH(sv.g(), c, c, c % 16);
    const auto page0 = sv.s.page(0).px;
    const auto page1 = sv.s.page(1).px;
    EXPECT_EQ(sv.save(), -1);
    EXPECT_EQ(sv.s.page(0).px, page0);
    EXPECT_EQ(sv.s.page(1).px, page1);
}

// A design whose run-length layout comes to exactly 28800 bytes: rows 1..99 with 143 or 144
// runs each, the last run reaching column 200.
void lay_28800_design(Saver& sv) {
    for (int r = 1; r <= 99; ++r) {
        // Rows 1..39 alternate codes 2 and 1 over 143 columns, which gives 143 runs plus one run
        // of 3. Rows 40..99 give 142 runs plus one.
        const int alternating = r <= 39 ? 143 : 142;
        for (int c = 1; c <= kColumns; ++c) sv.lay(c, r, c <= alternating ? 1 + c % 2 : 3);
    }
}

TEST(SavePat, RunLengthOfTheFullGridLengthIsWrittenAsTheFullGrid) {
    Saver sv("type big\nkey Enter\n");
    lay_28800_design(sv);
    // Each row line is a quote, two bytes per run, a quote and CR LF: 39 × (2 × 144 + 4) + 60 × (2
    // × 143 + 4) = 28788, plus the 12-byte header 1,200,1,99 with CR LF.
    ASSERT_EQ(run_length_text(sv.g().grid, FINDENDS(sv.g())).size(), 28800u);
    EXPECT_EQ(sv.save(), -1);
    const std::string file = sv.file("BIG.PAT");
    // The full layout has no extents line. Each of the 200 columns is a quote, 140 cell bytes, a
    // quote and CR LF, so 200 × 144 = 28800.
    ASSERT_EQ(file.size(), 28800u);
    // Column 1: row 1..99 hold colour 2 (1 + 1 % 2), rows 100..140 are empty.
    EXPECT_EQ(file.substr(0, 3), std::string("\"") + char(2) + char(2));
    // Offset 140 is row 140 of column 1, the last cell byte before the closing quote.
    EXPECT_EQ(file.substr(140, 4), std::string(1, char(20)) + "\"\r\n");

    const Grid saved = sv.g().grid;
    clear_grid(sv.g());
    // Loading the file back restores every cell whatever layout was written.
    EXPECT_EQ(sv.s.call([](Program& g) { LOADPAT(g, "BIG"); }), -1);
    EXPECT_EQ(sv.g().grid.cells, saved.cells);
}

TEST(SavePat, FromTheMainLoop) {
    // P puts the pen down and the two Rights lay two more cells, so columns 1..3 of row 1 hold
    // colour 0, written as one run of 3. run returns 3 because the script ends back in the main
    // loop.
    Session s(std::string(testing_support::kSkipTitle) +
              "key p\nkey Right\nkey Right\nkey s\ntype abc\nkey Enter\n");
    EXPECT_EQ(s.run(), 3);
    EXPECT_EQ(read_file(s.folder() / "ABC.PAT"), "1,3,1,1\r\n\"'9\"\r\n");
    EXPECT_EQ(s.g().pattern_name, "ABC.PAT");
}

// Random designs of every colour, white and black included, with stitches at the edges, saved
// and loaded back into an empty grid.
TEST(SavePat, RoundTripOfRandomDesigns) {
    // A fixed seed makes the same designs on every run, so a failing design number can be
    // reproduced.
    std::mt19937 rng(20240611);
    constexpr int kDesigns = 30;
    std::string keys;
    // One script holds the name keys for every design, and the saves read them in order.
    for (int i = 0; i < kDesigns; ++i) keys += "type R" + std::to_string(i) + "\nkey Enter\n";
    Saver sv(keys);
    for (int i = 0; i < kDesigns; ++i) {
        // Each design starts from an empty grid, so only its own cells are saved.
        clear_grid(sv.g());
        std::uniform_int_distribution<int> col(1, kColumns), row(1, kRows), colour(0, 15);
        int c1 = col(rng), c2 = col(rng), r1 = row(rng), r2 = row(rng);
        if (c1 > c2) std::swap(c1, c2);
        if (r1 > r2) std::swap(r1, r2);
        // Every fifth design spans the whole grid, so the extents reach all four edges.
        if (i % 5 == 0) c1 = 1, c2 = kColumns, r1 = 1, r2 = kRows;  // edge to edge
        // Density follows i % 4 and run length follows i % 3, so the two combine differently from
        // one design to the next.
        const double density = std::array{0.01, 0.2, 0.7, 1.0}[std::size_t(i % 4)];
        std::bernoulli_distribution stitched(density);
        const int runs = i % 3;  // 0: single cells; longer runs otherwise
        for (int r = r1; r <= r2; ++r) {
            int k = colour(rng);
            for (int c = c1; c <= c2; ++c) {
                // With runs 1 or 2, the colour changes only at columns divisible by 4 or 8. This
                // makes runs of equal codes for the layout to join.
                if (runs == 0 || c % (4 * runs) == 0) k = colour(rng);
                if (stitched(rng)) sv.lay(c, r, k);
            }
        }
        // Every seventh design also marks the four corner cells with 15 or 0.
        if (i % 7 == 0)
            for (auto [c, r] : {std::pair{1, 1}, {200, 1}, {1, 140}, {200, 140}})
                sv.lay(c, r, i % 2 ? 15 : 0);
        const Grid saved = sv.g().grid;
        // With no current name the prompt offers nothing, so the typed Ri becomes the file name.
        sv.g().pattern_name.clear();
        EXPECT_EQ(sv.save(), -1) << i;
        clear_grid(sv.g());
        const std::string name = "R" + std::to_string(i);
        EXPECT_EQ(sv.s.call([&](Program& g) { LOADPAT(g, name); }), -1) << i;
        ASSERT_EQ(sv.g().grid.cells, saved.cells) << "design " << i;
        // The tallies rebuilt by the load must agree with the loaded grid.
        ASSERT_TRUE(CountsMatchGrid(sv.g())) << i;
        EXPECT_EQ(sv.g().pattern_name, name + ".PAT");
    }
}

}  // namespace
