#include "design/view.h"

#include "design/arith.h"
#include "design/cloth.h"
#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "screen/draw_macro.h"

namespace design {

using screen::num_text;

CellBox cell_box(const Program& g, int c, int r) {
    const int x1 = (c - g.origin_c) * g.p.pitch_x + 21;
    const int y1 = (r - g.origin_r) * g.p.pitch_y + 21;
    return {x1, y1, x1 + g.p.cell_w, y1 + g.p.cell_h};
}

bool in_view(const Program& g, int c, int r) {
    return c >= g.origin_c && c < g.origin_c + g.p.view_columns && r >= g.origin_r &&
           r < g.origin_r + g.p.view_rows;
}

int arrow_colour_of(const Program& g, int code) {
    if (code < 0 || code >= int(g.arrow_colour.size())) return 0;
    return g.arrow_colour[std::size_t(code)];
}

void draw_cell_code(Program& g, int c, int r, int k) {
    const CellBox b = cell_box(g, c, r);
    g.m.fill_box(b.x1, b.y1, b.x2, b.y2, k);
    if (k == 15) g.m.fill_box(b.x1 + 2, b.y1 + 1, b.x2 - 2, b.y2 - 1, 0);
}

void DRAWCELL(Program& g, int c, int r) {
    draw_cell_code(g, c, r, g.grid.at(c, r));
}

void DRAWCURSOR(Program& g) {
    const CellBox b = cell_box(g, g.cursor_c, g.cursor_r);
    const int a = arrow_colour_of(g, g.grid.at(g.cursor_c, g.cursor_r));
    g.m.line(b.x1, b.y1, b.x2, b.y2, a);
    g.m.line(b.x2, b.y1, b.x1, b.y2, a);
}

int vertical_thumb(int origin_row) {
    if (origin_row > 94) return 248;
    return round_half_even(13L * (origin_row - 1), 5);
}

int horizontal_thumb(int origin_column) {
    if (origin_column > 150) return 350;
    // 18.5 x (column - 1) / 8 = 37 x (column - 1) / 16
    return round_half_even(37L * (origin_column - 1), 16);
}

namespace {

void draw_grid_lines(Program& g) {
    const int right = 20 + g.p.view_columns * g.p.pitch_x;
    const int bottom = 20 + g.p.view_rows * g.p.pitch_y;
    for (int y = 20; y <= bottom; y += g.p.pitch_y) g.m.line(20, y, right, y, 0);
    for (int x = 20; x <= right; x += g.p.pitch_x) g.m.line(x, 20, x, bottom, 0);
}

}  // namespace

void MOVEVIEW(Program& g, int p, int q, int r, int s) {
    const bool jump = p == -1;
    if (jump) {
        show_cloth(g);
        PICKCORNER(g, 1, g.p.max_origin_row, g.p.max_origin_column, 1, g.origin_c, g.origin_r,
                   "Move arrow to NEW upper left corner of design area.", PickMode::Arrow);
        leave_cloth(g);
    } else {
        g.pick_c = p;
        g.pick_r = q;
    }
    if (g.pick_c == 0) return;
    g.origin_c = g.pick_c;
    g.origin_r = g.pick_r;
    if (jump) {
        g.cursor_c = g.origin_c;
        g.cursor_r = g.origin_r;
    } else {
        g.cursor_c = r;
        g.cursor_r = s;
    }
    g.m.fill_box(432, 28, 444, 288, 20);
    g.m.fill_box(35, 305, 405, 313, 20);
    const int tv = vertical_thumb(g.origin_r);
    g.m.fill_box(432, tv + 28, 445, tv + 40, 0);
    const int th = horizontal_thumb(g.origin_c);
    g.m.fill_box(th + 35, 305, th + 55, 313, 0);
    g.m.fill_box(21, 21, 19 + g.p.view_columns * g.p.pitch_x, 19 + g.p.view_rows * g.p.pitch_y, 20);
    draw_grid_lines(g);
    for (int c = g.origin_c; c < g.origin_c + g.p.view_columns; ++c)
        for (int rr = g.origin_r; rr < g.origin_r + g.p.view_rows; ++rr)
            if (g.grid.at(c, rr) != kEmpty) DRAWCELL(g, c, rr);
}

void draw_arrow(Program& g, int c, int r, int colour) {
    g.arrow_block = g.m.get_block(3 * c + 16, 2 * r + 30, 3 * c + 25, 2 * r + 36);
    g.m.draw("BM" + num_text(3 * c + 18) + "," + num_text(2 * r + 30));
    g.m.draw(" C" + num_text(colour) + " R5 BD1 L5 BU1 D5 L1 U5 F5 LR H3");
}

void restore_arrow(Program& g, int c, int r) {
    g.m.put_block(g.arrow_block, 3 * c + 16, 2 * r + 30);
}

void draw_dashed_outline(Program& g, EdgeStrips& strips, int x1, int y1, int x2, int y2) {
    strips.left = g.m.get_block(x1, y1, x1, y2);
    strips.top = g.m.get_block(x1, y1, x2, y1);
    strips.right = g.m.get_block(x2, y1, x2, y2);
    strips.bottom = g.m.get_block(x1, y2, x2, y2);
    g.m.box(x1, y1, x2, y2, 0, 0xFF00);
    g.m.box(x1, y1, x2, y2, 15, 0x00FF);
}

void erase_dashed_outline(Program& g, const EdgeStrips& strips, int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    g.m.put_block(strips.left, x1, y1);
    g.m.put_block(strips.right, x2, y1);
    g.m.put_block(strips.top, x1, y1);
    g.m.put_block(strips.bottom, x1, y2);
}

namespace {

void blank_prompt_line(Program& g) {
    g.m.locate(25, 1);
    g.m.print(std::string(79, ' '));
}

void full_mouse_range(Program& g) {
    g.m.mouse(7, 0, 0, 639);
    g.m.mouse(8, 0, 0, 349);
}

}  // namespace

void PICKCORNER(Program& g, int rmin, int rmax, int cmax, int cmin, int start_c, int start_r,
                std::string_view prompt, PickMode mode) {
    const bool box = mode == PickMode::Box;
    const bool mouse = g.mouse_present == 1;
    if (mouse) {
        g.m.mouse(7, 0, 3 * cmin + 16, 3 * cmax + 16);
        g.m.mouse(8, 0, 2 * rmin + 30, 2 * rmax + 30);
        g.m.mouse(4, 0, 3 * start_c + 16, 2 * start_r + 30);
    }
    const int w = (kColumns - cmax) * 3;
    const int h = (kRows - rmax) * 2;
    int cur_c = start_c, cur_r = start_r;
    int old_c = start_c, old_r = start_r;
    std::string key;

    g.m.color(14, 0);
    g.m.locate(25, (68 - int(prompt.size())) / 2);
    g.m.print(prompt);
    g.m.print("  (");
    g.m.color(12, 0);
    g.m.print("ENTER");
    g.m.color(14, 0);
    g.m.print(" to save)");

    int x1 = 3 * cur_c + 16, y1 = 2 * cur_r + 30;
    if (box) {
        draw_dashed_outline(g, g.pick_strips, x1, y1, x1 + w, y1 + h);
        if (mouse) {
            g.m.mouse(29, 1);
            g.m.mouse(1);
        }
    } else {
        draw_arrow(g, cur_c, cur_r, arrow_colour_of(g, g.grid.at(cur_c, cur_r)));
    }

    while (key != kEnterKey) {
        // Read input.
        if (box && mouse) {
            const std::string k = g.m.inkey();
            if (k == kEscapeKey || k == kEnterKey) {
                key = k;
            } else {
                const screen::MouseRegs s = g.m.mouse(3);
                if (s.bx != 0) {
                    key = kEnterKey;
                } else {
                    cur_c = round_half_even(s.cx - 16, 3);
                    cur_r = round_half_even(s.dx - 30, 2);
                }
            }
        } else {
            key = GETMOVE(g);
        }
        if (key == "A" || key == "Q" || key == "Z") --cur_c;
        if (key == "E" || key == "D" || key == "C") ++cur_c;
        if (key == "Q" || key == "W" || key == "E") --cur_r;
        if (key == "Z" || key == "X" || key == "C") ++cur_r;
        if (key == kEscapeKey) {
            if (mouse && box) {
                g.m.mouse(2);
                g.m.mouse(29, 0);
            }
            if (box) {
                erase_dashed_outline(g, g.pick_strips, x1, y1, x1 + w, y1 + h);
            } else {
                restore_arrow(g, old_c, old_r);
            }
            blank_prompt_line(g);
            g.pick_c = 0;
            if (mouse) full_mouse_range(g);
            return;
        }
        if (key == "*1") {
            cur_c = round_half_even(g.click_c - 16, 3);
            cur_r = round_half_even(g.click_r - 30, 2);
            key = kEnterKey;
        }
        if (cur_r < rmin || cur_r > rmax || cur_c < cmin || cur_c > cmax) {
            ERRBEEP(g);
            cur_c = old_c;
            cur_r = old_r;
            key.clear();
            continue;
        }
        if (box && (cur_c != old_c || cur_r != old_r)) {
            if (mouse) g.m.mouse(2);
            erase_dashed_outline(g, g.pick_strips, x1, y1, x1 + w, y1 + h);
            x1 = 3 * cur_c + 16;
            y1 = 2 * cur_r + 30;
            draw_dashed_outline(g, g.pick_strips, x1, y1, x1 + w, y1 + h);
            if (mouse) g.m.mouse(1);
        }
        if (!box) restore_arrow(g, old_c, old_r);
        old_c = cur_c;
        old_r = cur_r;
        if (!box) {
            draw_arrow(g, cur_c, cur_r, arrow_colour_of(g, g.grid.at(cur_c, cur_r)));
        } else if (mouse) {
            g.m.mouse(1);
        }
        if (key != kEnterKey) key.clear();
    }

    g.pick_c = cur_c;
    g.pick_r = cur_r;
    blank_prompt_line(g);
    if (mouse) {
        full_mouse_range(g);
        if (box) {
            g.m.mouse(2);
            g.m.mouse(29, 0);
        }
    }
    if (!box) restore_arrow(g, cur_c, cur_r);
}

}  // namespace design
