// Clearing the pattern: the question, the empty grid, the view and the cloth frame afresh.
#pragma once

#include "design/state.h"

namespace design {

void clear_pattern(Program& g);

}  // namespace design
