// Colour selection: the swatch bar under the design area.
#pragma once

#include "design/state.h"

namespace design {

void PICKCOLOR(Program& g);
// The ERASE or WHITE label in the current-colour box for the current colour.
void draw_colour_label(Program& g);

}  // namespace design
