#include "design/stitch.h"

#include "design/getends/getends.h"
#include "design/view.h"
#include "profiles/symbols.h"
#include "screen/draw_macro.h"

namespace design {

using screen::num_text;

void draw_cloth_mark(Program& g, int c, int r, int k) {
    // Built in place: this runs for every stitch laid, so it avoids temporary strings.
    std::string s;
    s.reserve(24);
    s.append("BM").append(num_text(3 * c + 16)).append(",").append(num_text(2 * r + 30));
    g.m.draw(s);
    s.assign(" C").append(num_text(k)).append(" R2 U1 L2");
    if (k == 15) s.append(" C0 F1 ");
    g.m.draw(s);
}

void draw_symbol(Program& g, int k, int x, int y) {
    std::string s;
    s.reserve(16);
    s.append("BM").append(num_text(x)).append(",").append(num_text(y));
    g.m.draw(s);
    g.m.draw(profiles::stitch_symbol(k));
}

namespace {

// The cell box lit with the code's symbol (none for an empty cell), as the two-colour builds
// show a stitch.
void draw_symbol_cell(Program& g, int c, int r, int k) {
    const CellBox b = cell_box(g, c, r);
    g.m.fill_box(b.x1, b.y1, b.x2, b.y2, 16);
    draw_symbol(g, k, b.x1, b.y1);
}

}  // namespace

void PLACESTITCH(Program& g, int c, int r, int k) {
    if (in_view(g, c, r)) {
        if (g.p.uses_symbols)
            draw_symbol_cell(g, c, r, k);
        else
            draw_cell_code(g, c, r, k);
    }
    TALLYCELL(g, c, r, k);
    g.grid.store(c, r, std::uint8_t(k));
    // Only the EGA build keeps its cloth picture up to date; the others draw it when shown.
    if (!g.p.keeps_cloth_page()) return;
    g.m.screen(g.p.design_mode, 1, 0);
    draw_cloth_mark(g, c, r, k);
    g.m.screen(g.p.design_mode, 0);
}

}  // namespace design
