// Parts of the programs kept in shared modules installed beside them (the window host with
// SDL, the chart writer with cairo) and loaded only when first used, so that a headless run
// loads neither library.
#pragma once

#include <string>

namespace screen {

// The address of `symbol` in module `name` ("needlepad_sdl" for needlepad_sdl.so), looked
// for in the program's own folder, then in ../lib/needlepad; null with `error` set when the
// module or the symbol cannot be found. A module stays loaded once loaded.
void* module_symbol(const char* name, const char* symbol, std::string& error);

}  // namespace screen
