// The static picture of the design screen and the side panel.
#pragma once

#include "design/state.h"

namespace design {

void DRAWSCREEN(Program& g);

}  // namespace design
