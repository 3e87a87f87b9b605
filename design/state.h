// The program-wide state of the design program: the editor settings, the pattern grid and
// its stitch counts, the click column and row, the picked corner and the saved screen blocks.
// Every operation works on one Program.
#pragma once

#include <array>
#include <string>

#include "design/grid.h"
#include "design/undo.h"
#include "profiles/profile.h"
#include "screen/machine.h"

namespace design {

enum class PenState { Up, Down };

// The strips saved under the four edges of a dashed outline.
struct EdgeStrips {
    screen::Block left, right, top, bottom;
};

struct Program {
    Program(screen::Machine& machine, const profiles::Profile& profile) : m(machine), p(profile) {
        grid.empty();
    }

    screen::Machine& m;
    const profiles::Profile& p;

    // The pattern and its stitch counts (entry 0 of each stays 0).
    Grid grid;
    std::array<int, kColumns + 1> column_count{};
    std::array<int, kRows + 1> row_count{};

    // Editor state.
    int cursor_c = 1, cursor_r = 1;
    int prev_c = 1, prev_r = 1;
    int origin_c = 1, origin_r = 1;
    int left_limit = 1, right_limit = kColumns;
    int top_limit = 1, bottom_limit = kRows;
    int colour = 0;
    PenState pen = PenState::Up;
    bool mirror = false;
    std::string print_type = "L";
    int menu = 0;
    int mouse_present = 0;
    int error_flag = 0;
    bool move_ok = true;
    std::array<int, 21> arrow_colour{};

    // Set by a click; read by the caller of the returned mouse code.
    int click_c = 0, click_r = 0;
    // Set by PICKCORNER (column 0: cancelled); MOVEVIEW keeps the new origin here.
    int pick_c = 0, pick_r = 0;

    std::string pattern_name;  // NAME.PAT of the last pattern opened for loading

    screen::Block arrow_block;
    // CGA: the whole design screen, saved while the message line or the cloth picture
    // covers it (the build has no second page).
    screen::Block whole_screen;
    EdgeStrips pick_strips;
    EdgeStrips drag_strips;

    // Undo and redo of grid changes, and the window title.
    UndoHistory undo;
    // Stitching by dragging: the left button went down over the design area with the pen
    // down and has not been seen coming up.
    bool dragging = false;

    // The main module's error trap: the error number goes to the error flag.
    void arm_flag_trap() {
        m.arm([this](int error) { error_flag = error; });
    }
};

}  // namespace design
