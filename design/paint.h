// Paint: fills the empty area around a cell with the current colour.
#pragma once

#include "design/state.h"

namespace design {

void PAINTFROM(Program& g, int c, int r);

}  // namespace design
