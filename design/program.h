// The design program: start-up and the main command loop.
#pragma once

#include <string>

#include "design/state.h"
#include "profiles/profile.h"

namespace design {

// Start-up up to the first pass of the main loop.
void STARTUP(Program& g);
// One pass of the main loop with an already read command code.
void run_command(Program& g, const std::string& command);
// Start-up, then the main loop until the program ends.
void run(Program& g);

// The process entry of a build: the host and machine the environment names, then `run`.
int run_build(const profiles::Profile& profile);

// 1 when the file cannot be opened for reading, else 0.
int FILEMISSING(Program& g, const std::string& name);

}  // namespace design
