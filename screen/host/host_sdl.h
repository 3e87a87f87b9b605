// The SDL2 window host: shows the visible page scaled to a 4:3 picture, turns key presses,
// mouse motion and buttons into the keyboard buffer and the mouse driver, and plays tones.
// Given a script, it plays it by the same rules as the headless host, as window events.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "screen/host/host.h"
#include "screen/host/script.h"
#include "screen/host/window_fit.h"

namespace screen {

struct SdlOptions {
    int width = 960;  // the window's first size: 4:3
    int height = 720;
    ScaleMode scale = ScaleMode::Sharp;
    std::optional<std::vector<ScriptStep>> script;
};

// Opens the window (hidden until the first picture). Never null: when no display can be
// opened the host reports has_display() false and runs without a window.
std::unique_ptr<Host> make_sdl_host(const SdlOptions& options);

}  // namespace screen
