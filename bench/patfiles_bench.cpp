// Loading a pattern that stitches every cell of the 200 x 140 grid, in each of the two file
// layouts, through the real reader and PLACESTITCH on a headless machine; beside each, a
// plain loop reading the same file whole and doing the same grid and pixel work.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "bench/support/bench_editor.h"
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

// The plain loop: the file read whole, each cell's code decoded, stored and counted, its box
// filled where it is in view and its cloth mark's six pixels set.
struct PlainLoad {
    bench::PlainStitcher plain;

    void stitch(int c, int r, int code) {
        plain.stitch(c, r, std::uint8_t(code == design::kZeroCode ? 0 : code));
    }
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void full(const std::filesystem::path& path) {
        const std::string text = read(path);
        std::size_t i = 0;
        for (int c = 1; c <= design::kColumns; ++c) {
            ++i;  // the opening quote
            for (int r = 1; r <= design::kRows; ++r) stitch(c, r, text[i++]);
            i += 3;  // the closing quote and the line end
        }
    }
    void runs(const std::filesystem::path& path) {
        const std::string text = read(path);
        int e[4];
        std::size_t i = 0;
        for (int& v : e) {
            v = 0;
            while (text[i] >= '0' && text[i] <= '9') v = v * 10 + (text[i++] - '0');
            ++i;  // the comma, or the CR of the line end
        }
        ++i;  // the LF
        for (int r = e[2]; r <= e[3]; ++r) {
            ++i;
            int c = e[0];
            while (text[i] != '"') {
                const int n = text[i] - design::kRunOffset, k = text[i + 1] - design::kRunOffset;
                for (int j = 0; j < n; ++j) stitch(c++, r, k);
                i += 2;
            }
            i += 3;
        }
    }
};

// The plain loop of one layout: `load` reads the file into the grid, drawing as it goes.
template <typename Load>
void plain_load(benchmark::State& state, const char* file, Load load) {
    LoadBench b;
    PlainLoad plain{{b.g}};
    for (auto _ : state) {
        state.PauseTiming();
        design::clear_grid(b.g);
        state.ResumeTiming();
        load(plain, b.folder / file);
        benchmark::DoNotOptimize(plain.plain.view.data());
        benchmark::DoNotOptimize(plain.plain.cloth.data());
    }
    if (b.g.column_count[1] != design::kRows) state.SkipWithError("the plain loop missed cells");
}

void BM_LoadFullGridLayout_PlainLoop(benchmark::State& state) {
    plain_load(state, "FULL.PAT", [](PlainLoad& p, const auto& path) { p.full(path); });
}
BENCHMARK(BM_LoadFullGridLayout_PlainLoop)->Unit(benchmark::kMillisecond);

void BM_LoadRunLengthLayout_PlainLoop(benchmark::State& state) {
    plain_load(state, "RUNS.PAT", [](PlainLoad& p, const auto& path) { p.runs(path); });
}
BENCHMARK(BM_LoadRunLengthLayout_PlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
