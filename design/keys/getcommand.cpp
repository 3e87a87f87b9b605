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

bool inside(int x, int y, int x1, int x2, int y1, int y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// Character n (counted from 1) of a string, or "" beyond its end.
std::string char_at(std::string_view s, int n) {
    if (n < 1 || n > int(s.size())) return "";
    return std::string(1, s[std::size_t(n - 1)]);
}

// The command code of a left click at (x, y), or a blank outside all regions.
std::string click_code(Program& g, int x, int y) {
    if (inside(x, y, 461, 519, 171, 289)) return "P";
    if (inside(x, y, 536, 619, 271, 289)) return "O";
    if (inside(x, y, 21, 419, 21, 295)) {
        g.click_c = (x - 20) / 8;
        g.click_r = (y - 20) / 6;
        return "*1";
    }
    if (inside(x, y, 41, 379, 321, 329)) {
        g.click_c = x;
        return "*4";
    }
    if (inside(x, y, 432, 444, 16, 300)) {
        if (y < 27) {
            g.click_r = g.origin_r - 4;
        } else if (y > 289) {
            g.click_r = g.origin_r + 4;
        } else {
            g.click_r = round_half_even(long(y - 27) * 5, 13);
        }
        return "*2";
    }
    if (inside(x, y, 15, 425, 305, 313)) {
        if (x < 34) {
            g.click_c = g.origin_c - 5;
        } else if (x > 406) {
            g.click_c = g.origin_c + 5;
        } else {
            g.click_c = round_half_even(long(x - 33) * 8, 19);
        }
        return "*3";
    }
    if (inside(x, y, 471, 619, 85, 149)) {
        const int row = (y - 85) / 13 + 1;
        return char_at(kMenuKeys, 5 * g.menu + row);
    }
    if (inside(x, y, 560, 601, 211, 249)) {
        const int column = (600 - x) / 14 + 1;
        const int row = (250 - y) / 13;
        return char_at(kPanelKeys, 3 * row + column);
    }
    return " ";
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
    if (mouse) {
        g.m.mouse(29, 1);
        g.m.mouse(1);
    }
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
    if (mouse) {
        g.m.mouse(2);
        g.m.mouse(29, 0);
    }
    return key;
}

}  // namespace design
