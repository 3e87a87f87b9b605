// The static picture of the design screen and the side panel.
#pragma once

#include "design/state.h"

namespace design {

struct Rect {
    int x1, y1, x2, y2;
};

// A sunken box: inner rectangle, outer rectangle, and the paint point in the top or right band.
void bevelled_box(Program& g, Rect inner, Rect outer, int px, int py);

void DRAWSCREEN(Program& g);

}  // namespace design
