// The sixteen thread colours as a printed chart names and paints them: the EGA palette.
#pragma once

#include <array>
#include <cstdint>

namespace design {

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

// Cells holding a code without a thread colour are printed in this shade, with no symbol.
constexpr ThreadColour kUnknownColour = {"unknown", 0xDD, 0xDD, 0xDD};

constexpr bool is_thread_code(int code) {
    return code >= 0 && code < int(kThreadColours.size());
}

}  // namespace design
