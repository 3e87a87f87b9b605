#include "design/design_screen.h"

#include "design/dialogs.h"
#include "design/menu.h"
#include "design/pen.h"

namespace design {

void bevelled_box(Program& g, Rect i, Rect o, int px, int py) {
    g.m.box(i.x1, i.y1, i.x2, i.y2, 0);
    g.m.box(o.x1, o.y1, o.x2, o.y2, 0);
    g.m.line(i.x1, i.y1, o.x1, o.y1, 0);
    g.m.line(i.x2, i.y2, o.x2, o.y2, 0);
    g.m.paint(px, py, 8, 0);
    g.m.line(i.x2, i.y1, o.x2, o.y1, 0);
    g.m.line(i.x1, i.y2, o.x1, o.y2, 0);
}

namespace {

void print_line_at(Program& g, int row, int col, std::string_view text) {
    g.m.locate(row, col);
    g.m.print_line(text);
}

}  // namespace

void DRAWSCREEN(Program& g) {
    g.m.color(14, 0);
    g.m.fill_box(0, 0, 639, 350, 7);
    // Design area frame.
    bevelled_box(g, {20, 20, 420, 296}, {14, 15, 426, 301}, 25, 17);
    g.m.paint(25, 25, 18, 0);
    // Scroll bars with their end boxes.
    g.m.box(14, 304, 426, 314, 0);
    g.m.line(34, 304, 34, 314, 0);
    g.m.line(406, 304, 406, 314, 0);
    g.m.box(431, 15, 445, 301, 0);
    g.m.line(431, 27, 445, 27, 0);
    g.m.line(431, 289, 445, 289, 0);
    // Arrows: left, right, up, down.
    g.m.line(18, 309, 21, 306, 0);
    g.m.line(18, 309, 21, 312, 0);
    g.m.line(18, 309, 23, 309, 0);
    g.m.line(419, 306, 422, 309, 0);
    g.m.line(419, 312, 422, 309, 0);
    g.m.line(414, 309, 422, 309, 0);
    g.m.line(434, 20, 438, 17, 0);
    g.m.line(442, 20, 438, 17, 0);
    g.m.line(438, 24, 438, 17, 0);
    g.m.line(434, 295, 438, 299, 0);
    g.m.line(442, 295, 438, 299, 0);
    g.m.line(438, 291, 438, 299, 0);
    // Tracks and the thumbs of origin (1, 1).
    g.m.paint(50, 310, 15, 0);
    g.m.paint(432, 50, 15, 0);
    g.m.fill_box(35, 305, 55, 313, 0);
    g.m.fill_box(432, 28, 445, 40, 0);
    // Grid lines.
    for (int y = 20; y <= 296; y += 6) g.m.line(20, y, 420, y, 0);
    for (int x = 20; x <= 420; x += 8) g.m.line(x, 20, x, 296, 0);
    // Side panel.
    g.m.box(450, 16, 630, 330, 0);
    // Pencil indicator box.
    g.m.fill_box(460, 170, 520, 290, 18);
    bevelled_box(g, {460, 170, 520, 290}, {455, 166, 525, 294}, 524, 174);
    // Current-colour box.
    g.m.fill_box(535, 270, 620, 290, 18);
    bevelled_box(g, {535, 270, 620, 290}, {530, 266, 625, 294}, 540, 268);
    g.m.fill_box(536, 271, 619, 289, g.colour);
    // Movement-key panel.
    g.m.fill_box(535, 170, 620, 255, 0);
    bevelled_box(g, {535, 170, 620, 255}, {530, 166, 625, 259}, 540, 168);
    g.m.color(14, 0);
    print_line_at(g, 14, 69, "ALT. MVMT");
    print_line_at(g, 15, 71, "KEYS");
    g.m.color(12, 0);
    print_line_at(g, 16, 71, "Q W E");
    print_line_at(g, 17, 71, "A   D");
    print_line_at(g, 18, 71, "Z X C");
    // Menu box and its panel.
    g.m.fill_box(460, 55, 620, 155, 0);
    bevelled_box(g, {460, 55, 620, 155}, {455, 51, 625, 159}, 467, 53);
    SHOWMENU(g);
    // Product box and status box.
    g.m.fill_box(460, 25, 620, 42, 0);
    bevelled_box(g, {460, 25, 620, 42}, {455, 21, 625, 46}, 465, 23);
    g.m.fill_box(460, 307, 620, 322, 0);
    bevelled_box(g, {460, 307, 620, 322}, {455, 303, 625, 326}, 465, 305);
    g.m.color(3, 0);
    print_line_at(g, 3, 65, "Needlepad");
    g.pen = PenState::Down;
    PENTOGGLE(g);
}

}  // namespace design
