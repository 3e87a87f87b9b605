#include "design/cloth.h"

#include "design/dialogs.h"
#include "design/getends/getends.h"
#include "design/keys/keys.h"
#include "design/view.h"
#include "screen/draw_macro.h"

namespace design {

using screen::num_text;

void prepare_cloth_page(Program& g, bool narrow) {
    g.m.screen(g.p.design_mode, 1, 0);
    g.m.cls();
    if (narrow) {
        g.m.draw("BM0,12");
        g.m.draw(" C6 R637 D314 L637 U314 BF18 R599 D281 L599 U281 BL3 P 6,6");
        g.m.paint(100, 100, 16, 6);
        g.m.draw("BM0,12 C0 BF18 NH18 R599 NE18 D281 NF18 L599 NG18 U281");
    } else {
        g.m.draw("BM0,12");
        g.m.draw(" C6 R639 D314 L639 U314 BF18 R601 D281 L601 U281 BL3 P 6,6");
        g.m.paint(100, 100, 16, 6);
        g.m.draw("BM0,12 C0 BF18 NH18 R601 NE18 D281 NF18 L601 NG18 U281");
    }
    g.m.screen(g.p.design_mode, 0);
}

void show_cloth(Program& g) {
    g.m.screen(g.p.design_mode, 1, 1);
}

void leave_cloth(Program& g) {
    g.m.screen(g.p.design_mode, 0, 0);
}

void VIEWCLOTH(Program& g) {
    const int x = g.cursor_c, y = g.cursor_r;
    show_cloth(g);
    g.arrow_block = g.m.get_block(3 * x + 16, 2 * y + 30, 3 * x + 25, 2 * y + 36);
    g.m.draw("BM" + num_text(3 * x + 18) + "," + num_text(2 * y + 30));
    g.m.draw(" C0 R5 BD1 L5 BU1 D5 L1 U5 F5 LR H3");
    print_at(g, 25, 23, " Please press any key to continue ");
    GETMOVE(g);
    g.m.put_block(g.arrow_block, 3 * x + 16, 2 * y + 30);
    print_at(g, 25, 23, std::string(34, ' '));
    leave_cloth(g);
}

void clear_pattern(Program& g) {
    if (YESNO(g, "Are you sure you want to clear ?") != "Y") return;
    SHOWMSG(g, "Clearing Design");
    clear_grid(g);
    MOVEVIEW(g, 1, 1, 1, 1);
    prepare_cloth_page(g, true);
    CLEARMSG(g);
    ERRBEEP(g);
}

}  // namespace design
