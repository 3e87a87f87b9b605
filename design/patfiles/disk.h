// The pattern directory: browse, load and delete pattern files.
#pragma once

#include "design/state.h"

namespace design {

// The pattern directory: mode 0 loads the chosen pattern, mode 1 deletes it.
void DISK(Program& g, int mode);

}  // namespace design
