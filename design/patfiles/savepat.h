// Saving the pattern under a name the user gives.
#pragma once

#include "design/state.h"

namespace design {

// Asks for a name and saves the pattern under it.
void SAVEPAT(Program& g);

}  // namespace design
