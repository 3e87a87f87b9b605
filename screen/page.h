// One display page: a rectangle of palette indices, one byte a pixel.
#pragma once

#include <cstdint>
#include <vector>

namespace screen {

struct Page {
    int width = 0;
    int height = 0;
    int max_colour = 15;  // colours above this are stored as this
    std::vector<std::uint8_t> px;

    Page() = default;
    Page(int w, int h, int maxc) : width(w), height(h), max_colour(maxc), px(std::size_t(w) * h, 0) {}

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint8_t at(int x, int y) const { return px[std::size_t(y) * width + x]; }
    std::uint8_t& ref(int x, int y) { return px[std::size_t(y) * width + x]; }
    // The colour as stored: anything above the mode's highest becomes the highest.
    std::uint8_t clamp(int colour) const {
        return std::uint8_t(colour < 0 ? 0 : colour > max_colour ? max_colour : colour);
    }
};

}  // namespace screen
