// Loading a pattern that stitches every cell of the 200 x 140 grid, in each of the two file
// layouts, through the real reader and PLACESTITCH on a headless machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "design/getends/getends.h"
#include "design/patfiles/loadpat.h"
#include "design/patfiles/pattern_reader.h"
#include "design/patfiles/pattern_writer.h"
#include "profiles/profile.h"
#include "screen/host/host_headless.h"
#include "screen/machine.h"

namespace {

// A design program in graphics mode on a headless machine whose folder holds FULL.PAT (the
// full-grid layout) and RUNS.PAT (the run-length layout) of one fully stitched design.
struct LoadBench {
    LoadBench()
        : folder(make_folder()),
          host(""),
          machine(host, options(folder)),
          g(machine, profiles::ega_profile()) {
        machine.screen(g.p.design_mode, 0);
        g.arm_flag_trap();
        for (int r = 1; r <= design::kRows; ++r)
            for (int c = 1; c <= design::kColumns; ++c) {
                const int k = (7 * c + 3 * r) % 16;
                design::TALLYCELL(g, c, r, k);
                g.grid.store(c, r, std::uint8_t(k));
            }
        write(folder / "FULL.PAT", design::full_grid_text(g.grid));
        write(folder / "RUNS.PAT", design::run_length_text(g.grid, design::FINDENDS(g)));
        design::clear_grid(g);
    }
    ~LoadBench() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    static std::filesystem::path make_folder() {
        std::random_device rd;
        for (;;) {
            auto p = std::filesystem::temp_directory_path() /
                     ("needlepad-bench-" + std::to_string(rd()));
            if (std::filesystem::create_directory(p)) return p;
        }
    }
    static screen::MachineOptions options(const std::filesystem::path& folder) {
        screen::MachineOptions o;
        o.folder = folder.string();
        o.getenv = [](std::string_view) { return std::string(); };
        return o;
    }
    static void write(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    void run(benchmark::State& state, const char* name) {
        for (auto _ : state) {
            state.PauseTiming();
            design::clear_grid(g);
            state.ResumeTiming();
            design::LOADPAT(g, name);
        }
        if (g.error_flag != 0 || g.column_count[1] != design::kRows)
            state.SkipWithError("the pattern did not load");
    }

    std::filesystem::path folder;
    screen::HeadlessHost host;
    screen::Machine machine;
    design::Program g;
};

void BM_LoadFullGridLayout(benchmark::State& state) {
    LoadBench b;
    b.run(state, "FULL");
}
BENCHMARK(BM_LoadFullGridLayout)->Unit(benchmark::kMillisecond);

void BM_LoadRunLengthLayout(benchmark::State& state) {
    LoadBench b;
    b.run(state, "RUNS");
}
BENCHMARK(BM_LoadRunLengthLayout)->Unit(benchmark::kMillisecond);

}  // namespace
