// Undo and redo of changes to the pattern grid, and the window title that tells whether the
// pattern differs from what was last loaded, saved or cleared.
//
// A step is the net change of one command, or of one pen stroke (the run of pen stitching
// commands while the pen stays down), kept as the changed cells with their codes before and
// after. The grid journals every store while a step is open; closing the step folds the
// journal to one change per cell and drops cells that ended as they were, so a command that
// leaves the grid as it was records nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "design/grid.h"

namespace design {

struct Program;

struct UndoStep {
    std::vector<CellChange> changes;  // one per cell, in no particular order
};

struct UndoHistory {
    UndoHistory() { saved.fill(kEmpty); }

    static constexpr std::size_t kMaxSteps = 10000;
    static constexpr std::size_t kMaxBytes = 16u << 20;

    std::deque<UndoStep> done;     // oldest first
    std::vector<UndoStep> undone;  // the next redo last
    std::size_t bytes = 0;         // held by `done` and `undone`

    Journal journal;      // the open step's changes
    bool open = false;    // the journal is attached to the grid
    bool stroke = false;  // the open step is a pen stroke that the next command may go on
    std::vector<std::int32_t> slot;  // scratch of closing: a cell's place in the folded step

    // The pattern cells (row after row) as last loaded, saved or cleared; empty at start.
    std::array<std::uint8_t, std::size_t(kColumns) * kRows> saved{};
    std::string title;  // the window title last set
};

// Memory one step holds.
std::size_t step_bytes(const UndoStep& step);

// One pass of the main loop for `command` starts: a stroke goes on, or the open step is
// closed and a new one opened. `end_pass` keeps a stroke open or closes the step, then sets
// the title.
void begin_pass(Program& g, const std::string& command);
void end_pass(Program& g, const std::string& command);
// Closes the open step, if any: a step that changed something goes on the history and drops
// the redo history.
void close_step(Program& g);

// Takes back the last step, or lays it again; false when there is none. The screen is left
// as stitching to that grid would have left it, the cursor kept (clamped to the view).
bool undo(Program& g);
bool redo(Program& g);
// Ctrl+Z or Ctrl+Y, as the key poll gives them (character codes 26 and 25).
bool is_history_key(const std::string& command);
bool is_undo_key(const std::string& command);

// The pattern as it is now counts as saved (after a load, a save or a clear).
void mark_saved(Program& g);
bool differs_from_saved(const Program& g);
// "NAME.PAT * - Needlepad", "NAME.PAT - Needlepad" or "untitled - Needlepad".
std::string window_title(const Program& g);
// Gives the host the title when it differs from the one last given.
void update_title(Program& g);

}  // namespace design
