// CENTER: shift the whole design to the middle of the grid, top to bottom, left to right or
// both, on the cloth picture.
#include <algorithm>
#include <string>

#include "design/cloth.h"
#include "design/commands.h"
#include "design/dialogs.h"
#include "design/getends/getends.h"
#include "design/keys/keys.h"
#include "design/shift_order.h"
#include "design/stitch.h"
#include "design/view.h"

namespace design {

namespace {

// The first line of a design whose last line lies `span` lines after its first, centred
// among `lines` lines; when the free lines are odd in number the extra one goes after it.
int centred_start(int lines, int span) {
    return (lines - span) / 2 + (span % 2 != 0 ? 1 : 0);
}

// Moves every stitch by (dx, dy), reading each one before the shifted design can cover it.
void shift_design(Program& g, const Extents& e, int dx, int dy) {
    for_each_stitch_in_shift_order(g, e.left, e.top, e.right, e.bottom, dx, dy,
                                   [&](int x, int y, int k) {
                                       draw_cloth_mark(g, x, y, kEmpty);
                                       TALLYCELL(g, x, y, kEmpty);
                                       g.grid.store(x, y, kEmpty);
                                       TALLYCELL(g, x + dx, y + dy, k);
                                       g.grid.store(x + dx, y + dy, std::uint8_t(k));
                                       draw_cloth_mark(g, x + dx, y + dy, k);
                                   });
}

void back_to_design_screen(Program& g) {
    leave_cloth(g);
}

}  // namespace

void CENTER(Program& g) {
    show_cloth(g);
    const Extents e = FINDENDS(g);
    g.m.color(14, 0);

    const std::string rows = CHOOSE(g, "Center TOP to BOTTOM ?", "Yes", "No");
    std::string columns;
    if (rows != kEscapeKey) columns = CHOOSE(g, "Center LEFT to RIGHT ?", "Yes", "No");
    if (rows == kEscapeKey || columns == kEscapeKey) {
        print_at(g, 25, 25, std::string(52, ' '));
        back_to_design_screen(g);
        return;
    }

    // With neither answer Yes nothing moves and the view stays where it is.
    const bool moved = rows == "Y" || columns == "Y";
    int nl = e.left, nt = e.top;
    if (moved) {
        print_at(g, 25, 25, "           Centering          ");
        if (rows == "Y") nt = centred_start(kRows, e.bottom - e.top);
        if (columns == "Y") nl = centred_start(kColumns, e.right - e.left);
        const bool empty = e.left == 0 || e.top == 0;
        if (!empty && !(nt == e.top && nl == e.left)) shift_design(g, e, nl - e.left, nt - e.top);
    }

    print_at(g, 25, 25, std::string(52, ' '));
    print_at(g, 25, 23, " Please press any key to continue ");
    ERRBEEP(g);
    GETMOVE(g);
    print_at(g, 25, 23, std::string(34, ' '));
    back_to_design_screen(g);
    if (!moved) {
        MOVEVIEW(g, g.origin_c, g.origin_r, g.cursor_c, g.cursor_r);
        return;
    }
    // The view starts one column right of and one row below the design's upper-left corner.
    // A design left near the right or bottom edge would put that past the last origin, so
    // the origin stops at the last one and the cursor at the grid's edge, still in view.
    const int origin_c = std::min(nl + 1, g.p.max_origin_column);
    const int origin_r = std::min(nt + 1, g.p.max_origin_row);
    MOVEVIEW(g, origin_c, origin_r, std::min(nl + 1, kColumns), std::min(nt + 1, kRows));
}

}  // namespace design
