// The costs of the editor's heavy operations: a paint over the whole empty grid, a redraw
// of the view over a fully stitched grid, and one stitch.
#include <benchmark/benchmark.h>

#include <memory>

#include "design/getends/getends.h"
#include "design/paint.h"
#include "design/program.h"
#include "design/stitch.h"
#include "design/view.h"
#include "profiles/profile.h"
#include "screen/host/host_headless.h"
#include "screen/machine.h"

namespace {

// A started design program on a headless machine with no input.
struct Editor {
    Editor()
        : host(""),
          machine(host, options()),
          g(std::make_unique<design::Program>(machine, profiles::ega_profile())) {
        design::STARTUP(*g);
    }
    static screen::MachineOptions options() {
        screen::MachineOptions o;
        o.folder = NEEDLEPAD_SOURCE_DIR "/data";  // where the logo file is
        o.getenv = [](std::string_view name) {
            return name == "COMSPEC" ? std::string("/bin/sh") : std::string();
        };
        return o;
    }
    screen::HeadlessHost host;
    screen::Machine machine;
    std::unique_ptr<design::Program> g;
};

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
