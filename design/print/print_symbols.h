// The sixteen chart symbols, one a thread colour: vector figures in a box spanning 70% of a
// cell's side, no two differing only by a small mark. A page's symbols of one ink are
// added to one path and filled, then stroked, once.
#pragma once

#include "design/print/print_canvas.h"

namespace design::print {

// Share of a cell's side the symbol box spans.
constexpr double kSymbolSpan = 0.7;

// The line width of symbols in a cell of side s.
double symbol_line(double s);

// Adds the filled parts (fills) or the drawn lines (strokes) of colour `code`'s symbol in the
// cell of side s at (x, y) to the current path.
void add_symbol_fills(Canvas& canvas, int code, double x, double y, double s);
void add_symbol_strokes(Canvas& canvas, int code, double x, double y, double s);

}  // namespace design::print
