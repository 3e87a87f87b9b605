// What a printed chart holds and where it goes: the stitched extents, the stitch counts per
// colour, the split of a large design over overlapping pages, and the page geometry.
#pragma once

#include <array>
#include <vector>

#include "design/grid.h"
#include "pattern/grid.h"

namespace design {

// A4 portrait, in points; a landscape page swaps them.
constexpr double kPageWidth = 595.276;
constexpr double kPageHeight = 841.89;
// The smallest cell a working chart uses: 2.5 mm.
constexpr double kMinCell = 2.5 / 25.4 * 72;
constexpr double kLargeCell = 10;
// Cells that neighbouring chart pages share, so the stitcher can line them up.
constexpr int kTileOverlap = 3;
// Thread count of the cloth the finished size is given for.
constexpr int kClothCount = 14;

// The smallest box of pattern cells holding every stitched cell; all 0 when nothing is
// stitched. A cell is stitched when it holds any code but the empty code.
using ChartExtents = pattern::Extents;
ChartExtents chart_extents(const Grid& grid);

// Stitched cells per thread colour; codes without a thread colour are counted together.
struct StitchTally {
    std::array<int, 16> thread{};
    int unknown = 0;
    int total = 0;
};
StitchTally tally_stitches(const Grid& grid);
// Rows the legend lists: one a colour used, one for codes without a colour.
int legend_rows(const StitchTally& tally);
// The height in points of a legend of that many rows, with its totals.
double legend_height(int rows);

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
    double page_width = kPageWidth;  // portrait, or landscape when wider than high
    double page_height = kPageHeight;
    double cell = 0;            // side of a square cell
    double left = 0;            // left edge of a tile's first column
    double top = 0;             // top edge of a tile's first row
    int page_cols = 0;          // cells across one page
    int page_rows = 0;          // cells down one page
    int first_chart_page = 1;   // page number (from 1) of the first tile
    bool legend_below = false;  // the legend shares the chart's page, below it
    int pages = 1;              // pages of the whole chart
};
// The layout a print type uses for a width x height design ('L', 'C' or 'S') whose legend
// has `rows` rows. The working charts ('L', 'C') take the orientation and cell size (from
// 10 points down to 2.5 mm) that need the fewest pages, the larger cell and portrait first
// among equals; a design that fits one page with its legend gets one page. The overview ('S')
// is always one page.
ChartLayout chart_layout(char print_type, int width, int height, int rows);
// The same for a grid's design.
ChartLayout chart_layout(char print_type, const Grid& grid);

}  // namespace design
