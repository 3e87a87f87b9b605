// Loading a pattern file NAME.PAT into the pattern grid, over what the grid holds.
#pragma once

#include <string>

#include "design/state.h"

namespace design {

// `name` is the pattern's name without the extension. On return the message line is at rest
// and the menu panel is drawn again.
void LOADPAT(Program& g, const std::string& name);

}  // namespace design
