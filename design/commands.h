// The commands of the main loop that run as whole operations of their own.
#pragma once

#include <string>

#include "design/state.h"

namespace design {

// The title pages; selects the graphics mode and arms the main module's error trap.
void TITLE(Program& g);
// The help screen, showing the print type.
void HELP(Program& g, const std::string& print_type);
// The pattern directory: mode 0 loads the chosen pattern, mode 1 deletes it.
void DISK(Program& g, int mode);
void SAVEPAT(Program& g);
void PRINTPAT(Program& g);
void RUNSETUP(Program& g);
void COPYMOVE(Program& g);
void CENTER(Program& g);

// The adapter message: text mode, the two lines, and the end of the program.
[[noreturn]] void NOADAPTER(Program& g);
// 1 when the file cannot be opened for reading, else 0.
int FILEMISSING(Program& g, const std::string& name);

}  // namespace design
