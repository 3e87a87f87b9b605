// Modules HELPEGA and HELPHERC: the help screen, every command key grouped as on the menus.
// The two-colour builds print everything in their one foreground and the print line one
// row higher.
#include <string>
#include <string_view>

#include "design/dialogs.h"
#include "design/help/help.h"

namespace design {

namespace {

// One text of the help screen: a key in light red, then its description in yellow; a
// heading has no description and is printed in `key`'s place in yellow.
struct HelpLine {
    int row;
    int column;
    std::string_view key;
    std::string_view description;
    bool ended;  // the line is ended after printing
};

// The row of the "R" line.
constexpr profiles::PerBuild<int> kPrintRow{.ega = 21, .cga = 20, .hercules = 20};

const std::string kUp = "W or " + std::string(1, char(24)) + "   ";
const std::string kDown = "X or " + std::string(1, char(25)) + "   ";
const std::string kRight = "D or " + std::string(1, char(26)) + "   ";
const std::string kLeft = "A or " + std::string(1, char(27)) + "   ";

void print_text(Program& g, std::string_view text, bool ended) {
    if (ended)
        g.m.print_line(text);
    else
        g.m.print(text);
}

// A key and its description; with an empty description, a heading in the description colour.
void print_help_line(Program& g, const HelpLine& line) {
    g.m.locate(line.row, line.column);
    if (line.description.empty()) {
        text_colour(g, 14, 1);
        print_text(g, line.key, line.ended);
        return;
    }
    text_colour(g, 12, 1);
    g.m.print(line.key);
    text_colour(g, 14, 1);
    print_text(g, line.description, line.ended);
}

}  // namespace

void HELP(Program& g, const std::string& print_type) {
    g.m.cls();
    // The title and the first heading keep the colour the caller left in effect.
    g.m.locate(2, 35);
    g.m.print_line("Needlepad");
    g.m.locate(3, 34);
    g.m.print_line("Help Screen");
    g.m.locate(6, 7);
    g.m.print_line("Movement Keys");

    const HelpLine lines[] = {
        {8, 4, "Q or Home", " - Up and Left", true},
        {9, 4, kUp, " - Up", true},
        {10, 4, "E or PgUp", " - Up and Right", true},
        {11, 4, kLeft, " - Left", true},
        {12, 4, kRight, " - Right", true},
        {13, 4, "Z or End ", " - Down and Left", true},
        {14, 4, kDown, " - Down", true},
        {15, 4, "C or PgDn", " - Down and Right", true},
        {18, 4, "?", " - Help Menu (This Screen)", true},
        {19, 4, "!", " - Clear Pattern", false},
        {20, 2, "ESC", " - Exit Needlepad", false},
        {6, 33, "Cloth Options", "", true},
        {8, 31, "T", " - View Cloth", true},
        {9, 31, "N", " - Copy or Move", true},
        {10, 31, "K", " - Center", true},
        {11, 31, "J", " - Jump", true},
        {6, 60, "Grid Options", "", true},
        {8, 58, "O", " - Change Symbol", true},
        {9, 58, "B", " - Paint", true},
        {10, 58, "P", " - Pencil up/down", true},
        {11, 58, "V", " - Mirror Mode", true},
        {14, 45, "File Options", "", true},
        {16, 43, "S", " - Save Patterns", true},
        {17, 43, "L", " - Load a Pattern", true},
        {18, 43, "I", " - Delete Patterns", true},
        {19, 43, "/", " - Run Setup", true},
        {g.p.pick(kPrintRow), 43, "R", " - Print Pattern", true},
    };
    for (const HelpLine& line : lines) print_help_line(g, line);

    g.m.locate(23, 27);
    text_colour(g, 14, 1);
    g.m.print("Current Print Type - ");
    text_colour(g, 12, 1);
    g.m.print_line(print_type);
    // The bottom row: ending this line would scroll the screen.
    g.m.locate(25, 27);
    text_colour(g, 14, 1);
    g.m.print("Press any key to continue");
}

}  // namespace design
