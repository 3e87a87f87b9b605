// The step rules of undo and redo: what makes one step, what makes none, the beep when there
// is nothing to undo or redo, undo and redo laying no stitch, and the bounds of the history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/state.h"
#include "design/undo.h"
#include "tests/design/support/patfile_helpers.h"
#include "tests/design/support/session.h"

namespace {

using design::kEmpty;
using design::PenState;
using testing_support::Editor;

const std::string kUndo(1, char(26));
const std::string kRedo(1, char(25));

void run(Editor& e, const std::vector<std::string>& codes) {
    for (const std::string& code : codes) e.command(code);
}

struct NoStepCase {
    const char* name;
    std::vector<std::string> setup;
    std::string input;
    std::vector<std::string> act;
    std::vector<std::pair<std::string, std::string>> files = {};
};

// Each setup ends with a command that closes its own steps; the act then changes nothing.
TEST(UndoRules, CommandsThatLeaveTheGridAsItWasRecordNoStep) {
    const std::vector<std::string> stitched = {"P", "D", "D", "X", "P", "M"};
    const std::string one_stitch_file = "1,1,1,1\r\n" + patfile_testing::record({{1, 0}});
    const std::vector<NoStepCase> cases = {
        {"paint answered no", stitched, "key n\n", {"B"}},
        {"paint cancelled with Esc", stitched, "key Esc\n", {"B"}},
        {"paint over the same colour", {"B"}, "key y\nkey y\n", {"B"}},
        {"clear answered no", stitched, "key n\n", {"!"}},
        {"clear of an empty grid", {"M"}, "key y\n", {"!"}},
        {"copy cancelled", stitched, "key Esc\nkey Space\n", {"N"}},
        {"copy onto equal stitches",
         {"P", "D", "D", "D", "P", "A", "A", "A"},
         "key Enter\nkey Enter\nkey Right\nkey Enter\nkey c\nkey Space\n",
         {"N"}},
        {"centring cancelled", stitched, "key Esc\n", {"K"}},
        {"centring answered no twice", stitched, "key n\nkey n\nkey Space\n", {"K"}},
        {"a load that adds nothing",
         {"P", "P", "M"},
         "key Enter\n",
         {"L"},
         {{"SAME.PAT", one_stitch_file}}},
        {"a pen stroke over its own colour",
         {"P", "D", "D", "X", "P", "W", "A", "A", "P", "M"},
         "",
         {"D", "D", "A", "A"}},
        {"moves with the pen up", stitched, "", {"D", "C", "X"}},
    };
    for (const NoStepCase& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(c.input);
        for (const auto& [name, bytes] : c.files)
            patfile_testing::write_file(e.s.folder() / name, bytes);
        run(e, c.setup);
        const auto grid = e.g().grid.cells;
        const std::size_t steps = e.g().undo.done.size();
        run(e, c.act);
        e.command("M");  // ends a stroke
        EXPECT_EQ(e.g().grid.cells, grid) << "the case must leave the grid as it was";
        EXPECT_EQ(e.g().undo.done.size(), steps);
    }
}

TEST(UndoRules, AStrokeIsOneStepAcrossRefusedMovesScrollsAndAColourChosen) {
    // Pen down at (1, 1); a refused move left; right to the view's edge and past it (the view
    // scrolls); a new colour with the pen down; down; then the pen goes up.
    Editor e("key Right\nkey Enter\n");
    run(e, {"P", "A"});
    run(e, std::vector<std::string>(55, "D"));
    EXPECT_GT(e.g().origin_c, 1) << "the view scrolled inside the stroke";
    run(e, {"O", "X", "X", "P"});
    EXPECT_EQ(e.g().undo.done.size(), 1u);
    EXPECT_EQ(e.g().grid.at(56, 3), 1);
    e.command(kUndo);
    for (int c = 1; c <= 56; ++c) EXPECT_EQ(e.g().grid.at(c, 1), kEmpty) << c;
    EXPECT_EQ(e.g().grid.at(56, 3), kEmpty);
}

TEST(UndoRules, OtherCommandsAndThePenGoingUpEndAStroke) {
    Editor e("");
    // (1..3, 1) | the menu key F | (4..5, 1) | the pen up | the pen down, (6, 1) | M
    run(e, {"P", "D", "D", "F", "D", "D", "P", "P", "D", "M"});
    EXPECT_EQ(e.g().undo.done.size(), 3u);
    e.command(kUndo);
    EXPECT_EQ(e.g().grid.at(6, 1), kEmpty);
    EXPECT_EQ(e.g().grid.at(5, 1), 0) << "the stroke before the pen went up stays";
    EXPECT_EQ(e.g().grid.at(4, 1), 0);
    e.command(kUndo);
    EXPECT_EQ(e.g().grid.at(5, 1), kEmpty);
    EXPECT_EQ(e.g().grid.at(4, 1), kEmpty);
    EXPECT_EQ(e.g().grid.at(3, 1), 0);
}

TEST(UndoRules, UndoAndRedoLayNoStitchEvenWithThePenDownAndEndTheStroke) {
    Editor e("");
    const std::size_t start = e.s.tones().size();
    run(e, {"P", "D", "D"});
    e.command(kUndo);
    EXPECT_EQ(e.g().pen, PenState::Down);
    EXPECT_EQ(e.g().grid.at(3, 1), kEmpty) << "no stitch under the cursor after the undo";
    EXPECT_EQ(e.g().cursor_c, 3);
    e.command("X");  // the next move lays as usual, a new stroke
    EXPECT_EQ(e.g().grid.at(3, 2), 0);
    e.command(kUndo);
    EXPECT_EQ(e.g().grid.at(3, 2), kEmpty);
    e.command(kRedo);
    EXPECT_EQ(e.g().grid.at(3, 2), 0);
    EXPECT_EQ(e.g().grid.at(3, 1), kEmpty) << "the redo lays only its own step";
    EXPECT_EQ(patfile_testing::beeps_since(e.s, start), 0);
}

TEST(UndoRules, NothingToUndoOrRedoIsTheRefusedMoveBeep) {
    Editor e("");
    const std::size_t start = e.s.tones().size();
    const auto page = e.s.page(0).px;
    e.command(kUndo);
    e.command(kRedo);
    EXPECT_EQ(patfile_testing::beeps_since(e.s, start), 2);
    EXPECT_EQ(e.s.page(0).px, page);
    // A new change drops what could be redone.
    run(e, {"P", "D", "P"});
    e.command(kUndo);
    run(e, {"X", "P", "X", "P"});
    const std::size_t before = e.s.tones().size();
    e.command(kRedo);
    EXPECT_EQ(patfile_testing::beeps_since(e.s, before), 1);
    EXPECT_EQ(e.g().grid.at(2, 1), kEmpty);
}

TEST(UndoRules, TheCursorIsKeptInTheViewAfterAClearIsUndone) {
    // Mirror mode with the left limit above 1: the clear's cursor (1, 1) is refused and the
    // cursor stays outside the new view; the undo brings it back into the view and limits.
    Editor e("key y\n");
    run(e, std::vector<std::string>(119, "D"));
    run(e, {"V", "P", "A", "P"});
    EXPECT_EQ(e.g().left_limit, 40);
    e.command("!");
    EXPECT_EQ(e.g().origin_c, 1);
    e.command(kUndo);
    EXPECT_EQ(e.g().grid.at(119, 1), 0);
    EXPECT_GE(e.g().cursor_c, e.g().left_limit);
    EXPECT_LE(e.g().cursor_c, e.g().origin_c + e.g().p.view_columns - 1);
}

TEST(UndoRules, TheHistoryKeepsTheNewestTenThousandSteps) {
    Editor e("");
    // One stitch a step, through the journal; the first steps stitch (1, 1) .. (5, 1).
    for (int i = 0; i < 10005; ++i) {
        design::begin_pass(e.g(), "M");
        e.g().grid.store(1 + i % design::kColumns, 1, std::uint8_t(i / design::kColumns % 2));
        design::close_step(e.g());
    }
    EXPECT_EQ(e.g().undo.done.size(), design::UndoHistory::kMaxSteps);
    // The oldest five went: the first kept step is the sixth.
    EXPECT_EQ(e.g().undo.done.front().changes.front().index, design::Grid::index(6, 1));
    std::size_t sum = 0;
    for (const auto& s : e.g().undo.done) sum += design::step_bytes(s);
    EXPECT_EQ(sum, e.g().undo.bytes);
}

TEST(UndoRules, TheHistoryHoldsAtMostSixteenMegabytes) {
    Editor e("");
    // Whole-grid changes through the journal: each step is every cell of the pattern.
    for (int i = 0; i < 200; ++i) {
        design::begin_pass(e.g(), "M");
        for (int r = 1; r <= design::kRows; ++r)
            for (int c = 1; c <= design::kColumns; ++c) e.g().grid.store(c, r, std::uint8_t(i % 2));
        design::close_step(e.g());
    }
    EXPECT_LE(e.g().undo.bytes, design::UndoHistory::kMaxBytes);
    EXPECT_GT(e.g().undo.bytes, design::UndoHistory::kMaxBytes - 200000);
    EXPECT_LT(e.g().undo.done.size(), 200u);
    EXPECT_EQ(e.g().undo.done.back().changes.size(), std::size_t(design::kColumns * design::kRows));
}

}  // namespace
