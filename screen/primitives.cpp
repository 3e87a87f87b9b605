// Drawing primitives on a page of palette indices.
#include "screen/primitives.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace screen {

namespace {

// A solid run of pixels on one row, clipped to the page.
void hline(Page& page, int xa, int xb, int y, std::uint8_t c) {
    if (y < 0 || y >= page.height) return;
    if (xa > xb) std::swap(xa, xb);
    xa = std::max(xa, 0);
    xb = std::min(xb, page.width - 1);
    if (xa > xb) return;
    std::memset(&page.ref(xa, y), c, std::size_t(xb - xa + 1));
}

// A solid column of pixels, clipped to the page: one byte a row, a row's width apart.
void vline(Page& page, int x, int ya, int yb, std::uint8_t c) {
    if (x < 0 || x >= page.width) return;
    if (ya > yb) std::swap(ya, yb);
    ya = std::max(ya, 0);
    yb = std::min(yb, page.height - 1);
    if (ya > yb) return;
    const std::size_t w = std::size_t(page.width);
    std::uint8_t* p = &page.ref(x, ya);
    for (int n = yb - ya; n >= 0; --n, p += w) *p = c;
}

// Bresenham line. `bit` counts plotted positions (also those off the page) so that a
// style pattern can run on from one line into the next.
void styled_line(Page& page, int x1, int y1, int x2, int y2, std::uint8_t c, std::uint16_t style,
                 int& bit) {
    if (style == kSolid && y1 == y2) {
        hline(page, x1, x2, y1, c);
        bit += std::abs(x2 - x1) + 1;
        return;
    }
    if (style == kSolid && x1 == x2) {
        vline(page, x1, y1, y2, c);
        bit += std::abs(y2 - y1) + 1;
        return;
    }
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1;
    int y = y1;
    for (;;) {
        if (((style >> (15 - (bit & 15))) & 1) != 0 && page.inside(x, y)) page.ref(x, y) = c;
        ++bit;
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

}  // namespace

void pset(Page& page, int x, int y, int colour) {
    if (page.inside(x, y)) page.ref(x, y) = page.clamp(colour);
}

void row_span(Page& page, int xa, int xb, int y, int colour) {
    hline(page, xa, xb, y, page.clamp(colour));
}

void line(Page& page, int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
    int bit = 0;
    styled_line(page, x1, y1, x2, y2, page.clamp(colour), style, bit);
}

// The outline runs clockwise from the top-left corner: top edge, right, bottom, left. Each
// corner belongs to the edge that reaches it first, so every outline pixel takes exactly one
// style bit and a dash pattern runs on unbroken round the corners.
void box(Page& page, int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    const std::uint8_t c = page.clamp(colour);
    int bit = 0;
    if (l == r || t == b) {  // a flat box is a single line
        styled_line(page, l, t, r, b, c, style, bit);
        return;
    }
    styled_line(page, l, t, r, t, c, style, bit);
    styled_line(page, r, t + 1, r, b, c, style, bit);
    styled_line(page, r - 1, b, l, b, c, style, bit);
    if (b - 1 >= t + 1) styled_line(page, l, b - 1, l, t + 1, c, style, bit);
}

void fill_box(Page& page, int x1, int y1, int x2, int y2, int colour) {
    const std::uint8_t c = page.clamp(colour);
    const int t = std::max(std::min(y1, y2), 0);
    const int b = std::min(std::max(y1, y2), page.height - 1);
    if (t > b) return;
    if (std::min(x1, x2) <= 0 && std::max(x1, x2) >= page.width - 1) {
        // Whole rows are one run of memory.
        std::memset(&page.ref(0, t), c, std::size_t(b - t + 1) * page.width);
        return;
    }
    // Clipped once, then one run a row.
    const int l = std::max(std::min(x1, x2), 0);
    const int r = std::min(std::max(x1, x2), page.width - 1);
    if (l > r) return;
    const std::size_t n = std::size_t(r - l + 1);
    for (int y = t; y <= b; ++y) std::memset(&page.ref(l, y), c, n);
}

namespace {

// First index in [i, end) whose mask byte differs from `value` (0 or 1), or `end`. Reads
// eight mask bytes at a time where it can.
std::size_t skip_run(const std::uint8_t* mask, std::size_t i, std::size_t end, std::uint8_t value) {
    if constexpr (std::endian::native == std::endian::little) {
        const std::uint64_t same = value ? 0x0101010101010101ULL : 0;
        while (i + 8 <= end) {
            std::uint64_t word;
            std::memcpy(&word, mask + i, 8);
            if (const std::uint64_t diff = word ^ same; diff != 0)
                return i + std::size_t(std::countr_zero(diff) / 8);
            i += 8;
        }
    }
    while (i < end && mask[i] == value) ++i;
    return i;
}

}  // namespace

// Scanline fill with an explicit stack of seeds. The mask starts as "is border" and gains
// every pixel taken, so pixels already of the fill colour are recoloured too and no pixel is
// taken twice.
void paint(Page& page, int x, int y, int colour, int border) {
    if (!page.inside(x, y)) return;
    const std::uint8_t c = page.clamp(colour);
    const std::uint8_t stop = page.clamp(border);
    const std::size_t w = std::size_t(page.width);
    const int h = page.height;
    std::uint8_t* const px = page.px.data();
    if (px[std::size_t(y) * w + std::size_t(x)] == stop) return;

    const std::size_t n = page.px.size();
    // The mask's memory is kept from one fill to the next: a fresh page-sized block each time
    // would be mapped, faulted in and unmapped again on every fill.
    thread_local std::vector<std::uint8_t> mask_store;
    if (mask_store.size() < n) mask_store.resize(n);
    std::uint8_t* const mask = mask_store.data();
    for (std::size_t i = 0; i < n; ++i) mask[i] = px[i] == stop ? 1 : 0;

    struct Seed {
        std::size_t x;
        int y;
    };
    std::vector<Seed> stack;
    stack.reserve(256);
    stack.push_back({std::size_t(x), y});

    // Pushes one seed for every run of open pixels of row `ny` within [l, r].
    auto scan_row = [&stack, mask, w](int ny, std::size_t l, std::size_t r) {
        const std::uint8_t* row = mask + std::size_t(ny) * w;
        std::size_t sx = l;
        while (sx <= r) {
            sx = skip_run(row, sx, r + 1, 1);
            if (sx > r) break;
            stack.push_back({sx, ny});
            sx = skip_run(row, sx, r + 1, 0);
        }
    };

    while (!stack.empty()) {
        const Seed s = stack.back();
        stack.pop_back();
        const std::size_t row = std::size_t(s.y) * w;
        if (mask[row + s.x] != 0) continue;
        std::size_t l = s.x;
        while (l > 0 && mask[row + l - 1] == 0) --l;
        const std::size_t r = skip_run(mask + row, s.x, w, 0) - 1;
        std::memset(mask + row + l, 1, r - l + 1);
        std::memset(px + row + l, c, r - l + 1);
        if (s.y > 0) scan_row(s.y - 1, l, r);
        if (s.y < h - 1) scan_row(s.y + 1, l, r);
    }
}

// Midpoint ellipse, in integers scaled by 4 so the half-pixel offsets stay exact.
void ellipse(Page& page, int cx, int cy, int r, double aspect, int colour) {
    if (r < 0) return;
    const std::uint8_t c = page.clamp(colour);
    const long long rx = r;
    const long long ry = std::llround(std::abs(double(r) * aspect));
    auto plot4 = [&](long long x, long long y) {
        const int xs[2] = {int(cx + x), int(cx - x)};
        const int ys[2] = {int(cy + y), int(cy - y)};
        for (int yy : ys)
            for (int xx : xs)
                if (page.inside(xx, yy)) page.ref(xx, yy) = c;
    };
    if (rx == 0 || ry == 0) {  // a flat ellipse is a line through the centre
        int bit = 0;
        styled_line(page, int(cx - rx), int(cy - ry), int(cx + rx), int(cy + ry), c, kSolid, bit);
        return;
    }
    const long long rx2 = rx * rx, ry2 = ry * ry;
    long long x = 0, y = ry;
    // Region 1: the slope is shallower than -1; step x, sometimes y.
    long long d = 4 * ry2 - 4 * rx2 * ry + rx2;  // 4 * (ry2 - rx2*ry + rx2/4)
    while (ry2 * x < rx2 * y) {
        plot4(x, y);
        ++x;
        if (d < 0) {
            d += 4 * (2 * ry2 * x + ry2);
        } else {
            --y;
            d += 4 * (2 * ry2 * x - 2 * rx2 * y + ry2);
        }
    }
    // Region 2: steeper; step y, sometimes x. d = 4 * (ry2 (x+1/2)^2 + rx2 (y-1)^2 - rx2 ry2).
    d = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
    while (y >= 0) {
        plot4(x, y);
        --y;
        if (d > 0) {
            d += 4 * (rx2 - 2 * rx2 * y);
        } else {
            ++x;
            d += 4 * (2 * ry2 * x - 2 * rx2 * y + rx2);
        }
    }
}

Block save_block(const Page& page, int x1, int y1, int x2, int y2) {
    const int l = std::min(x1, x2), t = std::min(y1, y2);
    Block block;
    block.width = std::abs(x2 - x1) + 1;
    block.height = std::abs(y2 - y1) + 1;
    block.px.assign(std::size_t(block.width) * block.height, 0);
    for (int by = 0; by < block.height; ++by) {
        const int y = t + by;
        if (y < 0 || y >= page.height) continue;
        const int xa = std::max(l, 0), xb = std::min(l + block.width - 1, page.width - 1);
        if (xa > xb) continue;
        std::memcpy(&block.px[std::size_t(by) * block.width + (xa - l)],
                    &page.px[std::size_t(y) * page.width + xa], std::size_t(xb - xa + 1));
    }
    return block;
}

void restore_block(Page& page, const Block& block, int x, int y) {
    const int xa = std::max(x, 0), xb = std::min(x + block.width - 1, page.width - 1);
    if (xa > xb) return;
    for (int by = 0; by < block.height; ++by) {
        const int py = y + by;
        if (py < 0 || py >= page.height) continue;
        std::memcpy(&page.ref(xa, py), &block.px[std::size_t(by) * block.width + (xa - x)],
                    std::size_t(xb - xa + 1));
    }
}

}  // namespace screen
