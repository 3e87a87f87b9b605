/*
 * Converts sRGB colours to CIELAB and picks the nearest allowed thread colour by squared distance
 * there. The sixteen thread colours' Lab values are worked out once, on first use, and shared by
 * every later match. Also turns six-digit hex text into components.
 */
#include "pattern/colours.h"

#include <cmath>
#include <cstring>

namespace pattern {

namespace {

// Undoes the sRGB transfer curve after scaling 0..255 to 0..1: a straight line up to 0.04045, the
// 2.4 power curve above it; 255 gives 1.0.
double linear(double v) {
    v /= 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Cube root above the CIE epsilon, and below it the straight line built on kappa, so very dark
// values avoid the steep start of the root.
double lab_f(double t) {
    constexpr double e = 216.0 / 24389.0;
    constexpr double k = 24389.0 / 27.0;
    return t > e ? std::cbrt(t) : (k * t + 16) / 116;
}

// The sixteen colours in CIELAB, worked out once.
const std::array<Lab, 16>& thread_labs() {
    static const std::array<Lab, 16> labs = [] {
        std::array<Lab, 16> out{};
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = to_lab(kThreadColours[i].r, kThreadColours[i].g, kThreadColours[i].b);
        return out;
    }();
    return labs;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Lab to_lab(double r, double g, double b) {
    const double lr = linear(r), lg = linear(g), lb = linear(b);
    // X and Z are divided by the D65 white point, so white (255,255,255) gives L near 100 and a, b
    // near 0.
    const double x = (0.4124564 * lr + 0.3575761 * lg + 0.1804375 * lb) / 0.95047;
    const double y = 0.2126729 * lr + 0.7151522 * lg + 0.0721750 * lb;
    const double z = (0.0193339 * lr + 0.1191920 * lg + 0.9503041 * lb) / 1.08883;
    const double fx = lab_f(x), fy = lab_f(y), fz = lab_f(z);
    return {float(116 * fy - 16), float(500 * (fx - fy)), float(200 * (fy - fz))};
}

Lab to_lab(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return to_lab(double(r), double(g), double(b));
}

// Scans codes 0..15 upward and takes a new best only on a strictly smaller distance, which is why
// ties keep the lower code.
int nearest_colour(const Lab& lab, ColourSet allowed) {
    const auto& labs = thread_labs();
    int best = -1;
    float best_d = 0;
    for (int i = 0; i < 16; ++i) {
        if (!(allowed & (1u << i))) continue;
        const Lab& t = labs[std::size_t(i)];
        const float dl = lab.l - t.l, da = lab.a - t.a, db = lab.b - t.b;
        const float d = dl * dl + da * da + db * db;
        if (best < 0 || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    // An empty allowed set matches nothing and falls back to code 0.
    return best < 0 ? 0 : best;
}

int nearest_colour(std::uint8_t r, std::uint8_t g, std::uint8_t b, ColourSet allowed) {
    return nearest_colour(to_lab(r, g, b), allowed);
}

// One optional '#' then exactly six hex digits in either case; "#aa5500" gives 170, 85, 0. On
// failure the outputs are left as they were.
bool parse_hex_colour(const char* text, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    if (*text == '#') ++text;
    if (std::strlen(text) != 6) return false;
    int v[6];
    for (int i = 0; i < 6; ++i)
        if ((v[i] = hex_digit(text[i])) < 0) return false;
    r = std::uint8_t(v[0] * 16 + v[1]);
    g = std::uint8_t(v[2] * 16 + v[3]);
    b = std::uint8_t(v[4] * 16 + v[5]);
    return true;
}

}  // namespace pattern
