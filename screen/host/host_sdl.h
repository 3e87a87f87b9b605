// The SDL2 window host: shows the visible page scaled to a 4:3 picture, turns key presses,
// mouse motion and buttons into the keyboard buffer and the mouse driver, and plays tones.
#pragma once

#include <memory>

#include "screen/host/host.h"

namespace screen {

// Opens the window (hidden until the first picture). Never null: when no display can be
// opened the host reports has_display() false and runs without a window.
std::unique_ptr<Host> make_sdl_host();

}  // namespace screen
