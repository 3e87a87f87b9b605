#include "design/patfiles/loadpat.h"

#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "design/menu.h"
#include "design/patfiles/module_trap.h"
#include "design/patfiles/pattern_reader.h"
#include "design/undo.h"
#include "design/view.h"
#include "screen/errors.h"

namespace design {

namespace {

// What loading does differently per build.
struct LoadRules {
    bool trap_before_open_report;  // an open failure gives the trap back before reporting
    bool names_pattern_on_open;    // the pattern is named once its file is open, not read
    bool read_failure_names_file;  // "Error Reading NAME.PAT", not "Error reading pattern file"
};

constexpr profiles::PerBuild<LoadRules> kRules{
    .ega = {false, true, false}, .cga = {true, false, true}, .hercules = {true, false, true}};

// The design area redrawn from the grid with the cursor at the view's top-left cell. A
// build whose message line saves the whole screen (CGA) needs it: nothing is drawn while it
// reads, and its CLEARMSG puts back the screen as it was before the message.
void redraw_view(Program& g) {
    MOVEVIEW(g, g.origin_c, g.origin_r, g.origin_c, g.origin_r);
}

// A failed open or read: the message waits for one key or click, then the menu panel comes
// back. The order of the steps, and when the trap is given back, differ per build.
void report_failure(Program& g, ModuleTrap& trap, const std::string& message, bool read_failure) {
    const bool trap_first = g.p.pick(kRules).trap_before_open_report || read_failure;
    if (trap_first) trap.leave();
    ERRBEEP(g);
    if (g.p.message_saves_screen) CLEARMSG(g);
    SHOWMSG(g, message);
    GETCOMMAND(g);
    CLEARMSG(g);
    if (g.p.message_saves_screen && read_failure) redraw_view(g);
    SHOWMENU(g);
}

}  // namespace

void LOADPAT(Program& g, const std::string& name) {
    const std::string file = name + ".PAT";
    ModuleTrap trap(g);
    g.error_flag = 0;
    if (g.m.open_read(file) != screen::err::kOk || g.error_flag != 0) {
        report_failure(g, trap, "Error Reading " + file, false);
        return;
    }
    SHOWMSG(g, "Loading " + file);
    // EGA names the pattern as soon as its file is open; the others once it is read whole.
    if (g.p.pick(kRules).names_pattern_on_open) g.pattern_name = file;
    const bool whole = read_pattern(g);
    // The file is released also after a failure; the error flag keeps the read's number.
    const int error = g.error_flag;
    g.m.close();
    g.error_flag = error;
    if (!whole) {
        report_failure(g, trap,
                       g.p.pick(kRules).read_failure_names_file ? "Error Reading " + file
                                                                : "Error reading pattern file",
                       true);
        return;
    }
    g.pattern_name = file;
    mark_saved(g);
    ERRBEEP(g);
    CLEARMSG(g);
    if (g.p.message_saves_screen) redraw_view(g);
    SHOWMENU(g);
}

}  // namespace design
