#include "design/print/print_symbols.h"

#include <array>
#include <vector>

namespace design::print {

namespace {

struct Point {
    double x, y;
};

// One part of a figure, in a unit box.
struct Part {
    enum Kind { Line, Loop, Solid, Ring, Disc } kind;
    std::vector<Point> points;  // Ring and Disc: the centre, then (radius, 0)
};

using Figure = std::vector<Part>;

constexpr double kThird = 1.0 / 3, kTwoThirds = 2.0 / 3;

const std::array<Figure, 16>& figures() {
    static const std::array<Figure, 16> all = {{
        // 0 black: a filled square
        {{Part::Solid, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        // 1 blue: a ring
        {{Part::Ring, {{0.5, 0.5}, {0.5, 0}}}},
        // 2 green: a cross
        {{Part::Line, {{0, 0}, {1, 1}}}, {Part::Line, {{1, 0}, {0, 1}}}},
        // 3 cyan: a plus
        {{Part::Line, {{0.5, 0}, {0.5, 1}}}, {Part::Line, {{0, 0.5}, {1, 0.5}}}},
        // 4 red: a filled triangle pointing up
        {{Part::Solid, {{0.5, 0}, {1, 1}, {0, 1}}}},
        // 5 magenta: a triangle pointing up
        {{Part::Loop, {{0.5, 0}, {1, 1}, {0, 1}}}},
        // 6 brown: a filled triangle pointing down
        {{Part::Solid, {{0, 0}, {1, 0}, {0.5, 1}}}},
        // 7 light grey: a diamond
        {{Part::Loop, {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}}},
        // 8 dark grey: a filled diamond
        {{Part::Solid, {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}}},
        // 9 light blue: a square
        {{Part::Loop, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        // 10 light green: three bars across
        {{Part::Line, {{0, 0}, {1, 0}}},
         {Part::Line, {{0, 0.5}, {1, 0.5}}},
         {Part::Line, {{0, 1}, {1, 1}}}},
        // 11 light cyan: three bars down
        {{Part::Line, {{0, 0}, {0, 1}}},
         {Part::Line, {{0.5, 0}, {0.5, 1}}},
         {Part::Line, {{1, 0}, {1, 1}}}},
        // 12 light red: an H
        {{Part::Line, {{0, 0}, {0, 1}}},
         {Part::Line, {{1, 0}, {1, 1}}},
         {Part::Line, {{0, 0.5}, {1, 0.5}}}},
        // 13 light magenta: a filled bow tie, its two halves apart
        {{Part::Solid, {{0, 0}, {0.4, 0.5}, {0, 1}}}, {Part::Solid, {{1, 0}, {0.6, 0.5}, {1, 1}}}},
        // 14 yellow: a square with a filled square inside
        {{Part::Loop, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
         {Part::Solid, {{0.3, 0.3}, {0.7, 0.3}, {0.7, 0.7}, {0.3, 0.7}}}},
        // 15 white: a hash
        {{Part::Line, {{kThird, 0}, {kThird, 1}}},
         {Part::Line, {{kTwoThirds, 0}, {kTwoThirds, 1}}},
         {Part::Line, {{0, kThird}, {1, kThird}}},
         {Part::Line, {{0, kTwoThirds}, {1, kTwoThirds}}}},
    }};
    return all;
}

bool filled(Part::Kind k) {
    return k == Part::Solid || k == Part::Disc;
}

void add_parts(Canvas& canvas, int code, double x, double y, double s, bool fills) {
    if (code < 0 || code >= 16) return;
    // Lines are drawn half their width inside the box, so all ink lies within it.
    const double inset = fills ? 0 : symbol_line(s) / 2;
    const double box = kSymbolSpan * s - 2 * inset;
    const double x0 = x + (s - box) / 2, y0 = y + (s - box) / 2;
    auto px = [&](Point p) { return Point{x0 + p.x * box, y0 + p.y * box}; };
    for (const Part& part : figures()[std::size_t(code)]) {
        if (filled(part.kind) != fills) continue;
        if (part.kind == Part::Ring || part.kind == Part::Disc) {
            const Point c = px(part.points[0]);
            canvas.circle(c.x, c.y, part.points[1].x * box);
            continue;
        }
        const Point first = px(part.points[0]);
        canvas.move_to(first.x, first.y);
        for (std::size_t i = 1; i < part.points.size(); ++i) {
            const Point p = px(part.points[i]);
            canvas.line_to(p.x, p.y);
        }
        if (part.kind != Part::Line) canvas.close_path();
    }
}

}  // namespace

double symbol_line(double s) {
    return 0.09 * s;
}

void add_symbol_fills(Canvas& canvas, int code, double x, double y, double s) {
    add_parts(canvas, code, x, y, s, true);
}

void add_symbol_strokes(Canvas& canvas, int code, double x, double y, double s) {
    add_parts(canvas, code, x, y, s, false);
}

}  // namespace design::print
