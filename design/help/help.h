// The help screen.
#pragma once

#include <string>

#include "design/state.h"

namespace design {

// The help screen, showing the print type.
void HELP(Program& g, const std::string& print_type);

}  // namespace design
