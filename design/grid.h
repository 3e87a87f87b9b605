// The pattern grid of the design program is the grid of the pattern layer.
#pragma once

#include "pattern/grid.h"

namespace design {

using pattern::Grid;
using pattern::kColumns;
using pattern::kEmpty;
using pattern::kRows;

}  // namespace design
