// What a printed chart holds and where it goes: the stitched extents, the stitch counts per
// colour, the split of a large design over overlapping pages, and the page geometry.
#pragma once

#include <array>
#include <vector>

#include "design/grid.h"

namespace design {

// A4 portrait, in points.
constexpr double kPageWidth = 595.276;
constexpr double kPageHeight = 841.89;
// Cells that neighbouring chart pages share, so the stitcher can line them up.
constexpr int kTileOverlap = 3;
// Thread count of the cloth the finished size is given for.
constexpr int kClothCount = 14;

// The smallest box of pattern cells holding every stitched cell; all 0 when nothing is
// stitched. A cell is stitched when it holds any code but the empty code.
struct ChartExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool empty() const { return left == 0; }
    int width() const { return empty() ? 0 : right - left + 1; }
    int height() const { return empty() ? 0 : bottom - top + 1; }
};
ChartExtents chart_extents(const Grid& grid);

// Stitched cells per thread colour; codes without a thread colour are counted together.
struct StitchTally {
    std::array<int, 16> thread{};
    int unknown = 0;
    int total = 0;
};
StitchTally tally_stitches(const Grid& grid);

// One chart page's share of the design: cells [col, col + cols) x [row, row + rows),
// counted from 0 at the design's top-left stitched corner.
struct ChartTile {
    int col = 0, row = 0, cols = 0, rows = 0;
};
// Splits a width x height design into tiles of at most page_cols x page_rows cells, in
// reading order (across, then down); neighbouring tiles share `overlap` cells.
std::vector<ChartTile> plan_tiles(int width, int height, int page_cols, int page_rows, int overlap);

// The stitched size of width x height cells on cloth of `count` stitches an inch.
struct FinishedSize {
    double width_in = 0, height_in = 0, width_cm = 0, height_cm = 0;
};
FinishedSize finished_size(int width, int height, int count = kClothCount);

// Where the cells of a chart page lie, in points from the page's top-left corner.
struct ChartLayout {
    double cell = 0;            // side of a square cell
    double left = 0;            // left edge of a tile's first column
    double top = 0;             // top edge of a tile's first row
    int page_cols = 0;          // cells across one page
    int page_rows = 0;          // cells down one page
    int first_chart_page = 1;   // page number (from 1) of the first tile
    bool legend_below = false;  // the legend shares the chart's page, below it
};
// The layout a print type uses for a width x height design ('L', 'C' or 'S').
ChartLayout chart_layout(char print_type, int width, int height);

}  // namespace design
