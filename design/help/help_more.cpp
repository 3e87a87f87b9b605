#include "design/help/help_more.h"

#include <string_view>

#include "design/dialogs.h"

namespace design {

namespace {

struct AddedKey {
    int column;
    std::string_view key, description;
};

// Below the program's own rows and above the print type, in the three columns of the keys.
constexpr int kRow = 22;
constexpr AddedKey kAddedKeys[] = {
    {4, "Ctrl+Z", " - Undo"},
    {31, "Ctrl+Y", " - Redo"},
    {58, "Drag", " - Stitch a line"},
};

}  // namespace

void HELP_MORE(Program& g) {
    for (const AddedKey& k : kAddedKeys) {
        g.m.locate(kRow, k.column);
        text_colour(g, 12, 1);
        g.m.print(k.key);
        text_colour(g, 14, 1);
        g.m.print(k.description);
    }
}

}  // namespace design
