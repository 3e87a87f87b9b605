/*
 * Turns an RGBA picture into a centred grid in stages. target_size picks the cell count, and
 * average area-averages the picture in two passes, across and then down. Cells become cloth
 * through low coverage or closeness to a background colour. A first match against all sixteen
 * colours counts their use, and the K most used can then limit the palette. Each remaining cell is
 * matched, with optional error diffusion, and centred_grid lays the result out. Progress is
 * reported at 0.6, 0.7, 0.9 and 1.0.
 */
#include "pattern/import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "pattern/colours.h"

namespace pattern {

namespace {

// Averaged cell colours: premultiplied by coverage, with the share of opaque area.
struct Cell {
    // While summing, r, g and b are weighted by coverage. After average they are straight colours,
    // and a is the covered share of the cell.
    float r = 0, g = 0, b = 0, a = 0;
};

// For each target index, the source range it covers and the weights of the first and last
// source pixels (area averaging along one axis).
struct Span {
    int first = 0, last = 0;  // inclusive
    float w_first = 1, w_last = 1;
    float total = 1;
};

// Example: 5 source pixels to 2 targets gives step 2.5. Target 0 covers pixels 0..2 with weights
// 1, 1 and 0.5; target 1 covers 2..4 with 0.5, 1 and 1; both totals are 2.5. When enlarging, a
// target lies inside one pixel with a weight below 1.
std::vector<Span> spans(int source, int target) {
    std::vector<Span> out(static_cast<std::size_t>(target));
    const double step = double(source) / target;
    for (int i = 0; i < target; ++i) {
        const double x0 = i * step, x1 = (i + 1) * step;
        Span s;
        s.first = int(std::floor(x0));
        s.last = std::min(source - 1, int(std::ceil(x1)) - 1);
        // Keeps every span at least one pixel long.
        if (s.last < s.first) s.last = s.first;
        s.w_first = float(std::min(x1, double(s.first + 1)) - x0);
        // A one-pixel span has a single overlap, used for both ends.
        s.w_last = s.last == s.first ? s.w_first : float(x1 - s.last);
        s.total = float(x1 - x0);
        out[std::size_t(i)] = s;
    }
    return out;
}

// First is tested before last, so a one-pixel span takes w_first; pixels inside the span count
// fully.
float weight(const Span& s, int x) {
    if (x == s.first) return s.w_first;
    if (x == s.last) return s.w_last;
    return 1.0f;
}

// Area-averaged cols x rows cells of the picture (straight colours, alpha 0..1).
std::vector<Cell> average(const Picture& p, int cols, int rows, const Progress& progress) {
    const auto xs = spans(p.width, cols);
    const auto ys = spans(p.height, rows);
    // Across first: one row of cells per picture row.
    std::vector<Cell> across(std::size_t(cols) * std::size_t(p.height));
    for (int y = 0; y < p.height; ++y) {
        const std::uint8_t* row = p.rgba.data() + std::size_t(y) * std::size_t(p.width) * 4;
        Cell* out = across.data() + std::size_t(y) * std::size_t(cols);
        for (int c = 0; c < cols; ++c) {
            const Span& s = xs[std::size_t(c)];
            Cell sum;
            for (int x = s.first; x <= s.last; ++x) {
                const std::uint8_t* px = row + 4 * x;
                // The weight is multiplied by alpha, so transparent pixels add nothing to colour
                // or coverage.
                const float a = weight(s, x) * (px[3] / 255.0f);
                sum.r += a * px[0];
                sum.g += a * px[1];
                sum.b += a * px[2];
                sum.a += a;
            }
            out[c] = sum;
        }
        // Reports every 256 picture rows, mapping this pass onto 0..0.6.
        if (progress && (y & 255) == 0) progress(0.6 * y / p.height);
    }
    std::vector<Cell> cells(std::size_t(cols) * std::size_t(rows));
    for (int r = 0; r < rows; ++r) {
        const Span& s = ys[std::size_t(r)];
        for (int c = 0; c < cols; ++c) {
            Cell sum;
            for (int y = s.first; y <= s.last; ++y) {
                const Cell& v = across[std::size_t(y) * std::size_t(cols) + std::size_t(c)];
                const float w = weight(s, y);
                sum.r += w * v.r;
                sum.g += w * v.g;
                sum.b += w * v.b;
                sum.a += w * v.a;
            }
            Cell& out = cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)];
            // Dividing by the summed alpha gives straight colour; an uncovered cell stays black.
            // Coverage is the covered area over the cell's area: a fully opaque 2.5 x 2.5 cell
            // sums 6.25 and gets 1.
            if (sum.a > 0) out = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 0};
            out.a = sum.a / (xs[std::size_t(c)].total * s.total);
        }
    }
    return cells;
}

struct Rgb8 {
    std::uint8_t r, g, b;
    // Orders by r, then g, then b, for use as a map key.
    bool operator<(const Rgb8& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

// The colour of the picture's border when at least half of the border pixels have it.
bool border_colour(const Picture& p, Rgb8& out) {
    std::map<Rgb8, int> counts;
    int total = 0;
    auto add = [&](int x, int y) {
        const std::uint8_t* px = p.rgba.data() + (std::size_t(y) * std::size_t(p.width) + x) * 4;
        ++counts[{px[0], px[1], px[2]}];
        ++total;
    };
    for (int x = 0; x < p.width; ++x) {
        add(x, 0);
        if (p.height > 1) add(x, p.height - 1);
    }
    for (int y = 1; y + 1 < p.height; ++y) {
        add(0, y);
        if (p.width > 1) add(p.width - 1, y);
    }
    const auto best =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (best == counts.end() || 2 * best->second < total) return false;
    out = best->first;
    return true;
}

float distance2(const Lab& x, const Lab& y) {
    const float dl = x.l - y.l, da = x.a - y.a, db = x.b - y.b;
    return dl * dl + da * da + db * db;
}

// How close (in CIELAB) a cell must be to the background colour to count as background.
constexpr float kBackgroundDistance2 = 8.0f * 8.0f;

}  // namespace

// Example: 640 x 480 with no size gives the scale min(200/640, 140/480), which comes to 187 x 140.
// A picture of 150 x 100 stays as it is. A given size may also enlarge a small picture.
void target_size(int w, int h, const ImportOptions& o, int& cols, int& rows) {
    if (o.width == 0 && o.height == 0 && w <= kColumns && h <= kRows) {
        cols = w;
        rows = h;
        return;
    }
    const double box_w = o.width > 0 ? o.width : (o.height > 0 ? kColumns : kColumns);
    const double box_h = o.height > 0 ? o.height : kRows;
    double scale = std::min(box_w / w, box_h / h);
    // With only one dimension given, the other is still bounded by the grid: a width of 100 on 640
    // x 480 gives 100 x 75.
    if (o.width > 0 && o.height == 0) scale = std::min(double(o.width) / w, double(kRows) / h);
    if (o.height > 0 && o.width == 0) scale = std::min(double(o.height) / h, double(kColumns) / w);
    // At least one cell each way, even for a very thin picture.
    cols = std::clamp(int(std::lround(w * scale)), 1, kColumns);
    rows = std::clamp(int(std::lround(h * scale)), 1, kRows);
    // With both dimensions given, rounding may not push past either one.
    if (o.width > 0 && o.height > 0) {
        cols = std::min(cols, o.width);
        rows = std::min(rows, o.height);
    }
}

// Precondition: cols and rows fit the grid. The box of non-empty codes is shifted into the middle
// of the 1-based pattern area, and an odd leftover goes right or down. Example: 187 columns give
// dc = 7, filling columns 7..193 and leaving 6 empty on the left and 7 on the right. With nothing
// stitched the grid stays empty.
Grid centred_grid(const std::uint8_t* codes, int cols, int rows) {
    int left = cols, right = -1, top = rows, bottom = -1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (codes[std::size_t(r) * std::size_t(cols) + std::size_t(c)] != kEmpty) {
                left = std::min(left, c);
                right = std::max(right, c);
                top = std::min(top, r);
                bottom = std::max(bottom, r);
            }
    Grid grid = empty_grid();
    if (right < 0) return grid;
    const int w = right - left + 1, h = bottom - top + 1;
    const int dc = (kColumns - w) / 2 + 1 - left;
    const int dr = (kRows - h) / 2 + 1 - top;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            grid.store(c + dc, r + dr, codes[std::size_t(r) * std::size_t(cols) + std::size_t(c)]);
    return grid;
}

Grid picture_to_grid(const Picture& picture, const ImportOptions& options, ImportSummary& summary,
                     const Progress& progress) {
    int cols = 0, rows = 0;
    target_size(picture.width, picture.height, options, cols, rows);
    std::vector<Cell> cells = average(picture, cols, rows, progress);

    // Which cells are cloth.
    std::vector<bool> background(cells.size(), false);
    // Colour uses the given colour. Auto uses the border colour, but only for pictures without
    // transparency. None keeps every cell.
    Rgb8 bg{};
    bool by_colour = false;
    if (options.background == Background::Colour) {
        bg = {options.bg_r, options.bg_g, options.bg_b};
        by_colour = true;
    } else if (options.background == Background::Auto && !picture.has_transparency) {
        by_colour = border_colour(picture, bg);
    }
    // With no colour chosen this is black's Lab, but it is only used when by_colour is set.
    const Lab bg_lab = to_lab(bg.r, bg.g, bg.b);
    std::vector<Lab> labs(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        labs[i] = to_lab(double(c.r), double(c.g), double(c.b));
        // Cells less than half covered become cloth, except under Background::None.
        if (options.background != Background::None && c.a < 0.5f) background[i] = true;
        if (by_colour && distance2(labs[i], bg_lab) <= kBackgroundDistance2) background[i] = true;
    }
    if (progress) progress(0.7);

    // The K most used colours, by a first matching against all sixteen.
    std::vector<std::uint8_t> codes(cells.size(), kEmpty);
    // Counted against all sixteen colours, so the ranking does not depend on `allowed`.
    std::array<int, 16> used{};
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (!background[i]) ++used[std::size_t(nearest_colour(labs[i]))];
    ColourSet allowed = kAllColours;
    const int keep = std::clamp(options.colours, 1, 16);
    if (keep < 16) {
        std::array<int, 16> order{};
        for (int i = 0; i < 16; ++i) order[std::size_t(i)] = i;
        // A stable sort keeps lower codes first among equal counts. Unused colours are never kept,
        // and when every cell is cloth the set falls back to all sixteen. Example: with 2 kept and
        // counts black 50, white 50, red 10, black and white stay.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return used[std::size_t(a)] > used[std::size_t(b)]; });
        allowed = 0;
        for (int i = 0; i < keep; ++i)
            if (used[std::size_t(order[std::size_t(i)])] > 0)
                allowed |= ColourSet(1u << order[std::size_t(i)]);
        if (allowed == 0) allowed = kAllColours;
    }

    // Raster order. The error of the clamped colour goes 7/16 right, 3/16 down-left, 5/16 down and
    // 1/16 down-right. Shares that fall outside the grid or on cloth are dropped, and cloth cells
    // never pass any on.
    if (options.dither) {
        // Error diffusion in RGB, the choice of colour in CIELAB.
        std::vector<std::array<float, 3>> rgb(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            rgb[i] = {cells[i].r, cells[i].g, cells[i].b};
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const std::size_t i = std::size_t(r) * std::size_t(cols) + std::size_t(c);
                if (background[i]) continue;
                auto& v = rgb[i];
                // Spread error can push a component outside 0..255 before it is matched.
                for (float& x : v) x = std::clamp(x, 0.0f, 255.0f);
                const int k =
                    nearest_colour(to_lab(double(v[0]), double(v[1]), double(v[2])), allowed);
                codes[i] = std::uint8_t(k);
                const ThreadColour& t = kThreadColours[std::size_t(k)];
                const float err[3] = {v[0] - t.r, v[1] - t.g, v[2] - t.b};
                auto spread = [&](int dc, int dr, float share) {
                    const int cc = c + dc, rr = r + dr;
                    if (cc < 0 || cc >= cols || rr >= rows) return;
                    const std::size_t j = std::size_t(rr) * std::size_t(cols) + std::size_t(cc);
                    if (background[j]) return;
                    for (int n = 0; n < 3; ++n) rgb[j][std::size_t(n)] += err[n] * share;
                };
                spread(1, 0, 7 / 16.0f);
                spread(-1, 1, 3 / 16.0f);
                spread(0, 1, 5 / 16.0f);
                spread(1, 1, 1 / 16.0f);
            }
    } else {
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (!background[i]) codes[i] = std::uint8_t(nearest_colour(labs[i], allowed));
    }
    if (progress) progress(0.9);

    // Codes hold only 0..15 or kEmpty here, so `seen` is indexed in range.
    summary = {};
    std::array<bool, 16> seen{};
    for (std::uint8_t k : codes)
        if (k != kEmpty) {
            ++summary.stitches;
            seen[k] = true;
        }
    summary.colours = int(std::count(seen.begin(), seen.end(), true));
    summary.width = cols;
    summary.height = rows;
    // Fits the grid, because target_size clamped cols and rows.
    Grid grid = centred_grid(codes.data(), cols, rows);
    if (progress) progress(1.0);
    return grid;
}

}  // namespace pattern
