// Centring the design on the grid.
#pragma once

#include "design/state.h"

namespace design {

// Moves the design to the middle of the grid.
void CENTER(Program& g);

}  // namespace design
