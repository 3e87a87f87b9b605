// Modules MBOXEGA, MBOXCGA, MBOXHERC: stretching a dashed outline on the cloth picture from a
// fixed corner to a moving one, with the mouse held down or with the movement keys.
#pragma once

#include <string_view>

#include "design/state.h"

namespace design {

// Stretches the outline from the fixed corner (fx, fy), pixels of the cloth picture, and
// leaves the moving corner's cell in g.pick_c, g.pick_r; the column is negated when the user
// cancelled with Escape. The outline stays drawn, its strips kept in g.drag_strips.
void DRAGBOX(Program& g, int fx, int fy, std::string_view message);

// The outline from the fixed corner (fx, fy) to the moving corner (mx, my). g.drag_strips
// keeps the strips under it: `left` the vertical and `top` the horizontal strip through the
// fixed corner, `right` the vertical and `bottom` the horizontal strip through the moving
// corner, whichever side of the fixed corner the moving one lies on.
void draw_drag_outline(Program& g, int fx, int fy, int mx, int my);
// Puts the strips of that outline back.
void erase_drag_outline(Program& g, int fx, int fy, int mx, int my);

}  // namespace design
