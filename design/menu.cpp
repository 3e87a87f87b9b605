#include "design/menu.h"

#include <array>
#include <string_view>

#include "design/dialogs.h"

namespace design {

namespace {

struct MenuLine {
    std::string_view key;  // "" for a blank line
    std::string_view text;
    int text_column = 64;
};

struct Menu {
    std::string_view title;
    std::array<MenuLine, 5> lines;
};

const std::array<Menu, 6> kMenus = {{
    {"     MAIN MENU",
     {{{" G =", "Grid Options"},
       {" H =", "Cloth Options"},
       {" F =", "File Options"},
       {" U =", "Setup Options"},
       {" 1 =", "Other Options"}}}},
    {"     FILE MENU",
     {{{" L =", "Load Pattern"},
       {" S =", "Save Pattern"},
       {" I =", "Delete Pattern"},
       {" R =", "Print Pattern"},
       {" M =", "MAIN MENU"}}}},
    {"     GRID MENU",
     {{{" O =", "Change Color"},
       {" P =", ""},  // the pen line, filled in from the pen state
       {" B =", "Paint"},
       {" V =", "Mirror Mode"},
       {" M =", "MAIN MENU"}}}},
    {"    CLOTH MENU",
     {{{" J =", "Jump"},
       {" T =", "View Cloth"},
       {" N =", "Copy/Move"},
       {" K =", "Center"},
       {" M =", "MAIN MENU"}}}},
    {"    SETUP MENU",
     {{{"", ""}, {" / =", "Run Setup"}, {" M =", "MAIN MENU"}, {"", ""}, {"", ""}}}},
    {"    OTHER MENU",
     {{{" ? =", "Help Screen"},
       {" ! =", "Clear Pattern"},
       {" ESC =", "Exit", 66},
       {" M =", "MAIN MENU"},
       {"", ""}}}},
}};

}  // namespace

void SHOWMENU(Program& g) {
    for (int row = 5; row <= 11; ++row) print_at(g, row, 59, std::string(19, ' '));
    if (g.menu < 0 || g.menu >= int(kMenus.size())) return;
    const Menu& menu = kMenus[std::size_t(g.menu)];
    g.m.color(12, 0);
    print_at(g, 5, 59, menu.title);
    g.m.color(11, 0);
    for (int k = 0; k < 5; ++k) {
        const MenuLine& line = menu.lines[std::size_t(k)];
        if (!line.key.empty()) print_at(g, 7 + k, 59, line.key);
    }
    g.m.color(14, 0);
    for (int k = 0; k < 5; ++k) {
        const MenuLine& line = menu.lines[std::size_t(k)];
        if (line.key.empty()) continue;
        std::string_view text = line.text;
        if (g.menu == 2 && k == 1) text = g.pen == PenState::Up ? "Pen DOWN" : "Pen UP";
        print_at(g, 7 + k, line.text_column, text);
    }
    if (g.menu == 4) {
        g.m.color(14, 0);
        print_at(g, 11, 59, " Print Type = ");
        g.m.color(11, 0);
        g.m.print(g.print_type);
    }
}

}  // namespace design
