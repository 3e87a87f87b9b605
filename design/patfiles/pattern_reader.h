// Reading a pattern file from channel 1 into the pattern grid, in either layout of the
// pattern layer.
#pragma once

#include "design/state.h"
#include "pattern/pat_layouts.h"

namespace design {

using pattern::kFullGridLength;
using pattern::kRunOffset;
using pattern::kZeroCode;

// Reads the file open on channel 1 in the layout its length names and lays its stitches
// through PLACESTITCH (CGA: counts and codes only), over whatever the grid holds. Stops at the
// first item that cannot be read or that is malformed (wrong length, a run outside the covered
// columns, an unknown cell code): nothing of that item is laid, the error flag holds the error
// number and the result is false. The trap armed by the caller receives the failures of the file
// services.
bool read_pattern(Program& g);

}  // namespace design
