#include <algorithm>
#include <cctype>
#include <string_view>

#include "design/arith.h"
#include "design/keys/keys.h"

namespace design {

namespace {

// Five keys a menu, one for each click row of the menu box, in menu-number order.
const std::string kMenuKeys = std::string("GHFU1LSIRMOPBVMJTNKMY/M  ?!") + kEscape + "M ";
// The movement-key panel read from the bottom right: character 3 x row + column.
constexpr std::string_view kPanelKeys = "CXZD AEWQ";

struct Region {
    int x1, x2, y1, y2;
    bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// A scroll bar: a click before `back_below` or after `ahead_above` steps the origin by
// `step`; elsewhere the new origin is nearest of (position - zero) x num / den.
struct ScrollBar {
    Region region;
    int back_below, ahead_above, step;
    int zero, num, den;
};

// Where the clickable parts of the design screen lie in one build.
struct ClickLayout {
    Region pencil;      // "P"
    Region colour_box;  // "O"
    Region design;      // "*1": offsets (x - 20) div pitch_x, (y - 20) div pitch_y
    int pitch_x, pitch_y;
    Region swatches;  // "*4"
    // The swatch strip lies inside the horizontal scroll bar; a click row of -10 (set while
    // the swatches are shown) makes a click there "*4".
    bool swatches_overlap_bar;
    ScrollBar vertical;    // "*2"
    ScrollBar horizontal;  // "*3"
    Region menu;           // row = (y - menu_y0) div menu_row_h + 1
    int menu_y0, menu_row_h;
    Region panel;  // column = (panel_x0 - x) div cell_w + 1, row = (panel_y0 - y) div cell_h
    int panel_x0, panel_cell_w, panel_y0, panel_cell_h;
};

constexpr profiles::PerBuild<ClickLayout> kLayouts = {
    {// EGA
     .pencil = {461, 519, 171, 289},
     .colour_box = {536, 619, 271, 289},
     .design = {21, 419, 21, 295},
     .pitch_x = 8,
     .pitch_y = 6,
     .swatches = {41, 379, 321, 329},
     .swatches_overlap_bar = false,
     .vertical = {{432, 444, 16, 300}, 27, 289, 4, 27, 5, 13},
     .horizontal = {{15, 425, 305, 313}, 34, 406, 5, 33, 8, 19},
     .menu = {471, 619, 85, 149},
     .menu_y0 = 85,
     .menu_row_h = 13,
     .panel = {560, 601, 211, 249},
     .panel_x0 = 600,
     .panel_cell_w = 14,
     .panel_y0 = 250,
     .panel_cell_h = 13},
    {// CGA
     .pencil = {463, 521, 97, 162},
     .colour_box = {546, 619, 153, 162},
     .design = {21, 409, 21, 169},
     .pitch_x = 10,
     .pitch_y = 6,
     .swatches = {41, 379, 176, 184},
     .swatches_overlap_bar = true,
     .vertical = {{422, 434, 16, 174}, 23, 167, 4, 23, 10, 12},
     .horizontal = {{15, 415, 179, 183}, 34, 396, 5, 33, 8, 17},
     .menu = {461, 619, 47, 85},
     .menu_y0 = 46,
     .menu_row_h = 8,
     .panel = {560, 598, 119, 142},
     .panel_x0 = 599,
     .panel_cell_w = 13,
     .panel_y0 = 143,
     .panel_cell_h = 8},
    {// Hercules
     .pencil = {543, 601, 171, 289},
     .colour_box = {616, 699, 271, 289},
     .design = {21, 469, 21, 295},
     .pitch_x = 10,
     .pitch_y = 6,
     .swatches = {41, 379, 326, 334},
     .swatches_overlap_bar = false,
     .vertical = {{482, 494, 16, 300}, 27, 289, 4, 27, 5, 13},
     .horizontal = {{15, 475, 305, 313}, 34, 456, 5, 33, 8, 21},
     .menu = {541, 699, 85, 149},
     .menu_y0 = 85,
     .menu_row_h = 13,
     .panel = {640, 683, 211, 249},
     .panel_x0 = 681,
     .panel_cell_w = 15,
     .panel_y0 = 250,
     .panel_cell_h = 13},
};

const ClickLayout& layout(const Program& g) {
    return g.p.pick(kLayouts);
}

// The new view origin for a click at `pos` along a scroll bar whose origin is `origin`.
int scroll_to(const ScrollBar& bar, int pos, int origin) {
    if (pos < bar.back_below) return origin - bar.step;
    if (pos > bar.ahead_above) return origin + bar.step;
    return round_half_even(long(pos - bar.zero) * bar.num, bar.den);
}

// Character n (counted from 1) of a string, or "" beyond its end.
std::string char_at(std::string_view s, int n) {
    if (n < 1 || n > int(s.size())) return "";
    return std::string(1, s[std::size_t(n - 1)]);
}

// The command code of a left click at (x, y), or a blank outside all regions.
std::string click_code(Program& g, int x, int y) {
    const ClickLayout& l = layout(g);
    if (l.pencil.holds(x, y)) return "P";
    if (l.colour_box.holds(x, y)) return "O";
    if (l.design.holds(x, y)) {
        g.click_c = (x - 20) / l.pitch_x;
        g.click_r = (y - 20) / l.pitch_y;
        return "*1";
    }
    const char* key = " ";  // a plain pointer: GCC 12 misreads a short std::string here
    if (l.swatches.holds(x, y)) {
        g.click_c = x;
        if (!l.swatches_overlap_bar) return "*4";
        if (g.click_r == -10) {
            g.click_r = 0;
            return "*4";
        }
        key = "*4";  // a click that is also on the scroll bar counts there
    }
    if (l.vertical.region.holds(x, y)) {
        g.click_r = scroll_to(l.vertical, y, g.origin_r);
        return "*2";
    }
    if (l.horizontal.region.holds(x, y)) {
        g.click_c = scroll_to(l.horizontal, x, g.origin_c);
        return "*3";
    }
    if (l.menu.holds(x, y)) {
        const int row = (y - l.menu_y0) / l.menu_row_h + 1;
        return char_at(kMenuKeys, 5 * g.menu + row);
    }
    if (l.panel.holds(x, y)) {
        const int column = (l.panel_x0 - x) / l.panel_cell_w + 1;
        const int row = (l.panel_y0 - y) / l.panel_cell_h;
        return char_at(kPanelKeys, 3 * row + column);
    }
    return key;
}

// One poll of a drag: the button state and pointer position (mouse function 3). A "*5" with
// the pointer's cell offsets in the click column and row when the pointer is over the design
// area on another cell than the cursor's (the cell kept within the limits); the drag ends when
// the button is seen up.
std::string drag_poll(Program& g) {
    const screen::MouseRegs r = g.m.mouse(3);
    if ((r.bx & 1) == 0) g.dragging = false;
    const ClickLayout& l = layout(g);
    if (!l.design.holds(r.cx, r.dx)) return "";
    const int dc = (r.cx - 20) / l.pitch_x, dr = (r.dx - 20) / l.pitch_y;
    const int c = std::clamp(g.origin_c + dc, g.left_limit, g.right_limit);
    const int rr = std::clamp(g.origin_r + dr, g.top_limit, g.bottom_limit);
    if (c == g.cursor_c && rr == g.cursor_r) return "";
    g.click_c = dc;
    g.click_r = dr;
    return "*5";
}

}  // namespace

std::string map_key(const std::string& key) {
    if (key.size() == 2 && key[0] == 0) {
        switch (static_cast<unsigned char>(key[1])) {
            case 72:
                return "W";
            case 80:
                return "X";
            case 71:
                return "Q";
            case 73:
                return "E";
            case 75:
                return "A";
            case 77:
                return "D";
            case 79:
                return "Z";
            case 81:
                return "C";
            default:
                return key;
        }
    }
    std::string up = key;
    for (char& ch : up) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return up;
}

std::string GETCOMMAND(Program& g) {
    std::string key;
    const bool mouse = g.mouse_present == 1;
    if (mouse) g.m.mouse(1);
    while (key.empty()) {
        if (g.dragging) {
            // While the button stays down after a press in the design area with the pen down
            // (the main loop starts the drag), the pointer is followed by function 3 alone; a
            // key ends the drag.
            key = drag_poll(g);
            if (key.empty() && g.dragging) {
                key = g.m.key_check();
                if (!key.empty()) g.dragging = false;
            }
            continue;
        }
        key = g.m.inkey();
        if (!mouse) continue;
        const screen::MouseRegs r = g.m.mouse(5, 0);
        if (r.bx >= 1) key = click_code(g, r.cx, r.dx);
    }
    key = map_key(key);
    if (mouse) g.m.mouse(2);
    return key;
}

std::string GETMOVE(Program& g) {
    std::string key;
    const bool mouse = g.mouse_present == 1;
    // The pointer goes on the cloth page where there is one.
    const bool on_cloth_page = mouse && g.p.has_cloth_page();
    if (on_cloth_page) g.m.mouse(29, 1);
    if (mouse) g.m.mouse(1);
    while (key.empty()) {
        key = g.m.inkey();
        if (!mouse) continue;
        const screen::MouseRegs r = g.m.mouse(5, 0);
        if (r.bx > 0) {
            g.click_c = r.cx;
            g.click_r = r.dx;
            key = "*1";
        }
    }
    key = map_key(key);
    if (mouse) g.m.mouse(2);
    if (on_cloth_page) g.m.mouse(29, 0);
    return key;
}

}  // namespace design
