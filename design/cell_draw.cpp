#include "design/cell_draw.h"

#include "profiles/symbols.h"

namespace design {

screen::Rect cell_box(const Program& g, int c, int r) {
    const int x1 = (c - g.origin_c) * g.p.pitch_x + 21;
    const int y1 = (r - g.origin_r) * g.p.pitch_y + 21;
    return {x1, y1, x1 + g.p.cell_w, y1 + g.p.cell_h};
}

bool in_view(const Program& g, int c, int r) {
    return c >= g.origin_c && c < g.origin_c + g.p.view_columns && r >= g.origin_r &&
           r < g.origin_r + g.p.view_rows;
}

void draw_cell_code(Program& g, int c, int r, int k) {
    const screen::Rect b = cell_box(g, c, r);
    if (!g.p.uses_symbols) {
        g.m.fill_box(b.x1, b.y1, b.x2, b.y2, k);
        if (k == 15) g.m.fill_box(b.x1 + 2, b.y1 + 1, b.x2 - 2, b.y2 - 1, 0);
        return;
    }
    // Lit: the two-colour pages draw every colour from 1 up as their one lit colour.
    g.m.fill_box(b.x1, b.y1, b.x2, b.y2, 15);
    if (k != kEmpty) draw_symbol(g, k, b.x1, b.y1);
}

void draw_symbol(Program& g, int k, int x, int y) {
    // "BM x,y" without a string: an absolute move is not scaled and draws nothing.
    screen::Pen& pen = g.m.display().pen();
    pen.x = x;
    pen.y = y;
    g.m.draw(profiles::stitch_symbol(k));
}

void draw_grid_lines(Program& g) {
    const int right = 20 + g.p.view_columns * g.p.pitch_x;
    const int bottom = 20 + g.p.view_rows * g.p.pitch_y;
    for (int y = 20; y <= bottom; y += g.p.pitch_y) g.m.line(20, y, right, y, 0);
    for (int x = 20; x <= right; x += g.p.pitch_x) g.m.line(x, 20, x, bottom, 0);
}

}  // namespace design
