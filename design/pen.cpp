#include "design/pen.h"

#include "design/dialogs.h"

namespace design {

namespace {
// Heights within the pencil: where the body ends, the notch, the tip and the lead start.
constexpr int kBody = 82;
constexpr int kNotch = 77;
constexpr int kTip = 98;
constexpr int kLead = 91;
}  // namespace

void DRAWPENCIL(Program& g, int a, int b) {
    g.m.box(a, b, a + 12, b + 12, 0);
    for (int dy : {6, 8, 10, 12}) g.m.line(a, b + dy, a + 12, b + dy, 0);
    g.m.paint(a + 1, b + 1, 4, 0);
    g.m.line(a, b + 12, a, b + kBody, 0);
    g.m.line(a, b + 12, a + 12, b + 12, 0);
    g.m.line(a + 12, b + 12, a + 12, b + kBody, 0);
    g.m.line(a, b + kBody, a + 6, b + kNotch, 0);
    g.m.line(a + 6, b + kNotch, a + 12, b + kBody, 0);
    g.m.paint(a + 2, b + 14, 14, 0);
    g.m.line(a + 6, b + 12, a + 6, b + kNotch, 0);
    g.m.line(a, b + kBody, a + 6, b + kTip, 0);
    g.m.line(a + 6, b + kTip, a + 12, b + kBody, 0);
    g.m.line(a + 3, b + kLead, a + 9, b + kLead, 0);
    g.m.paint(a + 6, b + kLead + 1, 0, 0);
    g.m.paint(a + 6, b + kBody, 7, 0);
}

void PENTOGGLE(Program& g) {
    g.m.fill_box(461, 171, 519, 289, 18);
    g.m.box(470, 280, 510, 285, 0);
    g.m.paint(475, 283, 4, 0);
    g.m.color(14, 0);
    const int y = g.pen == PenState::Up ? 182 : 173;
    if (g.mirror) {
        DRAWPENCIL(g, 472, y);
        DRAWPENCIL(g, 492, y);
    } else {
        DRAWPENCIL(g, 482, y);
    }
    if (g.menu == 2) print_at(g, 8, 68, g.pen == PenState::Up ? "UP  " : "DOWN  ");
    g.pen = g.pen == PenState::Up ? PenState::Down : PenState::Up;
}

void MIRRORTOGGLE(Program& g) {
    if (!g.mirror) {
        g.mirror = true;
        g.right_limit = g.cursor_c;
        if (g.cursor_c > 100) g.left_limit = 2 * g.cursor_c - 200;
    } else {
        g.mirror = false;
        g.right_limit = kColumns;
        g.left_limit = 1;
    }
    g.pen = g.pen == PenState::Up ? PenState::Down : PenState::Up;
    PENTOGGLE(g);
}

void leave_drawing_modes(Program& g) {
    if (g.mirror) MIRRORTOGGLE(g);
    if (g.pen == PenState::Down) PENTOGGLE(g);
}

}  // namespace design
