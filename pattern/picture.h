// Pictures in and out: PNG and JPEG read into RGBA pixels, a design written as a PNG or an
// SVG picture.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pattern/grid.h"

namespace pattern {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, rows top to bottom
    bool has_transparency = false;   // some pixel is less than half opaque
};

// Larger pictures are refused before any pixel is read.
constexpr int kMaxPictureSide = 30000;
constexpr std::int64_t kMaxPicturePixels = 60'000'000;

// Called now and then with the share of the work done, 0..1.
using Progress = std::function<void(double)>;

// Reads a PNG or JPEG picture from its bytes. A JPEG may be decoded at a half, a quarter or an
// eighth of its size when that still gives at least want_w x want_h pixels (0: full size).
// On failure returns false with `error` saying why ("not a PNG or JPEG picture", ...).
bool read_picture(std::string_view bytes, Picture& out, std::string& error, int want_w = 0,
                  int want_h = 0, const Progress& progress = {});

// The design's stitched extents drawn with each stitch a filled square of `cell` pixels in its
// colour on white cloth, with a margin of one cell all round; `grid_lines` adds a grey line
// between cells. An empty design gives one cell of cloth.
struct DesignPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel
};
DesignPicture draw_design(const Grid& grid, int cell, bool grid_lines);

// PNG file bytes of an RGB picture; empty on failure.
std::string png_bytes(const DesignPicture& picture);

// SVG text of the same picture as draw_design, one rectangle a run of equal stitches.
std::string svg_text(const Grid& grid, int cell, bool grid_lines);

}  // namespace pattern
