/*
 * Works out the figures a printed chart is laid out from: the stitched box of the grid, the stitch
 * counts per thread code, the cut of that box into overlapping page tiles, the finished size on
 * cloth, and where cells sit on the page for each print type. It is plain arithmetic on the grid
 * and the page constants, with no drawing. The box's width and height feed plan_tiles, and
 * chart_layout's page_cols and page_rows set the tile size.
 */
#include "design/patfiles/print_plan.h"

#include <algorithm>

namespace design {

namespace {
constexpr double kMargin = 36;  // paper edge to anything printed
constexpr double kHeader = 34;  // title and page lines above a chart
constexpr double kGutter = 22;  // axis numbers and centre marks around a chart
constexpr double kLargeCell = 10;
constexpr double kLegendReserve = 330;  // room kept below a one-page overview for its legend
}  // namespace

// Rows are scanned top to bottom, so top is fixed by the first stitched cell met and bottom keeps
// moving to the last one; left and right take the least and greatest column. Columns count from 1,
// so left == 0 is left only for a grid with nothing stitched.
ChartExtents chart_extents(const Grid& grid) {
    ChartExtents e;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            if (grid.at(c, r) == kEmpty) continue;
            if (e.left == 0 || c < e.left) e.left = c;
            if (c > e.right) e.right = c;
            if (e.top == 0) e.top = r;
            e.bottom = r;
        }
    }
    return e;
}

StitchTally tally_stitches(const Grid& grid) {
    StitchTally t;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            const int code = grid.at(c, r);
            if (code == kEmpty) continue;
            // A code below 16 has its own thread slot; any higher code goes to unknown, and it
            // still counts in total.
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
    // Example: length 25, span 10 and overlap 3 give step 7 and starts 0, 7, 14, 21; 28 is not
    // taken because 28 + 3 is not below 25.
    std::vector<int> starts{0};
    if (length <= span) return starts;
    // The step is kept at 1 or more so the loop still advances when the overlap is not less than
    // the span.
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
    // The last tile in a row or column is cut short: with the starts above, the tile at 21 is
    // min(10, 25 - 21) = 4 cells wide.
    for (int row : rows)
        for (int col : cols)
            tiles.push_back(
                {col, row, std::min(page_cols, width - col), std::min(page_rows, height - row)});
    return tiles;
}

FinishedSize finished_size(int width, int height, int count) {
    FinishedSize f;
    f.width_in = double(width) / count;
    f.height_in = double(height) / count;
    f.width_cm = f.width_in * 2.54;
    f.height_cm = f.height_in * 2.54;
    return f;
}

ChartLayout chart_layout(char print_type, int width, int height) {
    ChartLayout l;
    l.left = kMargin + kGutter;
    l.top = kMargin + kHeader + kGutter;
    const double across = kPageWidth - 2 * l.left;
    // S fits the whole design on one page. Cells shrink from 10 points until both the width and
    // the height fit, so a design 100 cells wide gets 479.276 / 100, about 4.79 points.
    if (print_type == 'S') {
        const double down = kPageHeight - l.top - kGutter - kLegendReserve - kMargin;
        l.cell = kLargeCell;
        if (width > 0) l.cell = std::min(l.cell, across / width);
        if (height > 0) l.cell = std::min(l.cell, down / height);
        l.page_cols = kColumns;
        l.page_rows = kRows;
        l.first_chart_page = 1;
        l.legend_below = true;
        return l;
    }
    // Other types keep 10-point cells and split the design: 479.276 points across and 691.89 down
    // give 47 x 69 cells a page.
    const double down = kPageHeight - l.top - kGutter - kMargin;
    l.cell = kLargeCell;
    l.page_cols = int(across / l.cell);
    l.page_rows = int(down / l.cell);
    l.first_chart_page = 2;  // the first page holds the legend and the page map
    return l;
}

}  // namespace design
