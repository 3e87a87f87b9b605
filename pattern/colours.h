// The sixteen thread colours with the RGB values a chart, a picture or an exchanged design
// paints them in (the EGA palette), and matching any colour to the nearest of them.
#pragma once

#include <array>
#include <cstdint>

namespace pattern {

struct ThreadColour {
    const char* name;
    std::uint8_t r, g, b;
};

constexpr std::array<ThreadColour, 16> kThreadColours = {{
    {"black", 0x00, 0x00, 0x00},
    {"blue", 0x00, 0x00, 0xAA},
    {"green", 0x00, 0xAA, 0x00},
    {"cyan", 0x00, 0xAA, 0xAA},
    {"red", 0xAA, 0x00, 0x00},
    {"magenta", 0xAA, 0x00, 0xAA},
    {"brown", 0xAA, 0x55, 0x00},
    {"light grey", 0xAA, 0xAA, 0xAA},
    {"dark grey", 0x55, 0x55, 0x55},
    {"light blue", 0x55, 0x55, 0xFF},
    {"light green", 0x55, 0xFF, 0x55},
    {"light cyan", 0x55, 0xFF, 0xFF},
    {"light red", 0xFF, 0x55, 0x55},
    {"light magenta", 0xFF, 0x55, 0xFF},
    {"yellow", 0xFF, 0xFF, 0x55},
    {"white", 0xFF, 0xFF, 0xFF},
}};

constexpr bool is_thread_code(int code) {
    return code >= 0 && code < int(kThreadColours.size());
}

struct Lab {
    float l, a, b;
};

// CIELAB (D65) of an sRGB colour.
Lab to_lab(std::uint8_t r, std::uint8_t g, std::uint8_t b);
Lab to_lab(double r, double g, double b);  // components 0..255, not rounded

// Bit n set: colour code n may be chosen.
using ColourSet = std::uint16_t;
constexpr ColourSet kAllColours = 0xFFFF;

// The thread colour nearest to (r, g, b) in CIELAB (squared Euclidean distance) among
// `allowed`; ties go to the lower code.
int nearest_colour(const Lab& lab, ColourSet allowed = kAllColours);
int nearest_colour(std::uint8_t r, std::uint8_t g, std::uint8_t b, ColourSet allowed = kAllColours);

// "#RRGGBB" (or "RRGGBB") to its components; false when it is not one.
bool parse_hex_colour(const char* text, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);

}  // namespace pattern
