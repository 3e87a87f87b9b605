// Colour selection: the swatch bar under the design area, and the current-colour box.
#pragma once

#include "design/state.h"

namespace design {

void PICKCOLOR(Program& g);
// The ERASE or WHITE label in the current-colour box for the current colour (the
// colour build; the two-colour builds show symbols in the box instead).
void draw_colour_label(Program& g);
// The inside of the current-colour box for the current colour: filled in the colour, or,
// in the two-colour builds, lit with copies of its stitch symbol (ERASE for the erase
// swatch, plain for the erase colour). No label.
void draw_colour_box(Program& g);

}  // namespace design
