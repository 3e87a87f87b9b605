// Fixed pictures drawn from tables: the design screen, the message and prompt panels, the
// title frames. One step a line, box, fill, paint, bevel, text or macro string, and the loop
// that draws a table of them in order.
#pragma once

#include <span>
#include <string_view>

#include "design/state.h"
#include "screen/geometry.h"

namespace design {

struct Step {
    enum Op {
        Fill,        // filled box r in `colour`
        Box,         // outline of box r in `colour`
        Line,        // line from (r.x1, r.y1) to (r.x2, r.y2) in `colour`
        Paint,       // paint fill at (r.x1, r.y1) in `colour` up to `border`
        Bevel,       // sunken box: outlines r and `outer`, their corners joined, the band
                     // painted dark from `at` between the first two joins and the last two
        TextColour,  // text colour (`colour`, `background`), where the build sets colours
        Text,        // `text` at row at.y, column at.x, the line ended
        Macro,       // the drawing-macro string `text`
        Call,        // `call(g)`: a part another operation draws
    } op;
    screen::Rect r{};
    int colour = 0;
    int border = 0;
    int background = 0;
    screen::Rect outer{};
    screen::Point at{};
    std::string_view text{};
    void (*call)(Program&) = nullptr;
};

void draw_steps(Program& g, std::span<const Step> steps);

// Steps for tables written as calls; lines, outlines and paint borders default to colour 0.
namespace steps {

constexpr Step fill(int x1, int y1, int x2, int y2, int colour) {
    return {.op = Step::Fill, .r = {x1, y1, x2, y2}, .colour = colour};
}
constexpr Step box(int x1, int y1, int x2, int y2, int colour = 0) {
    return {.op = Step::Box, .r = {x1, y1, x2, y2}, .colour = colour};
}
constexpr Step line(int x1, int y1, int x2, int y2, int colour = 0) {
    return {.op = Step::Line, .r = {x1, y1, x2, y2}, .colour = colour};
}
constexpr Step paint(int x, int y, int colour, int border = 0) {
    return {.op = Step::Paint, .r = {x, y, x, y}, .colour = colour, .border = border};
}
constexpr Step bevel(screen::Rect inner, screen::Rect outer, int px, int py) {
    return {.op = Step::Bevel, .r = inner, .outer = outer, .at = {px, py}};
}
constexpr Step text_colour(int fg, int bg) {
    return {.op = Step::TextColour, .colour = fg, .background = bg};
}
constexpr Step text(int row, int column, std::string_view s) {
    return {.op = Step::Text, .at = {column, row}, .text = s};
}
constexpr Step macro(std::string_view s) {
    return {.op = Step::Macro, .text = s};
}
constexpr Step call(void (*f)(Program&)) {
    return {.op = Step::Call, .call = f};
}

}  // namespace steps

}  // namespace design
