// The Run setup command: choosing the print type on the message line.
#include <string>

#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "design/menu.h"
#include "design/print/print_chart.h"
#include "design/setup.h"

namespace design {

namespace {

constexpr std::size_t kMessageWidth = 45;

// The position of the print type in the list, the first one when it is not listed.
std::size_t type_index(const std::string& print_type) {
    const auto& types = print_types();
    for (std::size_t i = 0; i < types.size(); ++i)
        if (!print_type.empty() && types[i].code == print_type[0]) return i;
    return 0;
}

// "Print C: Colour chart" and, where it fits, the keys that work: the left and right
// arrows, Enter and Esc.
std::string setup_message(const PrintType& type) {
    std::string text = std::string("Print ") + type.code + ": " + type.name;
    const std::string keys = std::string("  ") + char(27) + char(26) + " Enter Esc";
    if (text.size() + keys.size() <= kMessageWidth) text += keys;
    return text.substr(0, kMessageWidth);
}

}  // namespace

void RUNSETUP(Program& g) {
    const auto& types = print_types();
    std::size_t shown = type_index(g.print_type);
    for (;;) {
        SHOWMSG(g, setup_message(types[shown]));
        const std::string key = GETCOMMAND(g);
        // One message at a time (the CGA message line saves the whole screen).
        CLEARMSG(g);
        if (key == "D" || key == "/") {
            shown = (shown + 1) % types.size();
        } else if (key == "A") {
            shown = (shown + types.size() - 1) % types.size();
        } else if (key == kEnterKey) {
            g.print_type = std::string(1, types[shown].code);
            break;
        } else if (key == kEscapeKey) {
            break;
        }
    }
    if (g.menu == 4) SHOWMENU(g);
}

}  // namespace design
