// The costs of the editor's heavy operations: a paint over the whole empty grid, a redraw
// of the view over a fully stitched grid, and one stitch. The first two stand beside a plain
// loop doing the same grid and pixel work (the _PlainLoop rows); compare their ratio.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/support/bench_editor.h"
#include "design/getends/getends.h"
#include "design/paint.h"
#include "design/program.h"
#include "design/stitch.h"
#include "design/view.h"
#include "profiles/profile.h"
#include "screen/host/host_headless.h"
#include "screen/machine.h"

namespace {

using bench::Editor;

void BM_PaintEmptyGrid(benchmark::State& state) {
    Editor e;
    e.g->colour = 4;
    for (auto _ : state) {
        state.PauseTiming();
        design::clear_grid(*e.g);
        state.ResumeTiming();
        design::PAINTFROM(*e.g, 100, 70);
    }
}
BENCHMARK(BM_PaintEmptyGrid)->Unit(benchmark::kMillisecond);

// The pixel and grid work of that paint as plain loops: every one of the 28,000 cells
// stored and counted, its box filled where it is in view, its cloth mark's six pixels set.
void BM_PaintEmptyGrid_PlainLoop(benchmark::State& state) {
    Editor e;
    design::Program& g = *e.g;
    bench::PlainStitcher plain{g};
    const std::uint8_t k = 4;
    for (auto _ : state) {
        state.PauseTiming();
        design::clear_grid(g);
        state.ResumeTiming();
        for (int c = 1; c <= design::kColumns; ++c)
            for (int r = 1; r <= design::kRows; ++r) plain.stitch(c, r, k);
        benchmark::DoNotOptimize(plain.view.data());
        benchmark::DoNotOptimize(plain.cloth.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintEmptyGrid_PlainLoop)->Unit(benchmark::kMillisecond);

void BM_MoveViewFullGrid(benchmark::State& state) {
    Editor e;
    for (int r = 1; r <= design::kRows; ++r)
        for (int c = 1; c <= design::kColumns; ++c) {
            design::TALLYCELL(*e.g, c, r, (c + r) % 16);
            e.g->grid.store(c, r, std::uint8_t((c + r) % 16));
        }
    int origin = 1;
    for (auto _ : state) {
        design::MOVEVIEW(*e.g, origin, origin, origin, origin);
        origin = origin % 90 + 1;
    }
}
BENCHMARK(BM_MoveViewFullGrid)->Unit(benchmark::kMicrosecond);

// The view's pixels as a plain loop over every pixel of the design area: grid line, cell
// colour, white cell centre or background.
void BM_MoveViewFullGrid_PlainLoop(benchmark::State& state) {
    Editor e;
    design::Program& g = *e.g;
    for (int r = 1; r <= design::kRows; ++r)
        for (int c = 1; c <= design::kColumns; ++c) g.grid.store(c, r, std::uint8_t((c + r) % 16));
    std::vector<std::uint8_t> page(640 * 350);
    const int px = g.p.pitch_x, py = g.p.pitch_y;
    const int right = 20 + g.p.view_columns * px, bottom = 20 + g.p.view_rows * py;
    int origin = 1;
    for (auto _ : state) {
        for (int y = 20, j = 0, dy = 0; y <= bottom; ++y) {
            std::uint8_t* row = &page[std::size_t(y * 640)];
            if (dy == 0) {
                for (int x = 20; x <= right; ++x) row[x] = 0;
            } else {
                const bool in_cell = dy - 1 <= g.p.cell_h;
                const bool centre_row = dy >= 2 && dy <= g.p.cell_h;
                for (int i = 0; i < g.p.view_columns; ++i) {
                    std::uint8_t* cell = row + 20 + i * px;
                    cell[0] = 0;
                    const std::uint8_t k = in_cell ? g.grid.at(origin + i, origin + j) : 20;
                    for (int dx = 1; dx < px; ++dx) {
                        std::uint8_t v = 15;
                        if (k != 20 && dx - 1 <= g.p.cell_w)
                            v = k == 15 && centre_row && dx >= 3 && dx <= g.p.cell_w - 1 ? 0 : k;
                        cell[dx] = v;
                    }
                }
                row[right] = 0;
            }
            if (++dy == py) dy = 0, ++j;
        }
        origin = origin % 90 + 1;
        benchmark::DoNotOptimize(page.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MoveViewFullGrid_PlainLoop)->Unit(benchmark::kMicrosecond);

void BM_PlaceStitch(benchmark::State& state) {
    Editor e;
    int i = 0;
    for (auto _ : state) {
        design::PLACESTITCH(*e.g, 1 + i % 50, 1 + i % 46, i % 16);
        ++i;
    }
}
BENCHMARK(BM_PlaceStitch)->Unit(benchmark::kNanosecond);

}  // namespace
