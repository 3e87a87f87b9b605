/*
 * Looks up the window module's factory function by name and calls it, giving the caller ownership
 * of the host it makes.
 */
#include "screen/host/window_module.h"

#include <cstdio>
#include <string>

#include "screen/modules.h"

namespace screen {

std::unique_ptr<Host> load_sdl_host(const SdlOptions& options) {
    std::string error;
    void* make = module_symbol("needlepad_sdl", "needlepad_make_sdl_host", error);
    if (make == nullptr) {
        std::fprintf(stderr, "needlepad: cannot load the window host: %s\n", error.c_str());
        return nullptr;
    }
    // The untyped symbol is cast to the factory's exact signature before the call.
    return std::unique_ptr<Host>(reinterpret_cast<Host* (*)(const SdlOptions&)>(make)(options));
}

}  // namespace screen
