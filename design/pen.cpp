/*
 * Draws the pencil indicator and toggles the pen and mirror states behind it. Positions and pencil
 * heights come from a layout table with one entry per build, chosen by g.p.pick. PENTOGGLE draws
 * the pencil at a height chosen from the pen state and then flips the pen. MIRRORTOGGLE reuses
 * PENTOGGLE to redraw one or two pencils while leaving the pen as it was.
 */
#include "design/pen.h"

#include "design/dialogs.h"
#include "screen/geometry.h"

namespace design {

using screen::Rect;

namespace {

// Where each build draws the pencil indicator, and the pencil's heights: where the body
// ends, the notch where the wood starts, the tip and the start of the lead.
struct PencilLayout {
    Rect background;  // filled in colour 18 before the pencils are drawn
    bool cloth_strip;
    Rect strip;
    int strip_paint_x, strip_paint_y;
    int row_lowered, row_raised;
    int one_x;
    int two_x1, two_x2;
    int body, notch, tip, lead;
    int menu_word_column;  // the pen word of the GRID MENU, row 8
};

// The entries are in the order EGA, CGA, Hercules.
constexpr profiles::PerBuild<PencilLayout> kLayouts = {
    // EGA
    {{461, 171, 519, 289},
     true,
     {470, 280, 510, 285},
     475,
     283,
     182,
     173,
     482,
     472,
     492,
     82,
     77,
     98,
     91,
     68},
    // CGA: a shorter pencil and no cloth strip.
    {{463, 97, 521, 162}, false, {}, 0, 0, 110, 100, 485, 470, 500, 37, 32, 53, 46, 67},
    // Hercules
    {{543, 171, 599, 289},
     true,
     {550, 280, 590, 285},
     555,
     283,
     182,
     173,
     562,
     552,
     572,
     82,
     77,
     98,
     91,
     68},
};

const PencilLayout& layout(const Program& g) {
    return g.p.pick(kLayouts);
}

}  // namespace

// (a, b) is the top-left of a square head 12 units wide, ruled across at 6, 8, 10 and 12 below b.
// The body runs down to body; lines from its corners meet at notch and then at tip, and the lead
// line sits at lead. Each paint fills a region closed by the lines drawn before it, so the lines
// must come first.
void DRAWPENCIL(Program& g, int a, int b) {
    const PencilLayout& l = layout(g);
    g.m.box(a, b, a + 12, b + 12, 0);
    for (int dy : {6, 8, 10, 12}) g.m.line(a, b + dy, a + 12, b + dy, 0);
    g.m.paint(a + 1, b + 1, 4, 0);
    g.m.line(a, b + 12, a, b + l.body, 0);
    g.m.line(a, b + 12, a + 12, b + 12, 0);
    g.m.line(a + 12, b + 12, a + 12, b + l.body, 0);
    g.m.line(a, b + l.body, a + 6, b + l.notch, 0);
    g.m.line(a + 6, b + l.notch, a + 12, b + l.body, 0);
    g.m.paint(a + 2, b + 14, 14, 0);
    g.m.line(a + 6, b + 12, a + 6, b + l.notch, 0);
    g.m.line(a, b + l.body, a + 6, b + l.tip, 0);
    g.m.line(a + 6, b + l.tip, a + 12, b + l.body, 0);
    g.m.line(a + 3, b + l.lead, a + 9, b + l.lead, 0);
    g.m.paint(a + 6, b + l.lead + 1, 0, 0);
    g.m.paint(a + 6, b + l.body, 7, 0);
}

void PENTOGGLE(Program& g) {
    const PencilLayout& l = layout(g);
    const Rect& bg = l.background;
    g.m.fill_box(bg.x1, bg.y1, bg.x2, bg.y2, 18);
    if (l.cloth_strip) {
        g.m.box(l.strip.x1, l.strip.y1, l.strip.x2, l.strip.y2, 0);
        g.m.paint(l.strip_paint_x, l.strip_paint_y, 4, 0);
    }
    text_colour(g, 14, 0);
    // The height and the GRID MENU word both follow the pen state before the flip at the end.
    const int y = g.pen == PenState::Up ? l.row_lowered : l.row_raised;
    if (g.mirror) {
        DRAWPENCIL(g, l.two_x1, y);
        DRAWPENCIL(g, l.two_x2, y);
    } else {
        DRAWPENCIL(g, l.one_x, y);
    }
    if (g.menu == 2) print_at(g, 8, l.menu_word_column, g.pen == PenState::Up ? "UP  " : "DOWN  ");
    g.pen = g.pen == PenState::Up ? PenState::Down : PenState::Up;
}

void MIRRORTOGGLE(Program& g) {
    if (!g.mirror) {
        g.mirror = true;
        g.right_limit = g.cursor_c;
        // Turning mirror on bounds the cursor on the right at its current column. Past column 100
        // the left limit moves as well: column 120 gives 2 * 120 - 200 = 40.
        if (g.cursor_c > 100) g.left_limit = 2 * g.cursor_c - 200;
    } else {
        g.mirror = false;
        g.right_limit = kColumns;
        g.left_limit = 1;
    }
    // The pen is flipped here so that PENTOGGLE, which flips it again, leaves it as it was while
    // redrawing the indicator with the new number of pencils.
    g.pen = g.pen == PenState::Up ? PenState::Down : PenState::Up;
    PENTOGGLE(g);
}

void leave_drawing_modes(Program& g) {
    // Mirror goes first because MIRRORTOGGLE keeps the pen state; the pen is then lifted only if
    // it is down.
    if (g.mirror) MIRRORTOGGLE(g);
    if (g.pen == PenState::Down) PENTOGGLE(g);
}

}  // namespace design
