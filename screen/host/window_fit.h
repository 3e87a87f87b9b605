// Where the program's picture lies in a window of any size, and how it is enlarged: kept at
// 4:3 with bars at the sides or top and bottom. Pure arithmetic, shared by the hosts that
// show the picture in a window.
#pragma once

#include <optional>
#include <string_view>

#include "screen/geometry.h"

namespace screen {

// How the picture is brought to the window's size.
enum class ScaleMode {
    // Enlarged by the largest whole factor on each axis with nearest-neighbour, then brought
    // to the 4:3 picture with linear filtering: every source pixel covers the same width
    // on the screen and edges stay sharp.
    Sharp,
    // Whole factors only, nearest-neighbour, the rest of the window black.
    Integer,
};

// "sharp" or "integer"; nullopt for anything else.
std::optional<ScaleMode> scale_mode_from_name(std::string_view name);

struct FitRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const FitRect&) const = default;
};

struct WindowFit {
    FitRect picture;     // where the picture lies in the window's output pixels
    int prescale_x = 1;  // the whole-factor enlargement done with nearest-neighbour
    int prescale_y = 1;
};

// The fit of a source picture of src_w x src_h in an output of out_w x out_h pixels.
WindowFit fit_picture(int out_w, int out_h, int src_w, int src_h, ScaleMode mode);

// The source pixel under output position (ox, oy), kept on the picture.
Point source_pixel(const WindowFit& fit, int src_w, int src_h, double ox, double oy);

// An output position whose source pixel is (sx, sy): the first output pixel inside it when
// the picture is enlarged, so that source_pixel gives (sx, sy) back.
Point output_position(const WindowFit& fit, int src_w, int src_h, int sx, int sy);

}  // namespace screen
