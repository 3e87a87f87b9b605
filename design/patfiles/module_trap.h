// The error trap of the pattern-file module. Armed, it records a failing statement's error
// number in the error flag, as the main module's trap does. Leaving the module gives the
// trap back to the caller: the main module's trap stays armed for the whole run, so leaving
// puts it back rather than leaving the program without a trap.
#pragma once

#include "design/state.h"

namespace design {

// Arms the module's trap for its lifetime and gives it back on every way out of the scope.
// `leave()` gives it back earlier where the order of the steps asks for it.
class ModuleTrap {
  public:
    explicit ModuleTrap(Program& g) : g_(g), caller_armed_(g.m.armed()) { g.arm_flag_trap(); }
    ~ModuleTrap() { leave(); }
    ModuleTrap(const ModuleTrap&) = delete;
    ModuleTrap& operator=(const ModuleTrap&) = delete;

    void leave() {
        if (left_) return;
        left_ = true;
        if (caller_armed_) {
            g_.arm_flag_trap();
        } else {
            g_.m.disarm();
        }
    }

  private:
    Program& g_;
    bool caller_armed_;
    bool left_ = false;
};

}  // namespace design
