// The cloth page: its frame, the view-cloth command, and clearing the pattern.
#pragma once

#include "design/state.h"

namespace design {

// Draws the cloth frame on page 1 (narrow: the frame drawn after clearing the pattern).
void prepare_cloth_page(Program& g, bool narrow);
void VIEWCLOTH(Program& g);
void clear_pattern(Program& g);

}  // namespace design
