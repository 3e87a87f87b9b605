// Costs of the screen primitives the program leans on, each beside a baseline: a plain
// byte-per-pixel loop written for the same job. Ours should be at least as fast.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "screen/draw_macro.h"
#include "screen/page.h"
#include "screen/primitives.h"

namespace {

constexpr int kW = 640;
constexpr int kH = 350;

constexpr const char* kFrame = " C6 R639 D314 L639 U314 BF18 R601 D281 L601 U281 BL3 P 6,6";
constexpr const char* kBevels = "BM0,12 C0 BF18 NH18 R601 NE18 D281 NF18 L601 NG18 U281";

// --- A full-screen filled box -------------------------------------------------------------

void BM_FillBoxFullScreen(benchmark::State& state) {
    screen::Page page(kW, kH, 15);
    int colour = 0;
    for (auto _ : state) {
        screen::fill_box(page, 0, 0, kW - 1, kH - 1, colour++ & 15);
        benchmark::DoNotOptimize(page.px.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(BM_FillBoxFullScreen);

void BM_FillBoxFullScreen_Baseline(benchmark::State& state) {
    screen::Page page(kW, kH, 15);
    int colour = 0;
    for (auto _ : state) {
        const auto c = std::uint8_t(colour++ & 15);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) page.px[std::size_t(y) * kW + x] = c;
        benchmark::DoNotOptimize(page.px.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(BM_FillBoxFullScreen_Baseline);

// --- Paint fill of the cloth inside its frame ---------------------------------------------

screen::Page framed_cloth_page() {
    screen::Page page(kW, kH, 15);
    screen::Pen pen;
    screen::draw_macro(page, pen, "BM0,12");
    screen::draw_macro(page, pen, kFrame);
    return page;
}

// Both versions restore the framed page with one copy inside the timed loop, so each
// iteration fills the same picture; the copy costs the same on both sides.
void BM_PaintClothFrame(benchmark::State& state) {
    const screen::Page frame = framed_cloth_page();
    screen::Page page = frame;
    for (auto _ : state) {
        page.px = frame.px;
        screen::paint(page, 100, 100, 16, 6);
        benchmark::DoNotOptimize(page.px.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 600 * 280);
}
BENCHMARK(BM_PaintClothFrame);

// Baseline: breadth-first search over 4-neighbours with a visited mask.
void bfs_fill(screen::Page& page, int x0, int y0, std::uint8_t colour, std::uint8_t border) {
    std::vector<std::uint8_t> seen(page.px.size(), 0);
    std::deque<int> queue;
    const int w = page.width, h = page.height;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const int i = y * w + x;
        if (seen[std::size_t(i)] || page.px[std::size_t(i)] == border) return;
        seen[std::size_t(i)] = 1;
        queue.push_back(i);
    };
    visit(x0, y0);
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        page.px[std::size_t(i)] = colour;
        const int x = i % w, y = i / w;
        visit(x + 1, y);
        visit(x - 1, y);
        visit(x, y + 1);
        visit(x, y - 1);
    }
}

void BM_PaintClothFrame_Baseline(benchmark::State& state) {
    const screen::Page frame = framed_cloth_page();
    screen::Page page = frame, ours = frame;
    bfs_fill(page, 100, 100, 15, 6);
    screen::paint(ours, 100, 100, 16, 6);
    if (page.px != ours.px) state.SkipWithError("the two fills differ");
    for (auto _ : state) {
        page.px = frame.px;
        bfs_fill(page, 100, 100, 15, 6);
        benchmark::DoNotOptimize(page.px.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 600 * 280);
}
BENCHMARK(BM_PaintClothFrame_Baseline);

// --- The three cloth-frame strings on a cleared page ---------------------------------------

void frame_by_strings(screen::Page& page) {
    std::fill(page.px.begin(), page.px.end(), std::uint8_t{0});
    screen::Pen pen;
    screen::draw_macro(page, pen, "BM0,12");
    screen::draw_macro(page, pen, kFrame);
    screen::draw_macro(page, pen, kBevels);
}

// Baseline: the same picture with plain loops that know the geometry.
void frame_by_loops(screen::Page& page) {
    std::uint8_t* px = page.px.data();
    for (int i = 0; i < kW * kH; ++i) px[i] = 0;
    auto at = [&](int x, int y) -> std::uint8_t& { return px[y * kW + x]; };
    // Brown from the outer rectangle (0,12)-(639,326) to the inner one (18,30)-(619,311),
    // both outlines included.
    for (int y = 12; y <= 326; ++y)
        for (int x = 0; x <= 639; ++x)
            if (y <= 30 || y >= 311 || x <= 18 || x >= 619) at(x, y) = 6;
    // Black inner edge.
    for (int x = 18; x <= 619; ++x) at(x, 30) = 0, at(x, 311) = 0;
    for (int y = 30; y <= 311; ++y) at(18, y) = 0, at(619, y) = 0;
    // The four bevels, 18 pixels out from the inner corners.
    for (int k = 0; k <= 18; ++k) {
        at(18 - k, 30 - k) = 0;
        at(619 + k, 30 - k) = 0;
        at(619 + k, 311 + k) = 0;
        at(18 - k, 311 + k) = 0;
    }
}

template <void (*Draw)(screen::Page&)>
void BM_Frame(benchmark::State& state) {
    screen::Page page(kW, kH, 15), other(kW, kH, 15);
    frame_by_strings(page);
    frame_by_loops(other);
    if (page.px != other.px) state.SkipWithError("the two ways draw different pictures");
    for (auto _ : state) {
        Draw(page);
        benchmark::DoNotOptimize(page.px.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK_TEMPLATE(BM_Frame, frame_by_strings)->Name("BM_ClothFrameStrings");
BENCHMARK_TEMPLATE(BM_Frame, frame_by_loops)->Name("BM_ClothFrameStrings_Baseline");

}  // namespace
