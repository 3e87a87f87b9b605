// npimport's work on a 4000 x 3000 photograph, and the chart of a fully stitched grid, each
// beside a plain loop doing comparable work.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "design/print/print_chart.h"
#include "pattern/import.h"
#include "pattern/pat_layouts.h"
#include "pattern/picture.h"
#include "tests/support/jpeg_file.h"

namespace {

constexpr int kPhotoW = 4000, kPhotoH = 3000;

// A smooth photograph-like picture: gradients and rings, as a quality-90 JPEG.
const std::string& photo_jpeg() {
    static const std::string bytes = test_files::jpeg_file(
        kPhotoW, kPhotoH,
        [](int x, int y) {
            const int d = ((x - 2000) * (x - 2000) + (y - 1500) * (y - 1500)) / 4000;
            return std::uint32_t(x * 255 / kPhotoW) << 16 | std::uint32_t(y * 255 / kPhotoH) << 8 |
                   std::uint8_t(d);
        },
        90);
    return bytes;
}

// npimport's work: decode, scale to the grid, match colours, lay out the pattern file.
void BM_NpimportJpeg4000x3000(benchmark::State& state) {
    const std::string& jpeg = photo_jpeg();
    for (auto _ : state) {
        pattern::Picture picture;
        std::string error;
        if (!pattern::read_picture(jpeg, picture, error, pattern::kColumns, pattern::kRows))
            state.SkipWithError(error.c_str());
        pattern::ImportSummary summary;
        const pattern::Grid grid = pattern::picture_to_grid(picture, {}, summary);
        std::string text = pattern::pattern_file_text(grid, pattern::stitched_extents(grid));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_NpimportJpeg4000x3000)->Unit(benchmark::kMillisecond);

// The plain loop beside it: one pass over 4000 x 3000 RGB pixels, summing each into its cell
// of a 200 x 140 grid (what a decoder that had nothing else to do must at least touch).
void BM_PlainLoopSumPhotoIntoCells(benchmark::State& state) {
    std::vector<std::uint8_t> rgb(std::size_t(kPhotoW) * kPhotoH * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = std::uint8_t(i * 2654435761u >> 24);
    std::vector<std::uint32_t> sums(200 * 140 * 3);
    for (auto _ : state) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int y = 0; y < kPhotoH; ++y) {
            const std::uint8_t* row = &rgb[std::size_t(y) * kPhotoW * 3];
            std::uint32_t* cells = &sums[std::size_t(y * 140 / kPhotoH) * 200 * 3];
            for (int x = 0; x < kPhotoW; ++x) {
                std::uint32_t* cell = cells + (x / 20) * 3;
                cell[0] += row[3 * x];
                cell[1] += row[3 * x + 1];
                cell[2] += row[3 * x + 2];
            }
        }
        benchmark::DoNotOptimize(sums.data());
    }
}
BENCHMARK(BM_PlainLoopSumPhotoIntoCells)->Unit(benchmark::kMillisecond);

design::Grid full_grid() {
    design::Grid g;
    g.empty();
    for (int r = 1; r <= design::kRows; ++r)
        for (int c = 1; c <= design::kColumns; ++c)
            g.store(c, r, std::uint8_t((7 * c + 3 * r) % 16));
    return g;
}

// The large symbol chart of a fully stitched grid, as R makes it (without the file write).
void BM_FullGridChart(benchmark::State& state) {
    const design::Grid g = full_grid();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string bytes;
        if (!design::chart_pdf(g, "FULL", 'L', {}, "13 Dec 2026", bytes))
            state.SkipWithError("no chart");
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["KiB"] = double(size) / 1024;
}
BENCHMARK(BM_FullGridChart)->Unit(benchmark::kMillisecond);

// The plain loop beside it: the chart's drawing as text, every cell's symbol written as
// PDF path operators with its coordinates.
void BM_PlainLoopPrintCellPaths(benchmark::State& state) {
    const design::Grid g = full_grid();
    for (auto _ : state) {
        std::string out;
        char buf[96];
        for (int r = 1; r <= design::kRows; ++r)
            for (int c = 1; c <= design::kColumns; ++c) {
                const double x = c * 10.0, y = r * 10.0;
                const int n =
                    std::snprintf(buf, sizeof buf, "%.2f %.2f m %.2f %.2f l %.2f %.2f l h %d\n", x,
                                  y, x + 7, y, x + 7, y + 7, g.at(c, r));
                out.append(buf, std::size_t(n));
            }
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_PlainLoopPrintCellPaths)->Unit(benchmark::kMillisecond);

}  // namespace
