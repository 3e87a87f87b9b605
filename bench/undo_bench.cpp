// Undo and redo of a paint over the whole empty grid (28,000 cells), per build, beside a plain
// loop doing the same work from a whole-grid copy (cells put back, counts kept, the EGA cloth
// marks and the design area drawn). The memory a step holds is reported as a counter.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/bench_editor.h"
#include "design/getends/getends.h"
#include "design/paint.h"
#include "design/program.h"
#include "design/stitch.h"
#include "design/undo.h"
#include "design/view.h"
#include "profiles/profile.h"
#include "screen/host/host_headless.h"
#include "screen/machine.h"

namespace {

// A started design program with one step on its history: a paint of the whole empty grid.
struct Painted : bench::Editor {
    explicit Painted(int kind) : bench::Editor(bench::kBuilds[std::size_t(kind)]) {
        g->colour = 4;
        design::begin_pass(*g, "B");
        design::PAINTFROM(*g, 100, 70);
        design::close_step(*g);
    }
};

void report_step(benchmark::State& state, const design::Program& g) {
    const design::UndoStep& step = g.undo.done.empty() ? g.undo.undone.back() : g.undo.done.back();
    state.counters["cells"] = double(step.changes.size());
    state.counters["step_bytes"] = double(design::step_bytes(step));
}

void BM_UndoFullGridPaint(benchmark::State& state) {
    Painted e(int(state.range(0)));
    report_step(state, *e.g);
    for (auto _ : state) {
        design::undo(*e.g);
        state.PauseTiming();
        design::redo(*e.g);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoFullGridPaint)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_RedoFullGridPaint(benchmark::State& state) {
    Painted e(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        design::undo(*e.g);
        state.ResumeTiming();
        design::redo(*e.g);
    }
    report_step(state, *e.g);
}
BENCHMARK(BM_RedoFullGridPaint)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The same work from two whole-grid copies: every cell put back through the counts, the EGA
// cloth mark of every cell drawn, the design area redrawn.
void BM_PlainRestoreFullGrid(benchmark::State& state) {
    Painted e(int(state.range(0)));
    design::Program& g = *e.g;
    const auto painted = g.grid.cells;
    design::undo(g);
    const auto empty = g.grid.cells;
    bool to_empty = true;
    for (auto _ : state) {
        const auto& want = to_empty ? empty : painted;
        if (g.p.keeps_cloth_page()) g.m.screen(g.p.design_mode, 1, 0);
        for (int r = 1; r <= design::kRows; ++r)
            for (int c = 1; c <= design::kColumns; ++c) {
                const int k = want[design::Grid::index(c, r)];
                design::TALLYCELL(g, c, r, k);
                g.grid.store(c, r, std::uint8_t(k));
                if (g.p.keeps_cloth_page()) design::draw_cloth_mark(g, c, r, k);
            }
        if (g.p.keeps_cloth_page()) g.m.screen(g.p.design_mode, 0);
        design::MOVEVIEW(g, g.origin_c, g.origin_r, g.cursor_c, g.cursor_r);
        to_empty = !to_empty;
    }
    state.counters["copy_bytes"] = double(sizeof(painted));
}
BENCHMARK(BM_PlainRestoreFullGrid)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A step of one stitch, the most common kind.
void BM_OneStitchStepMemory(benchmark::State& state) {
    Painted e(0);
    design::Program& g = *e.g;
    for (auto _ : state) {
        design::begin_pass(g, "M");
        design::PLACESTITCH(g, 5, 5, g.grid.at(5, 5) == 4 ? 3 : 4);
        design::close_step(g);
    }
    state.counters["step_bytes"] = double(design::step_bytes(g.undo.done.back()));
}
BENCHMARK(BM_OneStitchStepMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
