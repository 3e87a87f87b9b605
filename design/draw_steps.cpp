/*
 * Draws fixed pictures from tables of Step records in table order, so later steps draw over
 * earlier ones. Each op becomes one call on g.m, a text_colour change, a function pointer call, or
 * the bevelled_box helper.
 */
#include "design/draw_steps.h"

#include "design/screen_text.h"

namespace design {

namespace {

// The paint runs before the last two corner joins, so it is bounded only by the outlines and the
// first two joins. It fills the half of the band that holds p in colour 8 up to colour 0.
void bevelled_box(Program& g, const screen::Rect& i, const screen::Rect& o, screen::Point p) {
    g.m.box(i.x1, i.y1, i.x2, i.y2, 0);
    g.m.box(o.x1, o.y1, o.x2, o.y2, 0);
    g.m.line(i.x1, i.y1, o.x1, o.y1, 0);
    g.m.line(i.x2, i.y2, o.x2, o.y2, 0);
    g.m.paint(p.x, p.y, 8, 0);
    g.m.line(i.x2, i.y1, o.x2, o.y1, 0);
    g.m.line(i.x1, i.y2, o.x1, o.y2, 0);
}

}  // namespace

void draw_steps(Program& g, std::span<const Step> steps) {
    for (const Step& s : steps) {
        switch (s.op) {
            case Step::Fill:
                g.m.fill_box(s.r.x1, s.r.y1, s.r.x2, s.r.y2, s.colour);
                break;
            case Step::Box:
                g.m.box(s.r.x1, s.r.y1, s.r.x2, s.r.y2, s.colour);
                break;
            case Step::Line:
                g.m.line(s.r.x1, s.r.y1, s.r.x2, s.r.y2, s.colour);
                break;
            case Step::Paint:
                g.m.paint(s.r.x1, s.r.y1, s.colour, s.border);
                break;
            case Step::Bevel:
                bevelled_box(g, s.r, s.outer, s.at);
                break;
            case Step::TextColour:
                text_colour(g, s.colour, s.background);
                break;
            case Step::Text:
                // locate takes row then column, hence at.y first.
                g.m.locate(s.at.y, s.at.x);
                g.m.print_line(s.text);
                break;
            case Step::Macro:
                g.m.draw(s.text);
                break;
            case Step::Call:
                s.call(g);
                break;
        }
    }
}

}  // namespace design
