// The colours a page's palette indices show as, for each mode and the display state that
// affects them (the background set by the text colour).
#pragma once

#include <array>
#include <cstdint>

#include "screen/mode.h"

namespace screen {

class Display;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// One of the sixteen standard EGA colours (index taken modulo 16).
Rgb ega_rgb(int index);

// The RGB colour of every palette index 0..15 of a mode. Indices the mode does not use repeat
// its highest colour. `background` is the value set by the text colour: on EGA it is shown
// through colour 0; in the four-colour mode it is colour 0.
std::array<Rgb, 16> mode_palette(ModeId mode, int background);

// The palette of the display's current mode and background.
std::array<Rgb, 16> display_palette(const Display& display);

}  // namespace screen
