#include "design/movebox/dragbox.h"

#include <algorithm>
#include <string>

#include "design/keys/keys.h"
#include "design/view.h"

namespace design {

namespace {

// Pixels the moving corner may take: the cells of columns 1..200 and rows 1..140.
constexpr int kMinX = 19, kMaxX = 618;
constexpr int kMinY = 32, kMaxY = 310;

struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
};

// The mouse position put on the pixel of the cell it lies in.
Point snapped_mouse(Program& g, int& buttons) {
    const screen::MouseRegs r = g.m.mouse(3);
    buttons = r.bx;
    return {16 + 3 * ((r.cx - 16) / 3), 2 * (r.dx / 2)};
}

void move_corner(Program& g, int fx, int fy, Point& moving, Point to) {
    erase_drag_outline(g, fx, fy, moving.x, moving.y);
    moving = to;
    draw_drag_outline(g, fx, fy, moving.x, moving.y);
}

// Drags while the left button alone is held; a button already up ends at once.
Point drag_with_mouse(Program& g, int fx, int fy) {
    Point moving{fx, fy};
    g.m.mouse(29, 1);
    g.m.mouse(7, 0, kMinX, kMaxX);
    g.m.mouse(8, 0, kMinY, kMaxY);
    g.m.mouse(1);
    int buttons = 0;
    Point at = snapped_mouse(g, buttons);
    while (buttons == 1) {
        if (!(at == moving)) {
            g.m.mouse(2);
            move_corner(g, fx, fy, moving, at);
            g.m.mouse(1);
        }
        at = snapped_mouse(g, buttons);
    }
    g.m.mouse(2);
    g.m.mouse(7, 0, 0, 639);
    g.m.mouse(8, 0, 0, 349);
    g.m.mouse(29, 0);
    return moving;
}

// Steps of one cell (3 pixels across, 2 down) until Enter or Escape; false on Escape.
bool drag_with_keys(Program& g, int fx, int fy, Point& moving) {
    Point next{fx, fy};
    for (;;) {
        const std::string key = GETMOVE(g);
        if (key == kEnterKey) return true;
        if (key == kEscapeKey) return false;
        if (key == "W" || key == "Q" || key == "E") next.y -= 2;
        if (key == "Z" || key == "X" || key == "C") next.y += 2;
        if (key == "Q" || key == "A" || key == "Z") next.x -= 3;
        if (key == "E" || key == "D" || key == "C") next.x += 3;
        next.x = std::clamp(next.x, kMinX, kMaxX);
        next.y = std::clamp(next.y, kMinY, kMaxY);
        if (!(next == moving)) move_corner(g, fx, fy, moving, next);
    }
}

}  // namespace

void draw_drag_outline(Program& g, int fx, int fy, int mx, int my) {
    // Its strips: left and top through the fixed corner, right and bottom through the
    // moving one.
    draw_dashed_outline(g, g.drag_strips, fx, fy, mx, my);
}

void erase_drag_outline(Program& g, int fx, int fy, int mx, int my) {
    const EdgeStrips& s = g.drag_strips;
    const int top = std::min(fy, my);
    const int left = std::min(fx, mx);
    g.m.put_block(s.left, fx, top);
    g.m.put_block(s.right, mx, top);
    g.m.put_block(s.top, left, fy);
    g.m.put_block(s.bottom, left, my);
}

void DRAGBOX(Program& g, int fx, int fy, std::string_view message) {
    const bool mouse = g.mouse_present == 1;
    const int hint = mouse ? 0 : 12;
    g.m.locate(25, (80 - int(message.size()) - hint) / 2);
    g.m.print(message);
    if (!mouse) {
        g.m.print("  (");
        g.m.color(12, 0);
        g.m.print("ENTER");
        g.m.color(14, 0);
        g.m.print(" to save)");
    }

    Point moving{fx, fy};
    draw_drag_outline(g, fx, fy, moving.x, moving.y);
    bool confirmed = true;
    if (mouse) {
        moving = drag_with_mouse(g, fx, fy);
    } else {
        confirmed = drag_with_keys(g, fx, fy, moving);
    }

    const int column = (moving.x - 16) / 3;
    g.pick_c = confirmed ? column : -column;
    g.pick_r = (moving.y - 30) / 2;
    g.m.locate(25, 1);
    g.m.print(std::string(79, ' '));
}

}  // namespace design
