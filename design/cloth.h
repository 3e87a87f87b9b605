// The cloth page: its frame, the view-cloth command, and clearing the pattern.
#pragma once

#include "design/state.h"

namespace design {

// Draws the cloth frame on page 1 (narrow: the frame drawn after clearing the pattern).
void prepare_cloth_page(Program& g, bool narrow);

// Shows the cloth picture for an operation that works on it (view cloth, jump, copy/move,
// centering): the cloth page becomes active and shown.
void show_cloth(Program& g);
// Back to the design screen, untouched, active and shown.
void leave_cloth(Program& g);
// Draws the shown cloth picture again from the grid after the pattern changed while it was
// shown (the EGA cloth page is kept up to date as cells change, so there it does nothing).
void redraw_cloth(Program& g);
void VIEWCLOTH(Program& g);
void clear_pattern(Program& g);

}  // namespace design
