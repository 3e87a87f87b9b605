// The error trap of the pattern-file module. Armed, it records a failing statement's error
// number in the error flag, as the main module's trap does. Leaving the module gives the
// trap back to the caller: the main module's trap stays armed for the whole run, so leaving
// puts it back rather than leaving the program without a trap.
#pragma once

#include "design/state.h"

namespace design {

struct ModuleTrap {
    bool caller_armed = false;
};

inline ModuleTrap arm_module_trap(Program& g) {
    const ModuleTrap trap{g.m.armed()};
    g.arm_flag_trap();
    return trap;
}

inline void leave_module_trap(Program& g, ModuleTrap trap) {
    if (trap.caller_armed) {
        g.arm_flag_trap();
    } else {
        g.m.disarm();
    }
}

}  // namespace design
