// The static picture of the design screen and the side panel.
#pragma once

#include "design/state.h"
#include "screen/geometry.h"

namespace design {

// A sunken box: inner rectangle, outer rectangle, and the paint point in the top or right band.
void bevelled_box(Program& g, screen::Rect inner, screen::Rect outer, int px, int py);

void DRAWSCREEN(Program& g);

}  // namespace design
