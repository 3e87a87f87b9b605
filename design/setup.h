// The setup dialog.
#pragma once

#include "design/state.h"

namespace design {

// The setup dialog: the print type.
void RUNSETUP(Program& g);

}  // namespace design
