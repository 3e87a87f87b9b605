// Reading a pattern file from channel 1 into the pattern grid. Two layouts: the full-grid
// layout, recognised by its exact length, and the run-length layout over a range of the grid.
#pragma once

#include <cstdint>
#include <string_view>

#include "design/state.h"

namespace design {

// 200 records of a quote, 140 cells, a quote and CR LF.
constexpr std::int64_t kFullGridLength = 28800;

// Cell codes as files write them: colour 0 as 21, the empty cell as 20. The run-length layout
// adds this offset to run lengths and cell codes.
constexpr int kZeroCode = 21;
constexpr int kRunOffset = 36;

// Reads the file open on channel 1 in the layout its length names and lays its stitches
// through PLACESTITCH (CGA: counts and codes only), over whatever the grid holds. Stops at the
// first item that cannot be read or that is malformed (wrong length, a run outside the covered
// columns, an unknown cell code): nothing of that item is laid, the error flag holds the error
// number and the result is false. The trap armed by the caller receives the failures of the file
// services.
bool read_pattern(Program& g);

}  // namespace design
