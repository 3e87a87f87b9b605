#include "design/movebox/dragbox.h"

#include <algorithm>
#include <string>

#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "design/view.h"
#include "screen/geometry.h"
#include "screen/mode.h"

namespace design {

using screen::Point;

namespace {

// What the drag looks like in each build; the cell geometry of the cloth picture (pixel of a
// cell, key steps, result) comes from the profile.
struct DragLayout {
    // Pixels the moving corner may take: the cells of columns 1..200 and rows 1..140 (the
    // EGA build allows two pixels beyond the last column's pixel).
    int min_x, max_x, min_y, max_y;
    // The message: its row, and the width it is centred in; `hint_room` is taken off that
    // width when the keys-only hint follows the message.
    int message_row, centre_width, hint_room;
    // Keys-only hint on a line of its own (row 0: printed after the message).
    int hint_row, hint_column;
    // The mouse ranges given back at the end.
    int full_x, full_y;
    // Lines blanked at the end: `blank_row`, and `done_row` too unless the drag was
    // cancelled (0: none); `blanks` blanks each.
    int blank_row, done_row, blanks;
};

constexpr profiles::PerBuild<DragLayout> kLayouts = {
    /* EGA */ {19, 618, 32, 310, 25, 80, 12, 0, 0, 639, 349, 25, 0, 79},
    /* CGA */ {61, 260, 11, 150, 23, 40, 0, 24, 13, 639, 199, 23, 24, 39},
    /* Hercules */ {59, 656, 32, 310, 25, 80, 12, 0, 0, 719, 349, 25, 0, 79},
};

const DragLayout& layout(const Program& g) {
    return g.p.pick(kLayouts);
}

// The driver's x for a pixel of the cloth picture (doubled in the 320-wide mode).
int mouse_x_scale(const Program& g) {
    return screen::mode_info(g.p.cloth_mode).mouse_x_scale;
}

// The mouse position put on the pixel of the cell it lies in.
Point snapped_mouse(Program& g, int& buttons) {
    const screen::MouseRegs r = g.m.mouse(3);
    buttons = r.bx;
    const int x = r.cx / mouse_x_scale(g);
    const int sx = g.p.cloth_x_scale, x0 = g.p.cloth_x0;
    const int sy = g.p.cloth_y_scale, y0 = g.p.cloth_y0;
    return {x0 + sx * ((x - x0) / sx), y0 + sy * ((r.dx - y0) / sy)};
}

void move_corner(Program& g, int fx, int fy, Point& moving, Point to) {
    erase_drag_outline(g, fx, fy, moving.x, moving.y);
    moving = to;
    draw_drag_outline(g, fx, fy, moving.x, moving.y);
}

// Drags while the left button alone is held; a button already up ends at once.
Point drag_with_mouse(Program& g, int fx, int fy) {
    const DragLayout& d = layout(g);
    const int scale = mouse_x_scale(g);
    Point moving{fx, fy};
    if (g.p.has_cloth_page()) g.m.mouse(29, 1);
    g.m.mouse(7, 0, d.min_x * scale, d.max_x * scale);
    g.m.mouse(8, 0, d.min_y, d.max_y);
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
    g.m.mouse(7, 0, 0, d.full_x);
    g.m.mouse(8, 0, 0, d.full_y);
    if (g.p.has_cloth_page()) g.m.mouse(29, 0);
    return moving;
}

// Steps of one cell until Enter or Escape; false on Escape.
bool drag_with_keys(Program& g, int fx, int fy, Point& moving) {
    const DragLayout& d = layout(g);
    const int sx = g.p.cloth_x_scale, sy = g.p.cloth_y_scale;
    Point next{fx, fy};
    for (;;) {
        const std::string key = GETMOVE(g);
        if (key == kEnterKey) return true;
        if (key == kEscapeKey) return false;
        if (key == "W" || key == "Q" || key == "E") next.y -= sy;
        if (key == "Z" || key == "X" || key == "C") next.y += sy;
        if (key == "Q" || key == "A" || key == "Z") next.x -= sx;
        if (key == "E" || key == "D" || key == "C") next.x += sx;
        next.x = std::clamp(next.x, d.min_x, d.max_x);
        next.y = std::clamp(next.y, d.min_y, d.max_y);
        if (!(next == moving)) move_corner(g, fx, fy, moving, next);
    }
}

void show_message(Program& g, std::string_view message, bool mouse) {
    const DragLayout& d = layout(g);
    const int room = mouse ? 0 : d.hint_room;
    print_at(g, d.message_row, (d.centre_width - int(message.size()) - room) / 2, message);
    if (mouse) return;
    if (d.hint_row != 0) {
        print_at(g, d.hint_row, d.hint_column, "(ENTER to save)");
        return;
    }
    g.m.print("  (");
    text_colour(g, 12, 0);
    g.m.print("ENTER");
    text_colour(g, 14, 0);
    g.m.print(" to save)");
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
    show_message(g, message, mouse);

    Point moving{fx, fy};
    draw_drag_outline(g, fx, fy, moving.x, moving.y);
    bool confirmed = true;
    if (mouse) {
        moving = drag_with_mouse(g, fx, fy);
    } else {
        confirmed = drag_with_keys(g, fx, fy, moving);
    }

    const int column = (moving.x - g.p.cloth_x0) / g.p.cloth_x_scale;
    g.pick_c = confirmed ? column : -column;
    g.pick_r = (moving.y - g.p.cloth_y0) / g.p.cloth_y_scale;
    const DragLayout& d = layout(g);
    print_at(g, d.blank_row, 1, std::string(std::size_t(d.blanks), ' '));
    if (confirmed && d.done_row != 0)
        print_at(g, d.done_row, 1, std::string(std::size_t(d.blanks), ' '));
}

}  // namespace design
