// CENTER: shift the whole design to the middle of the grid, top to bottom, left to right or
// both, on the cloth picture.
#include <algorithm>
#include <string>
#include <string_view>

#include "design/center.h"
#include "design/cloth.h"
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

// The texts centering shows per build: the working note, and the prompt that ends it.
struct CenterTexts {
    int note_row, note_col;
    std::string_view note;
    int note_blanks;  // printed over the note before the prompt
    int prompt_row, prompt_col;
    std::string_view prompt;
    int prompt_blanks;                          // printed over the prompt after the key
    int escape_row, escape_col, escape_blanks;  // printed when a question is escaped
};

constexpr profiles::PerBuild<CenterTexts> kTexts = {
    /*EGA*/ {25, 25, "           Centering          ", 52, 25, 23,
             " Please press any key to continue ", 34, 25, 25, 52},
    /*CGA*/ {24, 16, "Centering", 9, 24, 8, "Press any key to continue ", 27, 24, 8, 27},
    /*Hercules*/
    {25, 25, "           Centering          ", 52, 25, 23, " Please press any key to continue ", 34,
     25, 25, 52},
};

const CenterTexts& texts(const Program& g) {
    return g.p.pick(kTexts);
}

// Moves every stitch by (dx, dy), reading each one before the shifted design can cover it.
// The kept EGA cloth page follows cell by cell; the other builds draw their cloth picture
// again once the design is in place.
void shift_design(Program& g, const Extents& e, int dx, int dy) {
    const bool marks = g.p.keeps_cloth_page();
    for_each_stitch_in_shift_order(g, e.left, e.top, e.right, e.bottom, dx, dy,
                                   [&](int x, int y, int k) {
                                       if (marks) draw_cloth_mark(g, x, y, kEmpty);
                                       TALLYCELL(g, x, y, kEmpty);
                                       g.grid.store(x, y, kEmpty);
                                       TALLYCELL(g, x + dx, y + dy, k);
                                       g.grid.store(x + dx, y + dy, std::uint8_t(k));
                                       if (marks) draw_cloth_mark(g, x + dx, y + dy, k);
                                   });
    if (!marks) redraw_cloth(g);
}

}  // namespace

void CENTER(Program& g) {
    const CenterTexts& t = texts(g);
    show_cloth(g);
    const Extents e = FINDENDS(g);
    text_colour(g, 14, 0);

    const std::string rows = CHOOSE(g, "Center TOP to BOTTOM ?", "Yes", "No");
    std::string columns;
    if (rows != kEscapeKey) columns = CHOOSE(g, "Center LEFT to RIGHT ?", "Yes", "No");
    if (rows == kEscapeKey || columns == kEscapeKey) {
        print_at(g, t.escape_row, t.escape_col, std::string(t.escape_blanks, ' '));
        leave_cloth(g);
        return;
    }

    // With neither answer Yes nothing moves and the view stays where it is.
    const bool moved = rows == "Y" || columns == "Y";
    int nl = e.left, nt = e.top;
    if (moved) {
        print_at(g, t.note_row, t.note_col, t.note);
        if (rows == "Y") nt = centred_start(kRows, e.bottom - e.top);
        if (columns == "Y") nl = centred_start(kColumns, e.right - e.left);
        const bool empty = e.left == 0 || e.top == 0;
        if (!empty && !(nt == e.top && nl == e.left)) shift_design(g, e, nl - e.left, nt - e.top);
    }

    print_at(g, t.note_row, t.note_col, std::string(t.note_blanks, ' '));
    print_at(g, t.prompt_row, t.prompt_col, t.prompt);
    ERRBEEP(g);
    GETMOVE(g);
    print_at(g, t.prompt_row, t.prompt_col, std::string(t.prompt_blanks, ' '));
    leave_cloth(g);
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
