// Saving the pattern: the name prompt on the message line, the question before a file is
// replaced, and the atomic write of the pattern file.
#include <cctype>
#include <string>
#include <string_view>

#include "design/dialogs.h"
#include "design/getends/getends.h"
#include "design/keys/keys.h"
#include "design/patfiles/module_trap.h"
#include "design/patfiles/name_taken.h"
#include "design/patfiles/pattern_writer.h"
#include "design/patfiles/savepat.h"
#include "design/undo.h"
#include "screen/errors.h"

namespace design {

namespace {

constexpr std::size_t kMaxName = 8;
constexpr char kBackspace = 8;

// Letters, digits and the marks a DOS file name allows.
bool name_char(char ch) {
    const auto u = static_cast<unsigned char>(ch);
    if (u < 128 && std::isalnum(u)) return true;
    return ch != 0 && std::string_view("!#$%&'()-@^_`{}~").find(ch) != std::string_view::npos;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& ch : out) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

// The current pattern's name without ".PAT", when it is one a user could have typed.
std::string offered_name(const std::string& pattern_name) {
    std::string name = upper(pattern_name);
    if (name.size() > 4 && name.ends_with(".PAT")) name.resize(name.size() - 4);
    if (name.empty() || name.size() > kMaxName) return "";
    for (char ch : name)
        if (!name_char(ch)) return "";
    return name;
}

// The prompt's line: the question, the name and its extension, and the two keys, on the
// build's message row in its colours.
void draw_prompt(Program& g, const std::string& name) {
    const int row = g.p.message_row;
    text_colour(g, 12, 0);
    print_at(g, row, g.p.prompt_column, "Save as ");
    text_colour(g, 14, 0);
    g.m.print(name);
    text_colour(g, 12, 0);
    g.m.print(".PAT" + std::string(kMaxName + 1 - name.size(), ' '));
    g.m.locate(row, 27);
    text_colour(g, 14, 0);
    g.m.print("ENTER");
    text_colour(g, 12, 0);
    g.m.print("=Save  ");
    text_colour(g, 14, 0);
    g.m.print("ESC");
    text_colour(g, 12, 0);
    g.m.print("=Cancel");
}

// Reads the pattern name on the message line, starting from `name`; "" when cancelled.
// Keys are polled as the other prompts do; clicks are taken and ignored.
std::string ask_name(Program& g, std::string name) {
    SHOWMSG(g, "");
    const bool mouse = g.mouse_present == 1;
    if (mouse) g.m.mouse(1);
    for (;;) {
        draw_prompt(g, name);
        std::string key;
        while (key.empty()) {
            key = g.m.inkey();
            if (mouse) g.m.mouse(5, 0);
        }
        if (key == kEscapeKey) {
            name.clear();
            break;
        }
        if (key == kEnterKey) {
            if (!name.empty()) break;
            ERRBEEP(g);
        } else if (key.size() == 1 && key[0] == kBackspace) {
            if (name.empty()) {
                ERRBEEP(g);
            } else {
                name.pop_back();
            }
        } else if (key.size() == 1 && name_char(key[0]) && name.size() < kMaxName) {
            name += upper(key);
        } else {
            ERRBEEP(g);
        }
    }
    if (mouse) g.m.mouse(2);
    CLEARMSG(g);
    return name;
}

}  // namespace

bool name_taken(Program& g, const std::string& file) {
    g.error_flag = 0;
    g.m.open_read(file);
    const bool taken = g.error_flag != screen::err::kFileNotFound;
    if (g.error_flag == 0) g.m.close();
    g.error_flag = 0;
    return taken;
}

void SAVEPAT(Program& g) {
    const std::string name = ask_name(g, offered_name(g.pattern_name));
    if (name.empty()) return;
    const std::string file = name + ".PAT";
    const ModuleTrap trap(g);
    if (name_taken(g, file) && YESNO(g, "Replace " + file + " ?") != "Y") return;
    SHOWMSG(g, "Saving " + file);
    const std::string text = pattern_file_text(g.grid, FINDENDS(g));
    g.error_flag = 0;
    // Written to a scratch file beside it and renamed: a failure leaves the old file whole.
    g.m.write_atomic(file, text);
    if (g.error_flag != 0) {
        ERRBEEP(g);
        CLEARMSG(g);  // one message at a time (the CGA message line saves the whole screen)
        SHOWMSG(g, "Error saving " + file);
        GETCOMMAND(g);
        CLEARMSG(g);
        return;
    }
    g.pattern_name = file;
    mark_saved(g);
    ERRBEEP(g);
    CLEARMSG(g);
}

}  // namespace design
