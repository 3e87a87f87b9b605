#include "design/menu.h"

#include <array>
#include <string>
#include <string_view>

#include "design/dialogs.h"

namespace design {

namespace {

struct MenuLine {
    std::string_view key;  // "" for a blank line
    std::string_view text;
    int text_column = 64;  // where the colour build prints the text
};

struct Menu {
    std::string_view title;
    std::array<MenuLine, 5> lines;
};

// The pen line of the GRID MENU; its text comes from the pen state.
constexpr int kGridMenu = 2;
constexpr int kPenLine = 1;
constexpr int kSetupMenu = 4;

const std::array<Menu, 6> kMenus = {{
    {"     MAIN MENU",
     {{{"G", "Grid Options"},
       {"H", "Cloth Options"},
       {"F", "File Options"},
       {"U", "Setup Options"},
       {"1", "Other Options"}}}},
    {"     FILE MENU",
     {{{"L", "Load Pattern"},
       {"S", "Save Pattern"},
       {"I", "Delete Pattern"},
       {"R", "Print Pattern"},
       {"M", "MAIN MENU"}}}},
    {"     GRID MENU",
     {{{"O", "Change Color"},
       {"P", ""},
       {"B", "Paint"},
       {"V", "Mirror Mode"},
       {"M", "MAIN MENU"}}}},
    {"    CLOTH MENU",
     {{{"J", "Jump"},
       {"T", "View Cloth"},
       {"N", "Copy/Move"},
       {"K", "Center"},
       {"M", "MAIN MENU"}}}},
    {"    SETUP MENU", {{{"", ""}, {"/", "Run Setup"}, {"M", "MAIN MENU"}, {"", ""}, {"", ""}}}},
    {"    OTHER MENU",
     {{{"?", "Help Screen"},
       {"!", "Clear Pattern"},
       {"ESC", "Exit", 66},
       {"M", "MAIN MENU"},
       {"", ""}}}},
}};

// How each build lays the panel out. The colour build prints key labels and texts apart in
// their colours; the two-colour builds print each line as one string, key-hyphen-text.
struct MenuLayout {
    int column;                    // where the panel starts
    int blanks;                    // how many blanks erase a row of it
    int title_skip;                // leading blanks of the title left out
    std::string_view line_prefix;  // before each joined line
    std::string_view pen_up_text;  // the pen line while the pen is up
    std::string_view print_type;   // the label of the print type line
};

constexpr profiles::PerBuild<MenuLayout> kLayouts = {
    {59, 19, 0, "", "Pen DOWN", " Print Type = "},   // EGA
    {61, 17, 1, "", "Pen Down", "Print Type = "},    // CGA
    {61, 18, 0, " ", "Pen Down", " Print Type = "},  // Hercules
};

const MenuLayout& layout(const Program& g) {
    return g.p.pick(kLayouts);
}

std::string_view line_text(const Program& g, int menu, int k) {
    if (menu == kGridMenu && k == kPenLine)
        return g.pen == PenState::Up ? layout(g).pen_up_text : "Pen UP";
    return kMenus[std::size_t(menu)].lines[std::size_t(k)].text;
}

// Colour build: the title in light red, the key labels " K =" in light cyan, the texts in
// yellow.
void show_apart(Program& g, const Menu& menu) {
    const int col = layout(g).column;
    g.m.color(12, 0);
    print_at(g, 5, col, menu.title);
    g.m.color(11, 0);
    for (int k = 0; k < 5; ++k) {
        const MenuLine& line = menu.lines[std::size_t(k)];
        if (!line.key.empty()) print_at(g, 7 + k, col, " " + std::string(line.key) + " =");
    }
    g.m.color(14, 0);
    for (int k = 0; k < 5; ++k) {
        const MenuLine& line = menu.lines[std::size_t(k)];
        if (!line.key.empty()) print_at(g, 7 + k, line.text_column, line_text(g, g.menu, k));
    }
}

// Two-colour builds: each line one string, "K-Text".
void show_joined(Program& g, const Menu& menu) {
    const MenuLayout& l = layout(g);
    print_at(g, 5, l.column, menu.title.substr(std::size_t(l.title_skip)));
    for (int k = 0; k < 5; ++k) {
        const MenuLine& line = menu.lines[std::size_t(k)];
        if (line.key.empty()) continue;
        std::string s(l.line_prefix);
        s.append(line.key).append("-").append(line_text(g, g.menu, k));
        print_at(g, 7 + k, l.column, s);
    }
}

}  // namespace

void SHOWMENU(Program& g) {
    const MenuLayout& l = layout(g);
    for (int row = 5; row <= 11; ++row)
        print_at(g, row, l.column, std::string(std::size_t(l.blanks), ' '));
    if (g.menu < 0 || g.menu >= int(kMenus.size())) return;
    const Menu& menu = kMenus[std::size_t(g.menu)];
    if (g.p.sets_colours)
        show_apart(g, menu);
    else
        show_joined(g, menu);
    if (g.menu == kSetupMenu) {
        text_colour(g, 14, 0);
        print_at(g, 11, l.column, l.print_type);
        text_colour(g, 11, 0);
        g.m.print(g.print_type);
    }
}

}  // namespace design
