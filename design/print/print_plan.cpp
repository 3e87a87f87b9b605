/*
 * Measures a grid's design for printing and lays it out on A4 pages. Stitched cells are counted
 * per thread code to size the legend, and the stitched extents give the design's width and height.
 * chart_layout tries cell sizes and orientations, and calls plan_tiles to count pages when the
 * chart and its legend do not fit on one page. finished_size turns a cell count into inches and
 * centimetres for a given cloth count.
 */
#include "design/print/print_plan.h"

#include <algorithm>

namespace design {

namespace {
constexpr double kMargin = 36;     // paper edge to anything printed
constexpr double kHeader = 34;     // title and page lines above a chart
constexpr double kGutter = 22;     // axis numbers and centre marks around a chart
constexpr double kLegendGap = 30;  // between a chart and the legend below it
}  // namespace

ChartExtents chart_extents(const Grid& grid) {
    return pattern::stitched_extents(grid);
}

StitchTally tally_stitches(const Grid& grid) {
    StitchTally t;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            const int code = grid.at(c, r);
            if (code == kEmpty) continue;
            // Codes at or past the sixteen thread slots go to unknown, so they share one legend
            // row but still count toward total.
            if (code < int(t.thread.size()))
                ++t.thread[std::size_t(code)];
            else
                ++t.unknown;
            ++t.total;
        }
    }
    return t;
}

namespace {
// Start cells of the spans that cover `length` cells with spans of `span`, sharing `overlap`.
std::vector<int> span_starts(int length, int span, int overlap) {
    std::vector<int> starts{0};
    if (length <= span) return starts;
    // Each span starts overlap cells before the previous one ends, and an overlap at least as wide
    // as the span still moves on one cell. For example, length 40, span 20 and overlap 3 give step
    // 17 and starts 0, 17 and 34.
    const int step = std::max(1, span - overlap);
    for (int s = step; s + overlap < length; s += step) starts.push_back(s);
    return starts;
}
}  // namespace

std::vector<ChartTile> plan_tiles(int width, int height, int page_cols, int page_rows,
                                  int overlap) {
    std::vector<ChartTile> tiles;
    if (width <= 0 || height <= 0 || page_cols <= 0 || page_rows <= 0) return tiles;
    const auto cols = span_starts(width, page_cols, overlap);
    const auto rows = span_starts(height, page_rows, overlap);
    for (int row : rows)
        for (int col : cols)
            tiles.push_back(
                {col, row, std::min(page_cols, width - col), std::min(page_rows, height - row)});
    return tiles;
}

FinishedSize finished_size(int width, int height, int count) {
    FinishedSize f;
    // At 14 stitches an inch, 140 cells give 10 inches, which is 25.4 cm.
    f.width_in = double(width) / count;
    f.height_in = double(height) / count;
    f.width_cm = f.width_in * 2.54;
    f.height_cm = f.height_in * 2.54;
    return f;
}

int legend_rows(const StitchTally& tally) {
    int rows = tally.unknown > 0 ? 1 : 0;
    for (int n : tally.thread) rows += n > 0 ? 1 : 0;
    return rows;
}

double legend_height(int rows) {
    return 22 + 16.0 * rows + 14 + 15 * 4;
}

namespace {

// The page and where its cells start, portrait or landscape.
ChartLayout page_frame(bool landscape) {
    ChartLayout l;
    if (landscape) std::swap(l.page_width, l.page_height);
    l.left = kMargin + kGutter;
    l.top = kMargin + kHeader + kGutter;
    return l;
}
double across(const ChartLayout& l) {
    return l.page_width - 2 * l.left;
}
double down(const ChartLayout& l) {
    return l.page_height - l.top - kGutter - kMargin;
}

}  // namespace

ChartLayout chart_layout(char print_type, int width, int height, int rows) {
    const double legend = legend_height(rows) + kLegendGap;
    if (print_type == 'S') {
        // One page: the larger cell of the two orientations.
        ChartLayout best;
        for (bool landscape : {false, true}) {
            ChartLayout l = page_frame(landscape);
            l.cell = kLargeCell;
            if (width > 0) l.cell = std::min(l.cell, across(l) / width);
            // The legend's height comes off the page height before it is shared among the rows,
            // because the legend sits below the chart on the same page.
            if (height > 0) l.cell = std::min(l.cell, (down(l) - legend) / height);
            l.page_cols = kColumns;
            l.page_rows = kRows;
            l.first_chart_page = 1;
            l.legend_below = true;
            l.pages = 1;
            // Landscape replaces portrait only when its cell is larger by more than rounding, so
            // ties stay portrait.
            if (!landscape || l.cell > best.cell + 1e-9) best = l;
        }
        return best;
    }
    ChartLayout best;
    best.pages = 0;
    for (double cell : {kLargeCell, 9.0, 8.0, kMinCell}) {
        for (bool landscape : {false, true}) {
            ChartLayout l = page_frame(landscape);
            l.cell = cell;
            l.page_cols = int(across(l) / cell);
            l.page_rows = int(down(l) / cell);
            if (width * cell <= across(l) && height * cell + legend <= down(l)) {
                // The whole chart with its legend below it.
                l.first_chart_page = 1;
                l.legend_below = true;
                l.pages = 1;
            } else {
                l.first_chart_page = 2;  // the first page holds the legend and the page map
                // The count is one legend page plus one page per tile, where page capacities are
                // rounded down to whole cells.
                l.pages =
                    1 +
                    int(plan_tiles(width, height, l.page_cols, l.page_rows, kTileOverlap).size());
            }
            // Only strictly fewer pages replace the best, so among equal counts the earlier
            // candidate wins: the larger cell, then portrait.
            if (best.pages == 0 || l.pages < best.pages) best = l;
        }
    }
    return best;
}

ChartLayout chart_layout(char print_type, const Grid& grid) {
    const ChartExtents e = chart_extents(grid);
    return chart_layout(print_type, e.width(), e.height(), legend_rows(tally_stitches(grid)));
}

}  // namespace design
