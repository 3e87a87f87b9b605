#include "design/patfiles/loadpat.h"

#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "design/menu.h"
#include "design/patfiles/module_trap.h"
#include "design/patfiles/pattern_reader.h"
#include "screen/errors.h"

namespace design {

void LOADPAT(Program& g, const std::string& name) {
    const std::string file = name + ".PAT";
    const ModuleTrap trap = arm_module_trap(g);
    g.error_flag = 0;
    if (g.m.open_read(file) != screen::err::kOk || g.error_flag != 0) {
        ERRBEEP(g);
        SHOWMSG(g, "Error Reading " + file);
        GETCOMMAND(g);
        CLEARMSG(g);
        SHOWMENU(g);
        leave_module_trap(g, trap);
        return;
    }
    SHOWMSG(g, "Loading " + file);
    g.pattern_name = file;
    const bool whole = read_pattern(g);
    // The file is released also after a failure; the error flag keeps the read's number.
    const int error = g.error_flag;
    g.m.close();
    g.error_flag = error;
    if (whole) {
        ERRBEEP(g);
        CLEARMSG(g);
        SHOWMENU(g);
        leave_module_trap(g, trap);
        return;
    }
    leave_module_trap(g, trap);
    ERRBEEP(g);
    SHOWMSG(g, "Error reading pattern file");
    GETCOMMAND(g);
    CLEARMSG(g);
    SHOWMENU(g);
}

}  // namespace design
