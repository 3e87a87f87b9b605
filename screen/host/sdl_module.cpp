// The entry of the window module (needlepad_sdl.so): the SDL host, made for a program that
// loaded the module (see window_module.h).
#include "screen/host/host_sdl.h"

extern "C" screen::Host* needlepad_make_sdl_host(const screen::SdlOptions& options) {
    return screen::make_sdl_host(options).release();
}
