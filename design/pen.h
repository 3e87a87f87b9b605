// The pen (stitching on or off) and mirror mode, shown by the pencil indicator.
#pragma once

#include "design/state.h"

namespace design {

void PENTOGGLE(Program& g);
void DRAWPENCIL(Program& g, int a, int b);
void MIRRORTOGGLE(Program& g);

// Before copy/move, centering and jump: mirror mode off, then the pen up.
void leave_drawing_modes(Program& g);

}  // namespace design
