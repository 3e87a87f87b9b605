/*
 * Computes where a source picture lands in a window of any size and maps positions between the
 * two. fit_picture yields the WindowFit that source_pixel and output_position both read, so a
 * position mapped out and back gives the same source pixel.
 */
#include "screen/host/window_fit.h"

#include <algorithm>
#include <cmath>

namespace screen {

std::optional<ScaleMode> scale_mode_from_name(std::string_view name) {
    if (name == "sharp") return ScaleMode::Sharp;
    if (name == "integer") return ScaleMode::Integer;
    return std::nullopt;
}

namespace {

// The largest 4:3 rectangle centred in the output.
FitRect four_by_three(int out_w, int out_h) {
    FitRect rect{0, 0, out_w, out_h};
    // Wider than 4:3 means the height limits: a 1920 x 1080 output gives w = 1440 and x = 240 at
    // full height.
    if (out_w * 3 > out_h * 4) {
        rect.w = out_h * 4 / 3;
        rect.x = (out_w - rect.w) / 2;
    } else {
        rect.h = out_w * 3 / 4;
        rect.y = (out_h - rect.h) / 2;
    }
    return rect;
}

}  // namespace

WindowFit fit_picture(int out_w, int out_h, int src_w, int src_h, ScaleMode mode) {
    WindowFit fit;
    // Any empty size gives the default fit: an empty rectangle at 0, 0 with factors 1.
    if (out_w <= 0 || out_h <= 0 || src_w <= 0 || src_h <= 0) return fit;
    if (mode == ScaleMode::Sharp) {
        fit.picture = four_by_three(out_w, out_h);
        // The whole factor of the bar-free picture over the source, at least 1: 1440 x 1080 over
        // 320 x 200 gives 4 and 5.
        fit.prescale_x = std::max(1, fit.picture.w / src_w);
        fit.prescale_y = std::max(1, fit.picture.h / src_h);
        return fit;
    }
    // Whole factors: the pair whose picture comes nearest to 4:3 (in steps of 5%), the
    // largest of those.
    const int max_x = std::max(1, out_w / src_w);
    const int max_y = std::max(1, out_h / src_h);
    double best_error = 1e9;
    long best_area = -1;
    for (int nx = 1; nx <= max_x; ++nx) {
        for (int ny = 1; ny <= max_y; ++ny) {
            const double aspect = double(nx * src_w) / double(ny * src_h);
            // The distance from 4:3 is the log of the aspect ratio's quotient, counted in rounded
            // 5% steps so that near misses tie.
            const double error = std::round(std::abs(std::log(aspect * 3.0 / 4.0)) / 0.05);
            const long area = long(nx * src_w) * long(ny * src_h);
            // Ties go to the larger picture: for 320 x 200, factors 1 x 1 and 2 x 3 both score 4,
            // and 2 x 3 wins.
            if (error < best_error || (error == best_error && area > best_area)) {
                best_error = error;
                best_area = area;
                fit.prescale_x = nx;
                fit.prescale_y = ny;
            }
        }
    }
    const int w = fit.prescale_x * src_w;
    const int h = fit.prescale_y * src_h;
    fit.picture = {(out_w - w) / 2, (out_h - h) / 2, w, h};
    return fit;
}

Point source_pixel(const WindowFit& fit, int src_w, int src_h, double ox, double oy) {
    const FitRect& r = fit.picture;
    if (r.w <= 0 || r.h <= 0) return {};
    // With the fit above, ox = 600 gives (600 - 240) * 320 / 1440 = 80; positions on the bars
    // clamp to the edge pixel.
    const int x = int(std::floor((ox - r.x) * src_w / r.w));
    const int y = int(std::floor((oy - r.y) * src_h / r.h));
    return {std::clamp(x, 0, src_w - 1), std::clamp(y, 0, src_h - 1)};
}

Point output_position(const WindowFit& fit, int src_w, int src_h, int sx, int sy) {
    const FitRect& r = fit.picture;
    if (src_w <= 0 || src_h <= 0) return {r.x, r.y};
    // The first whole output pixel at or after the source pixel's left (top) edge.
    const auto first = [](int origin, int extent, int source, int s) {
        const long num = long(s) * extent;
        // Ceiling division: sx = 81 over 1440 pixels for 320 gives 364.5, so 365, and 240 + 365 =
        // 605, which maps back to 81.
        return origin + int((num + source - 1) / source);
    };
    return {first(r.x, r.w, src_w, sx), first(r.y, r.h, src_h, sy)};
}

}  // namespace screen
