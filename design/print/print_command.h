// The print command: the chart written as a PDF file beside the pattern.
#pragma once

#include "design/state.h"

namespace design {

// Writes the chart of the pattern as a PDF file of the print type chosen.
void PRINTPAT(Program& g);

}  // namespace design
