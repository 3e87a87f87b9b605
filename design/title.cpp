#include "design/commands.h"

namespace design {

void TITLE(Program& g) {
    g.m.arm([&g](int) { NOADAPTER(g); });
    g.m.screen(g.p.design_mode, 0);
    g.m.pause(5);
    g.error_flag = 0;
    g.arm_flag_trap();
    g.m.pause(5);
}

}  // namespace design
