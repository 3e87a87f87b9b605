// Drawing the parts of a printed chart with cairo: cells with their stitch symbols, a page's
// share of the grid with its rulings, axis numbers and centre marks, the legend and the page
// map. Coordinates are points from the page's top-left corner.
#pragma once

#include <cairo.h>

#include <array>
#include <string>
#include <vector>

#include "design/grid.h"
#include "design/patfiles/print_plan.h"
#include "screen/draw_macro.h"

namespace design::print {

// How a stitched cell is shown.
enum class CellStyle {
    Symbol,        // black symbol on white
    ColourSymbol,  // symbol on a cell tinted with the thread colour
    ColourBlock,   // the thread colour alone; a white stitch gets a black centre
};

// The symbol figures of the thread colours as lines in the 9 x 5 symbol box.
using SymbolShapes = std::array<std::vector<screen::MacroSegment>, 16>;
SymbolShapes symbol_shapes();

struct ChartStyle {
    CellStyle cells = CellStyle::Symbol;
    SymbolShapes symbols;
};

enum class Align { Left, Centre, Right };
// Text with its baseline at y; x is the left end, the middle or the right end.
void draw_text(cairo_t* cr, double x, double y, const std::string& text, double size,
               bool bold = false, Align align = Align::Left);

// One cell of side s with top-left (x, y), holding `code`.
void draw_cell(cairo_t* cr, const ChartStyle& style, double x, double y, double s, int code);

// A tile of the design at the layout's position: cells, a thin line between cells (when they
// are big enough), a bold line every 10 cells of the design, numbers every 10 cells along the
// top and left, and marks on the four edges at the design's centre column and row.
void draw_tile(cairo_t* cr, const ChartStyle& style, const Grid& grid, const ChartExtents& ext,
               const ChartTile& tile, const ChartLayout& layout);

// The legend from y down: one row a colour used (cell, swatch, name, count), then the total,
// the design size and the finished size on cloth, or a note when nothing is stitched.
// Returns the y below it.
double draw_legend(cairo_t* cr, const ChartStyle& style, double x, double y,
                   const StitchTally& tally, const ChartExtents& ext);

// The page map in the box (x, y, w, h): the design's outline and each tile's outline with
// its page number, tile i on page first_page + i.
void draw_page_map(cairo_t* cr, double x, double y, double w, double h, const ChartExtents& ext,
                   const std::vector<ChartTile>& tiles, int first_page);

}  // namespace design::print
