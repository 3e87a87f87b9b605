// Whether a file name is in use, as Save and Print ask before they replace a file.
#pragma once

#include <string>

#include "design/state.h"

namespace design {

// Whether something of that name (matched without regard to case) is in the folder: a file
// that opens, or anything there that cannot be opened for reading. Needs the module's trap
// armed; leaves the error flag 0.
bool name_taken(Program& g, const std::string& file);

}  // namespace design
