#include "design/stitch.h"

#include "design/cell_draw.h"
#include "design/getends/getends.h"
#include "screen/primitives.h"

namespace design {

using screen::num_text;

namespace {

constexpr int kWhite = 15;

int mark_x(int c) {
    return 3 * c + 16;
}
int mark_y(int r) {
    return 2 * r + 30;
}

}  // namespace

std::string cloth_mark_place(int c, int r) {
    return "BM" + num_text(mark_x(c)) + "," + num_text(mark_y(r));
}

std::string cloth_mark_strokes(int k) {
    std::string s = " C" + num_text(k) + " R2 U1 L2";
    if (k == kWhite) s.append(" C0 F1 ");
    return s;
}

// "R2 U1 L2" at scale 4 lights three pixels on the cell's row and three on the row above,
// ending at the left of the upper run; white's "C0 F1" then blacks the upper left pixel and
// the one below and right of it, ending there.
void draw_cloth_mark(screen::Page& page, screen::Pen& pen, int c, int r, int k) {
    const int x = mark_x(c), y = mark_y(r);
    screen::row_span(page, x, x + 2, y, k);
    screen::row_span(page, x, x + 2, y - 1, k);
    pen.x = x;
    pen.y = y - 1;
    pen.colour = k;
    if (k != kWhite) return;
    screen::pset(page, x, y - 1, 0);
    screen::pset(page, x + 1, y, 0);
    pen.x = x + 1;
    pen.y = y;
    pen.colour = 0;
}

void draw_cloth_mark(Program& g, int c, int r, int k) {
    screen::Display& d = g.m.display();
    if (d.pen().scale == 4) {
        draw_cloth_mark(d.active_page(), d.pen(), c, r, k);
        d.touch();
        return;
    }
    g.m.draw(cloth_mark_place(c, r));
    g.m.draw(cloth_mark_strokes(k));
}

void PLACESTITCH(Program& g, int c, int r, int k) {
    if (in_view(g, c, r)) draw_cell_code(g, c, r, k);
    TALLYCELL(g, c, r, k);
    g.grid.store(c, r, std::uint8_t(k));
    // Only the EGA build keeps its cloth picture up to date; the others draw it when shown.
    if (!g.p.keeps_cloth_page()) return;
    // Drawn straight onto the cloth page. Selecting that page and then the design page again
    // would leave page 0 active and shown and the pen at scale 4; only a page other than 0 in
    // use needs that selection made.
    screen::Display& d = g.m.display();
    if (d.mode() != g.p.design_mode) {  // selecting the mode starts its pages blank
        g.m.screen(g.p.design_mode, 1, 0);
        draw_cloth_mark(g, c, r, k);
        g.m.screen(g.p.design_mode, 0);
        return;
    }
    screen::Pen& pen = d.pen();
    pen.scale = 4;
    draw_cloth_mark(d.page(1), pen, c, r, k);
    if (d.active() != 0 || d.visible() != 0) g.m.screen(g.p.design_mode, 0);
    d.touch();
}

}  // namespace design
