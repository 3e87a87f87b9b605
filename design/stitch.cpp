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

void PLACESTITCH(Program& g, int c, int r, int k) {
    if (in_view(g, c, r)) draw_cell_code(g, c, r, k);
    TALLYCELL(g, c, r, k);
    g.grid.store(c, r, std::uint8_t(k));
    g.m.screen(g.p.design_mode, 1, 0);
    draw_cloth_mark(g, c, r, k);
    g.m.screen(g.p.design_mode, 0);
}

}  // namespace design
