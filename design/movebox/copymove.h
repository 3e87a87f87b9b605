// Copying and moving blocks of stitches.
#pragma once

#include "design/state.h"

namespace design {

// Copies or moves a marked block of stitches.
void COPYMOVE(Program& g);

}  // namespace design
