// Drawing the parts of a printed chart on a canvas: a page's share of the grid with its
// symbols, rulings, axis numbers and centre marks, the legend and the page map. Coordinates
// are points from the page's top-left corner.
#pragma once

#include <string>
#include <vector>

#include "design/grid.h"
#include "design/print/print_canvas.h"
#include "design/print/print_plan.h"
#include "pattern/threads.h"

namespace design::print {

// How a stitched cell is shown.
enum class CellStyle {
    Symbol,        // black symbol on white
    ColourSymbol,  // symbol on a cell tinted with the thread colour
};

// A tile of the design at the layout's position: cells, a thin line between cells, a bold
// line after every tenth column and row of the cloth, the numbers of those columns and rows
// (as the screen's status line counts them) along the top and left, and marks on the four
// edges at the design's centre column and row. Each ink's symbols are one path.
void draw_tile(Canvas& canvas, CellStyle style, const Grid& grid, const ChartExtents& ext,
               const ChartTile& tile, const ChartLayout& layout);

// The legend from y down: one row a colour used (symbol, swatch, name, the user's thread when
// named, count, thread needed), then the total, the design size and the finished size on
// cloth, or a note when nothing is stitched. Returns the y below it.
double draw_legend(Canvas& canvas, CellStyle style, double x, double y, const StitchTally& tally,
                   const ChartExtents& ext, const pattern::ThreadList& threads);

// Two strands of thread for `stitches` full crosses on 14-count cloth, in metres, and the
// skeins of 8 m of six strands that gives.
double thread_metres(int stitches);
int skeins(int stitches);

// The page map in the box (x, y, w, h): the design's outline, the strips that neighbouring
// pages share (shaded and labelled) and each tile's outline with its page number, tile i on
// page first_page + i. Returns the y below it.
double draw_page_map(Canvas& canvas, double x, double y, double w, double h,
                     const ChartExtents& ext, const std::vector<ChartTile>& tiles, int first_page);

}  // namespace design::print
