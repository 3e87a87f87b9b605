// Writing the pattern grid in one of the two layouts the pattern reader takes.
#pragma once

#include <string>

#include "design/getends/getends.h"
#include "design/grid.h"

namespace design {

// The run-length layout over the extents: a header, then one record a row, each row's runs
// in a single record. Empty extents (all 0) give a header that covers no row.
std::string run_length_text(const Grid& grid, const Extents& extents);

// The full-grid layout: one record of 140 cells for each of the 200 columns.
std::string full_grid_text(const Grid& grid);

// What a save writes: the run-length layout, unless it would have the full-grid layout's
// length and so be read as that layout; then the full-grid layout.
std::string pattern_file_text(const Grid& grid, const Extents& extents);

}  // namespace design
