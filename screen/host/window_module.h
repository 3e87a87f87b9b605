// The window host, loaded from its module (needlepad_sdl.so) when a window is asked for.
#pragma once

#include <memory>

#include "screen/host/host.h"
#include "screen/host/host_sdl.h"

namespace screen {

// The host make_sdl_host() gives, from the module; null (with a line on standard error) when
// the module cannot be loaded.
std::unique_ptr<Host> load_sdl_host(const SdlOptions& options);

}  // namespace screen
