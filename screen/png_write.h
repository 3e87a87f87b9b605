// Turning what the display shows into true-colour pictures, and writing them as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/palette.h"

namespace screen {

class Display;
struct Page;
struct TextScreen;

// A picture of 8-bit RGB triples, row by row from the top.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    RgbImage() = default;
    RgbImage(int w, int h) : width(w), height(h), rgb(std::size_t(w) * std::size_t(h) * 3, 0) {}

    Rgb at(int x, int y) const {
        const std::uint8_t* p = &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
        return {p[0], p[1], p[2]};
    }
    void set(int x, int y, Rgb c) {
        std::uint8_t* p = &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }
};

// A page with each palette index replaced by its colour.
RgbImage render_page(const Page& page, const std::array<Rgb, 16>& palette);

// The 80 x 25 text screen drawn with the 8 x 14 font, light grey on black, at 640 x 350.
RgbImage render_text_screen(const TextScreen& text);

// Display page `page` as it would be shown in the current mode (text mode: the text screen).
RgbImage render_display_page(const Display& display, int page);

// The visible page as shown.
RgbImage render_visible(const Display& display);

// Writes the picture as an 8-bit RGB PNG file. Returns "" on success, else what went wrong.
std::string write_png(const std::string& path, const RgbImage& image);

}  // namespace screen
