// The pattern directory: the listing of the pattern files, the browser panel in place of the
// menu panel, and the loading or deletion of the chosen pattern.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "design/menu.h"
#include "design/patfiles/disk.h"
#include "design/patfiles/loadpat.h"
#include "design/patfiles/module_trap.h"
#include "design/view.h"
#include "screen/errors.h"

namespace design {

namespace {

// The listing's line of this name is never a pattern to offer.
constexpr const char* kScratchName = "@XXXXXXX";
// Names beyond this many are left out of the browser.
constexpr std::size_t kMaxNames = 256;

// Where the browser panel's texts go in each build, and its messages.
struct BrowserLayout {
    int erase_column, erase_width;  // rows 5 to 11 are blanked first
    int load_title_column, delete_title_column, count_column;
    int line_column;  // the previous, next and Enter lines
    std::string_view current_label;
    int name_column;  // the current name, just after the label
    std::string_view no_load, no_delete;
    // CGA: the design area is redrawn after a deletion, the cursor at the view's corner.
    bool redraws_after_delete;
};

constexpr profiles::PerBuild<BrowserLayout> kLayouts = {
    // EGA
    {59, 19, 62, 61, 62, 60, "CURRENT = ", 70, "No patterns to load. Press a key to continue",
     "No patterns to delete. Press a key to continue", false},
    // CGA
    {60, 17, 63, 62, 63, 61, "CURRENT=", 69, "No patterns to load.  Press any key",
     "No patterns to delete.  Press any key", true},
    // Hercules
    {61, 17, 64, 63, 64, 62, "CURRENT=", 70, "No patterns to load. Press a key to continue",
     "No patterns to delete. Press a key to continue", false},
};

const BrowserLayout& layout(const Program& g) {
    return g.p.pick(kLayouts);
}

// The first eight characters of a listing line without trailing blanks.
std::string listing_name(const std::string& line) {
    std::string name = line.substr(0, 8);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

bool same_name(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string format3(std::size_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3zu", v);
    return buf;
}

// Reads the names of the pattern files from the directory listing, in the listing's order.
// The listing is made in memory: no scratch file or listing file is ever written, so no
// file of the folder can be touched by it. False when the listing cannot be made.
bool list_patterns(Program& g, std::vector<std::string>& names) {
    g.error_flag = 0;
    g.m.open_listing();
    if (g.error_flag != 0) return false;
    std::string line;
    for (int i = 0; i < 4; ++i) g.m.read_line(line);
    while (!g.m.eof()) {
        line.clear();
        g.m.read_line(line);
        const std::string name = listing_name(line);
        if (name.empty() || name == kScratchName) continue;
        if (names.size() < kMaxNames) names.push_back(name);
    }
    g.m.close();
    return true;
}

void draw_browser(Program& g, int mode, const std::vector<std::string>& names) {
    const BrowserLayout& b = layout(g);
    for (int row = 5; row <= 11; ++row)
        print_at(g, row, b.erase_column, std::string(std::size_t(b.erase_width), ' '));
    text_colour(g, 12, 0);
    if (mode == 0) {
        print_at(g, 5, b.load_title_column, "LOAD PATTERN");
    } else {
        print_at(g, 5, b.delete_title_column, "DELETE PATTERN");
    }
    print_at(g, 6, b.count_column, format3(names.size()) + " on File");
    text_colour(g, 14, 0);
    print_at(g, 9, b.line_column, mode == 0 ? "<ENTER> = Load " : "<ENTER> = Delete ");
    print_at(g, 11, b.line_column, b.current_label);
    text_colour(g, 12, 0);
    g.m.print(names.front());
}

// The menu-line letters a click on rows 7, 8 and 9 of the panel gives in the first five
// menus become Up, Down and Enter of the browser; typing them does the same.
std::string browser_key(const std::string& k) {
    if (k.size() != 1) return k;
    if (std::string_view("GLOJY").find(k[0]) != std::string_view::npos) return "W";
    if (std::string_view("HSPT/").find(k[0]) != std::string_view::npos) return "X";
    if (std::string_view("FIBNM").find(k[0]) != std::string_view::npos) return kEnterKey;
    return k;
}

void show_arrow_line(Program& g, int row, bool shown, char arrow, const char* text) {
    if (shown) {
        text_colour(g, 14, 0);
        print_at(g, row, layout(g).line_column, std::string(1, arrow) + text);
    } else {
        print_at(g, row, layout(g).line_column, std::string(16, ' '));
    }
}

// Steps through the names until one is chosen; false when the browser is left with Escape.
bool browse(Program& g, const std::vector<std::string>& names, std::size_t& i) {
    for (;;) {
        show_arrow_line(g, 7, i > 0, 24, " = Prev pattern");
        show_arrow_line(g, 8, i + 1 < names.size(), 25, " = Next pattern");
        text_colour(g, 12, 0);
        const std::string k = browser_key(GETCOMMAND(g));
        if (k == kEscapeKey) return false;
        if (k == "W") {
            if (i == 0) {
                ERRBEEP(g);
            } else {
                --i;
            }
        } else if (k == "X") {
            if (i + 1 >= names.size()) {
                ERRBEEP(g);
            } else {
                ++i;
            }
        }
        print_at(g, 11, layout(g).name_column, std::string(8, ' '));
        print_at(g, 11, layout(g).name_column, names[i]);
        if (k == kEnterKey) return true;
    }
}

void report_and_wait(Program& g, const std::string& message) {
    ERRBEEP(g);
    SHOWMSG(g, message);
    GETCOMMAND(g);
    CLEARMSG(g);
}

}  // namespace

void DISK(Program& g, int mode) {
    ModuleTrap trap(g);
    SHOWMSG(g, "Getting disk directory");
    std::vector<std::string> names;
    if (!list_patterns(g, names)) {
        trap.leave();
        report_and_wait(g, "Error getting disk directory");
        return;
    }
    CLEARMSG(g);
    if (names.empty()) {
        report_and_wait(g, std::string(mode == 0 ? layout(g).no_load : layout(g).no_delete));
        return;
    }

    draw_browser(g, mode, names);
    std::size_t i = 0;
    if (!browse(g, names, i)) {
        SHOWMENU(g);
        return;
    }

    text_colour(g, 14, 0);
    g.error_flag = 0;
    if (mode == 0) {
        LOADPAT(g, names[i]);
        return;
    }
    const std::string file = names[i] + ".PAT";
    if (YESNO(g, "Do you want to delete " + file) == "Y") {
        SHOWMSG(g, "Deleting " + file);
        // A failed deletion is not reported: the completion beep follows either way.
        g.m.remove(file);
        if (same_name(g.pattern_name, file)) g.pattern_name.clear();
    }
    ERRBEEP(g);
    CLEARMSG(g);
    if (layout(g).redraws_after_delete) MOVEVIEW(g, g.origin_c, g.origin_r, g.origin_c, g.origin_r);
    SHOWMENU(g);
}

}  // namespace design
