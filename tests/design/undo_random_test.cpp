// Undo and redo against a reference: 10,000 seeded random commands with random undos and redos
// on the real program. A second program replays the same commands without ever undoing; when
// the first undoes or redoes, the second's grid is set to the state the reference history
// holds for that point (grid snapshots, one per step, cut at the same step rules). After every
// command the two grids are equal, and the stitch counts match the grid.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "design/getends/getends.h"
#include "design/state.h"
#include "tests/design/support/mono_cloth_check.h"
#include "tests/design/support/session.h"

namespace {

using design::Grid;
using design::kColumns;
using design::kRows;
using design::PenState;
using testing_support::Editor;

const std::string kUndo(1, char(26));
const std::string kRedo(1, char(25));

struct Command {
    std::string code;
    int click_c = 0, click_r = 0;  // for "*1", "*2", "*3" and the drag "*5"
};

// The grid's pattern cells run-length coded: the reference keeps one snapshot per step.
using Snapshot = std::vector<std::uint8_t>;

Snapshot snapshot(const Grid& g) {
    Snapshot out;
    for (std::size_t i = 0; i < g.cells.size();) {
        std::size_t n = 1;
        while (i + n < g.cells.size() && g.cells[i + n] == g.cells[i] && n < 255) ++n;
        out.push_back(std::uint8_t(n));
        out.push_back(g.cells[i]);
        i += n;
    }
    return out;
}

// Lays a snapshot through the counts, as the commands would have.
void restore(design::Program& g, const Snapshot& s) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < s.size(); k += 2)
        for (int n = 0; n < s[k]; ++n, ++i) {
            const int c = int(i % Grid::kStride), r = int(i / Grid::kStride);
            if (c < 1 || c > kColumns || r < 1 || r > kRows) continue;
            design::TALLYCELL(g, c, r, s[k + 1]);
            g.grid.store(c, r, s[k + 1]);
        }
}

bool goes_on_stroke(const std::string& code) {
    for (const char* s : {"A", "Q", "Z", "D", "E", "C", "W", "X", "O", "*1", "*2", "*3", "*5"})
        if (code == s) return true;
    return false;
}

// The commands and the dialog input they read, from the seed.
struct Plan {
    std::vector<Command> commands;
    std::string input;
};

Plan plan(std::uint32_t seed, int count, const profiles::Profile& p) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return int(rng() % std::uint32_t(n)); };
    Plan out;
    for (int i = 0; i < count; ++i) {
        const int roll = pick(1000);
        Command c;
        // Pen toggles, mirror toggles and colour choices are rarer than moves: they redraw
        // the pencil or the swatch bar with paint fills, the costly part of a run.
        if (roll < 550) {
            c.code = std::string(1, "AQZDECWX"[pick(8)]);
        } else if (roll < 590) {
            c.code = "P";
        } else if (roll < 660) {
            c.code = "*1";
            c.click_c = pick(p.view_columns);
            c.click_r = pick(p.view_rows);
        } else if (roll < 720) {
            c.code = "*5";
            c.click_c = pick(p.view_columns);
            c.click_r = pick(p.view_rows);
        } else if (roll < 735) {
            c.code = pick(2) ? "*2" : "*3";
            c.click_c = 1 + pick(p.max_origin_column);
            c.click_r = 1 + pick(p.max_origin_row);
        } else if (roll < 765) {
            c.code = pick(2) ? "F" : "M";
        } else if (roll < 770) {
            c.code = "V";
        } else if (roll < 780) {
            c.code = "O";
            const int steps = pick(17);
            for (int k = 0; k < steps; ++k) out.input += "key Right\n";
            out.input += "key Enter\n";
        } else if (roll < 783) {
            c.code = "B";
            out.input += "key y\n";
        } else if (roll < 785) {
            c.code = "!";
            out.input += "key y\n";
        } else if (roll < 788) {
            c.code = "K";
            out.input += "key y\nkey y\nkey Space\n";
        } else if (roll < 900) {
            c.code = kUndo;
        } else {
            c.code = kRedo;
        }
        out.commands.push_back(c);
    }
    return out;
}

::testing::AssertionResult CountsMatchGrid(const design::Program& g) {
    std::array<int, kColumns + 1> columns{};
    std::array<int, kRows + 1> rows{};
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            if (g.grid.at(c, r) != design::kEmpty)
                ++columns[std::size_t(c)], ++rows[std::size_t(r)];
    if (columns != g.column_count || rows != g.row_count)
        return ::testing::AssertionFailure() << "the stitch counts do not match the grid";
    return ::testing::AssertionSuccess();
}

TEST(UndoRandom, TenThousandCommandsMatchTheReplayWithoutTheUndoneSteps) {
    const profiles::Profile& profile = profiles::hercules_profile();
    const Plan p = plan(20261213, 10000, profile);
    Editor a(p.input, cloth_check::hercules_options());
    Editor ref(p.input, cloth_check::hercules_options());

    // The reference history: the grid after each step, and the steps undone.
    std::vector<Snapshot> done{snapshot(ref.g().grid)};
    std::vector<Snapshot> undone;
    bool stroke = false;
    auto step_start = ref.g().grid.cells;
    auto close_step = [&] {
        stroke = false;
        if (ref.g().grid.cells == step_start) return;
        done.push_back(snapshot(ref.g().grid));
        undone.clear();
        step_start = ref.g().grid.cells;
    };

    int undos = 0, redos = 0;
    for (std::size_t i = 0; i < p.commands.size(); ++i) {
        const Command& c = p.commands[i];
        a.g().click_c = ref.g().click_c = c.click_c;
        a.g().click_r = ref.g().click_r = c.click_r;
        a.command(c.code);
        if (c.code == kUndo || c.code == kRedo) {
            close_step();
            auto& from = c.code == kUndo ? done : undone;
            auto& to = c.code == kUndo ? undone : done;
            if (c.code == kUndo ? done.size() > 1 : !undone.empty()) {
                to.push_back(from.back());
                from.pop_back();
                restore(ref.g(), done.back());
                step_start = ref.g().grid.cells;
                (c.code == kUndo ? undos : redos)++;
            }
            ref.g().cursor_c = a.g().cursor_c;
            ref.g().cursor_r = a.g().cursor_r;
        } else {
            const bool goes_on = stroke && ref.g().pen == PenState::Down && goes_on_stroke(c.code);
            if (!goes_on) close_step();
            ref.command(c.code);
            stroke = ref.g().pen == PenState::Down && (goes_on_stroke(c.code) || c.code == "P");
            if (!stroke) close_step();
        }
        ASSERT_EQ(a.g().grid.cells, ref.g().grid.cells)
            << "after command " << i << " (" << int(c.code[0]) << ")";
        if (i % 97 == 0) {
            ASSERT_TRUE(CountsMatchGrid(a.g())) << "after command " << i;
        }
    }
    EXPECT_TRUE(CountsMatchGrid(a.g()));
    // The plan undoes and redoes often enough to mean something.
    EXPECT_GT(undos, 500);
    EXPECT_GT(redos, 200);
}

}  // namespace
