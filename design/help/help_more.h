// The keys Needlepad adds to the program's own, on a row of the help screen left free.
#pragma once

#include "design/state.h"

namespace design {

// Prints the added keys on row 22 of the shown help screen, in the help screen's colours.
void HELP_MORE(Program& g);

}  // namespace design
