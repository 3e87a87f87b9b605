// npimport's work on a 4000 x 3000 photograph, and the chart of a fully stitched grid, each
// beside a plain loop doing comparable work.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "design/print/print_chart.h"
#include "pattern/import.h"
#include "pattern/pat_layouts.h"
#include "pattern/picture.h"

namespace {

constexpr int kPhotoW = 4000, kPhotoH = 3000;

// A smooth photograph-like picture: gradients and rings, as a quality-90 JPEG.
const std::string& photo_jpeg() {
    static const std::string bytes = [] {
        jpeg_compress_struct info;
        jpeg_error_mgr err;
        info.err = jpeg_std_error(&err);
        jpeg_create_compress(&info);
        unsigned char* buffer = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = kPhotoW;
        info.image_height = kPhotoH;
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, 90, TRUE);
        jpeg_start_compress(&info, TRUE);
        std::vector<unsigned char> row(kPhotoW * 3);
        for (int y = 0; y < kPhotoH; ++y) {
            for (int x = 0; x < kPhotoW; ++x) {
                const int d = ((x - 2000) * (x - 2000) + (y - 1500) * (y - 1500)) / 4000;
                row[std::size_t(3 * x)] = std::uint8_t(x * 255 / kPhotoW);
                row[std::size_t(3 * x + 1)] = std::uint8_t(y * 255 / kPhotoH);
                row[std::size_t(3 * x + 2)] = std::uint8_t(d);
            }
            JSAMPROW rows[1] = {row.data()};
            jpeg_write_scanlines(&info, rows, 1);
        }
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        std::string out(reinterpret_cast<char*>(buffer), size);
        std::free(buffer);
        return out;
    }();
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
