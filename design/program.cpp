#include "design/program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "design/center.h"
#include "design/clear_pattern.h"
#include "design/cloth.h"
#include "design/colour.h"
#include "design/design_screen.h"
#include "design/dialogs.h"
#include "design/getends/getends.h"
#include "design/help/help.h"
#include "design/help/help_more.h"
#include "design/keys/keys.h"
#include "design/menu.h"
#include "design/movebox/copymove.h"
#include "design/paint.h"
#include "design/patfiles/disk.h"
#include "design/patfiles/savepat.h"
#include "design/pen.h"
#include "design/print/print_command.h"
#include "design/setup.h"
#include "design/stitch.h"
#include "design/title.h"
#include "design/undo.h"
#include "design/view.h"

namespace design {

int FILEMISSING(Program& g, const std::string& name) {
    g.error_flag = 0;
    g.arm_flag_trap();
    g.m.open_read(name);
    int missing = 1;
    if (g.error_flag == 0) {
        g.m.close();
        missing = 0;
    }
    g.m.disarm();
    return missing;
}

namespace {

// Mouse driver reset: the mouse-present flag is 1 when a driver answered.
void reset_mouse(Program& g) {
    g.mouse_present = g.m.mouse(0).ax == -1 ? 1 : 0;
}

// The command shell must open, else the program ends with its name and a notice. The
// two-colour builds check after the title, so they go back to text mode first.
void check_shell(Program& g) {
    const std::string comspec = g.m.env("COMSPEC");
    if (FILEMISSING(g, comspec) == 0) return;
    if (g.p.title_before_shell_check) g.m.text_mode();
    g.m.print(comspec);
    g.m.print(" NOT FOUND.  System will not run until this problem is resolved.");
    g.m.end(1);
}

}  // namespace

void STARTUP(Program& g) {
    const bool title_first = g.p.title_before_shell_check;
    // The grid is set up empty. On CGA the whole-screen buffer (g.whole_screen) is part of
    // the program state and the stitch symbols are constant data, so neither needs filling.
    clear_grid(g);
    if (title_first) {
        // The two-colour builds reset the mouse before their title. (Before it the Hercules
        // build's original sets the BIOS video-mode byte to 6; this machine has no BIOS data
        // area, so nothing stands for that write.)
        reset_mouse(g);
        TITLE(g);
    }
    check_shell(g);
    if (!title_first) {
        TITLE(g);
    } else {
        // The shell check disarmed the error trap the title armed; it stays armed for the run.
        g.arm_flag_trap();
    }
    g.left_limit = 1;
    g.right_limit = kColumns;
    g.top_limit = 1;
    g.bottom_limit = kRows;
    g.print_type = "L";
    g.colour = 0;
    g.pen = PenState::Down;
    g.mirror = false;
    g.prev_c = g.prev_r = 1;
    g.error_flag = 0;
    g.menu = 0;
    if (g.p.arrow_colour_table) {
        // The two-colour builds have no arrow colour table: their cursor and arrow are black.
        g.arrow_colour.fill(0);
        g.arrow_colour[0] = g.arrow_colour[1] = 14;
    }
    clear_grid(g);
    if (g.p.keeps_cloth_page()) prepare_cloth_page(g, false);
    // The EGA title leaves the design mode set; the others leave their title mode (CGA: the
    // four-colour one), so the design screen mode is selected here.
    if (!g.p.title_leaves_design_mode) g.m.screen(g.p.design_mode, 0);
    DRAWSCREEN(g);
    if (!title_first) reset_mouse(g);
    g.origin_c = g.origin_r = 1;
    g.cursor_c = g.cursor_r = 1;
    // The cursor on the empty cell (1, 1): the black cross (21,21)-(27,25) on EGA, the black
    // box (21,20)-(29,25) on the two-colour builds.
    DRAWCURSOR(g);
}

namespace {

std::string format3(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", v);
    return buf;
}

void show_menu(Program& g, int menu) {
    g.menu = menu;
    SHOWMENU(g);
}

void show_help(Program& g) {
    HELP(g, g.print_type);
    HELP_MORE(g);
    GETCOMMAND(g);
    g.m.cls();
    DRAWSCREEN(g);
    MOVEVIEW(g, g.origin_c, g.origin_r, g.cursor_c, g.cursor_r);
}

// The CGA colour selection draws over the design screen and does not clean up after
// itself: the screen block under it is saved before and put back after.
void pick_colour(Program& g) {
    if (!g.p.colour_selection_saves_screen) return PICKCOLOR(g);
    const screen::Block under = g.m.get_block(0, 0, 405, 199);
    PICKCOLOR(g);
    g.m.put_block(under, 0, 0);
}

void exit_program(Program& g) {
    if (YESNO(g, "Are you sure you want to exit ?") != "Y") return;
    g.m.text_mode();
    g.m.cls();
    g.m.locate(1, 1);
    g.m.end(0);
}

// Pen stitches and their mirror twins laid the way the pass lays them under the cursor.
void lay_pen_stitch(Program& g, int c, int r) {
    PLACESTITCH(g, c, r, g.colour);
    if (g.mirror) PLACESTITCH(g, 2 * g.right_limit - c, r, g.colour);
}

// A drag sample ("*5"): the cursor goes to the cell under the pointer, kept within the
// limits, and every cell on the line between lays a stitch; the pass lays the last one.
void drag_to(Program& g) {
    const int c = std::clamp(g.origin_c + g.click_c, g.left_limit, g.right_limit);
    const int r = std::clamp(g.origin_r + g.click_r, g.top_limit, g.bottom_limit);
    const int dc = std::abs(c - g.cursor_c), dr = -std::abs(r - g.cursor_r);
    const int sc = c > g.cursor_c ? 1 : -1, sr = r > g.cursor_r ? 1 : -1;
    int x = g.cursor_c, y = g.cursor_r, err = dc + dr;
    for (;;) {
        if (x == c && y == r) break;
        const int e2 = 2 * err;
        if (e2 >= dr) err += dr, x += sc;
        if (e2 <= dc) err += dc, y += sr;
        if ((x != c || y != r) && g.pen == PenState::Down) lay_pen_stitch(g, x, y);
    }
    g.cursor_c = c;
    g.cursor_r = r;
}

void dispatch(Program& g, const std::string& k) {
    if (k == "!") return clear_pattern(g);
    if (k == "*5") return drag_to(g);
    if (k == "?") return show_help(g);
    if (k == "*1") {
        g.cursor_c = g.origin_c + g.click_c;
        g.cursor_r = g.origin_r + g.click_r;
        return;
    }
    if (k == "*2") {
        const int row = std::clamp(g.click_r, 1, g.p.max_origin_row);
        return MOVEVIEW(g, g.origin_c, row, g.origin_c, row);
    }
    if (k == "*3") {
        const int column = std::clamp(g.click_c, 1, g.p.max_origin_column);
        return MOVEVIEW(g, column, g.origin_r, column, g.origin_r);
    }
    if (k.size() == 1) {
        switch (k[0]) {
            case 'A':
                --g.cursor_c;
                return;
            case 'Q':
                --g.cursor_c, --g.cursor_r;
                return;
            case 'Z':
                --g.cursor_c, ++g.cursor_r;
                return;
            case 'D':
                ++g.cursor_c;
                return;
            case 'E':
                ++g.cursor_c, --g.cursor_r;
                return;
            case 'C':
                ++g.cursor_c, ++g.cursor_r;
                return;
            case 'W':
                --g.cursor_r;
                return;
            case 'X':
                ++g.cursor_r;
                return;
            case kEscape:
                return exit_program(g);
            case 'S':
                return SAVEPAT(g);
            case 'L':
                return DISK(g, 0);
            case 'I':
                return DISK(g, 1);
            case 'N':
                leave_drawing_modes(g);
                return COPYMOVE(g);
            case 'T':
                return VIEWCLOTH(g);
            case 'O':
                return pick_colour(g);
            case 'B':
                if (YESNO(g, "Are you sure you want to paint ? ") == "Y")
                    PAINTFROM(g, g.cursor_c, g.cursor_r);
                return;
            case 'P':
                return PENTOGGLE(g);
            case '1':
                return show_menu(g, 5);
            case 'F':
                return show_menu(g, 1);
            case 'M':
                return show_menu(g, 0);
            case 'G':
                return show_menu(g, 2);
            case 'H':
                return show_menu(g, 3);
            case 'U':
                return show_menu(g, 4);
            case 'R':
                return PRINTPAT(g);
            case 'V':
                return MIRRORTOGGLE(g);
            case 'J':
                leave_drawing_modes(g);
                return MOVEVIEW(g, -1, 0, 0, 0);
            case 'K':
                leave_drawing_modes(g);
                return CENTER(g);
            case '/':
                return RUNSETUP(g);
            default:
                return;
        }
    }
}

void scroll_at_edges(Program& g) {
    bool moved = false;
    int nc = g.origin_c, nr = g.origin_r;
    if (g.cursor_c == g.origin_c + g.p.view_columns) nc = g.origin_c + 5, moved = true;
    if (g.cursor_c == g.origin_c - 1) nc = g.origin_c - 5, moved = true;
    if (g.cursor_r == g.origin_r + g.p.view_rows) nr = g.origin_r + 4, moved = true;
    if (g.cursor_r == g.origin_r - 1) nr = g.origin_r - 4, moved = true;
    if (!moved) return;
    nc = std::clamp(nc, 1, g.p.max_origin_column);
    nr = std::clamp(nr, 1, g.p.max_origin_row);
    MOVEVIEW(g, nc, nr, g.cursor_c, g.cursor_r);
}

// Ctrl+Z and Ctrl+Y: the grid goes back or forward one step; they lay no stitch themselves,
// and with nothing to take back or lay again they sound the refused-move beep.
void run_history_command(Program& g, const std::string& command) {
    g.prev_c = g.cursor_c;
    g.prev_r = g.cursor_r;
    DRAWCELL(g, g.cursor_c, g.cursor_r);
    if (!(is_undo_key(command) ? undo(g) : redo(g))) ERRBEEP(g);
    DRAWCURSOR(g);
    update_title(g);
}

}  // namespace

void run_command(Program& g, const std::string& command) {
    if (is_history_key(command)) return run_history_command(g, command);
    begin_pass(g, command);
    g.prev_c = g.cursor_c;
    g.prev_r = g.cursor_r;
    DRAWCELL(g, g.cursor_c, g.cursor_r);
    dispatch(g, command);
    if (g.cursor_c > g.right_limit || g.cursor_c < g.left_limit || g.cursor_r < g.top_limit ||
        g.cursor_r > g.bottom_limit) {
        g.move_ok = false;
        g.cursor_c = g.prev_c;
        g.cursor_r = g.prev_r;
        ERRBEEP(g);
    }
    if (g.move_ok) {
        scroll_at_edges(g);
        if (g.pen == PenState::Down) lay_pen_stitch(g, g.cursor_c, g.cursor_r);
    }
    DRAWCURSOR(g);
    end_pass(g, command);
}

void run(Program& g) {
    STARTUP(g);
    update_title(g);
    for (;;) {
        g.move_ok = true;
        text_colour(g, 14, 0);
        g.m.locate(g.p.status_row, g.p.status_column);
        g.m.print("X = " + format3(g.cursor_c) + "  Y = " + format3(g.cursor_r));
        const std::string command = GETCOMMAND(g);
        run_command(g, command);
        // A press in the design area with the pen down starts a drag: the next poll of this
        // loop follows the pointer while the button stays down. Polls of other operations
        // never see a drag.
        if (command == "*1")
            g.dragging = g.pen == PenState::Down && g.mouse_present == 1;
        else if (command != "*5")
            g.dragging = false;
    }
}

int run_build(const profiles::Profile& profile) {
    return screen::run_program([&profile](screen::Machine& machine) {
        auto program = std::make_unique<Program>(machine, profile);
        run(*program);
    });
}

}  // namespace design
