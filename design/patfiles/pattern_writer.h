// Writing the pattern grid in one of the two layouts the pattern reader takes (the pattern
// layer's writer, named here for the design program).
#pragma once

#include "design/getends/getends.h"
#include "design/grid.h"
#include "pattern/pat_layouts.h"

namespace design {

using pattern::full_grid_text;
using pattern::pattern_file_text;
using pattern::run_length_text;

}  // namespace design
