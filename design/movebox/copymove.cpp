// COPYMOVE: copy or move a boxed region of the pattern on the cloth picture.
#include <string>
#include <string_view>
#include <utility>

#include "design/cloth.h"
#include "design/dialogs.h"
#include "design/getends/getends.h"
#include "design/keys/keys.h"
#include "design/movebox/copymove.h"
#include "design/movebox/dragbox.h"
#include "design/shift_order.h"
#include "design/stitch.h"
#include "design/view.h"
#include "screen/geometry.h"

namespace design {

namespace {

// The source box after sorting, in cells (x columns, y rows), and which corners sorting
// swapped.
struct SourceBox {
    screen::Rect cells;
    bool columns_swapped = false;
    bool rows_swapped = false;
};

SourceBox sorted_box(int c1, int r1, int c2, int r2) {
    SourceBox b{{c1, r1, c2, r2}};
    screen::Rect& r = b.cells;
    if (r.x1 > r.x2) {
        std::swap(r.x1, r.x2);
        b.columns_swapped = true;
    }
    if (r.y1 > r.y2) {
        std::swap(r.y1, r.y2);
        b.rows_swapped = true;
    }
    return b;
}

// The texts and their places in each build.
struct CopyMoveTexts {
    std::string_view keys_message, mouse_message, question;
    int doing_row, doing_column;  // " Moving" / "Copying"
    int wait_row, wait_column;    // "Press any key to continue"
};

constexpr profiles::PerBuild<CopyMoveTexts> kTexts = {
    /* EGA */ {"Use movement keys to box the area to move or copy",
               "Hold down the left mouse button until box is around area to move or copy",
               "Move or Copy this section ?", 25, 40, 25, 27},
    /* CGA */
    {"Use keys to box the area to move/copy", "Hold left button to box area.",
     "(M)ove/(C)opy section ?", 24, 16, 24, 7},
    /* Hercules */
    {"Use movement keys to box the area to move or copy",
     "Hold down the left mouse button until box is around area to move or copy",
     "(M)ove or (C)opy this section ?", 25, 40, 25, 27},
};

const CopyMoveTexts& texts(const Program& g) {
    return g.p.pick(kTexts);
}

// Only the EGA build keeps its cloth picture up to date while the command runs: it erases
// the outlines and draws the changed cell marks. The others draw the picture again at the end.
bool keeps_picture(const Program& g) {
    return g.p.keeps_cloth_page();
}

// Puts back the strips DRAGBOX saved: each strip through the fixed corner goes to the side
// the fixed corner ended on after sorting.
void erase_source_outline(Program& g, const SourceBox& b) {
    if (!keeps_picture(g)) return;
    const EdgeStrips& s = g.drag_strips;
    const int xa = g.p.cloth_x(b.cells.x1), xb = g.p.cloth_x(b.cells.x2);
    const int ya = g.p.cloth_y(b.cells.y1), yb = g.p.cloth_y(b.cells.y2);
    g.m.put_block(b.columns_swapped ? s.right : s.left, xa, ya);
    g.m.put_block(b.columns_swapped ? s.left : s.right, xb, ya);
    g.m.put_block(b.rows_swapped ? s.bottom : s.top, xa, ya);
    g.m.put_block(b.rows_swapped ? s.top : s.bottom, xa, yb);
}

// Puts back the strips PICKCORNER saved under the box placed at (tc, tr).
void erase_target_outline(Program& g, const SourceBox& b, int tc, int tr) {
    if (!keeps_picture(g)) return;
    const EdgeStrips& s = g.pick_strips;
    const int x = g.p.cloth_x(tc), y = g.p.cloth_y(tr);
    g.m.put_block(s.left, x, y);
    g.m.put_block(s.top, x, y);
    g.m.put_block(s.right, g.p.cloth_x(tc + b.cells.x2 - b.cells.x1), y);
    g.m.put_block(s.bottom, x, g.p.cloth_y(tr + b.cells.y2 - b.cells.y1));
}

// Writes the box's stitches to the offset (dx, dy), in an order that reads every source cell
// before anything overwrites it. Empty source cells are skipped.
void write_cells(Program& g, const SourceBox& b, int dx, int dy, bool move) {
    const bool marks = keeps_picture(g);
    for_each_stitch_in_shift_order(g, b.cells.x1, b.cells.y1, b.cells.x2, b.cells.y2, dx, dy,
                                   [&](int x, int y, int k) {
                                       if (move) {
                                           TALLYCELL(g, x, y, kEmpty);
                                           g.grid.store(x, y, kEmpty);
                                       }
                                       TALLYCELL(g, x + dx, y + dy, k);
                                       g.grid.store(x + dx, y + dy, std::uint8_t(k));
                                       if (marks) draw_cloth_mark(g, x + dx, y + dy, k);
                                   });
}

// The steps after the first corner; every way out leaves the cloth picture clean.
void box_and_write(Program& g) {
    const CopyMoveTexts& t = texts(g);
    const int c1 = g.pick_c, r1 = g.pick_r;
    std::string_view message = t.mouse_message;
    if (g.click_c == 0) {
        // Confirmed with a key: the outline is stretched and placed with the keys too.
        g.mouse_present = 0;
        message = t.keys_message;
    }

    DRAGBOX(g, g.p.cloth_x(c1), g.p.cloth_y(r1), message);
    if (g.pick_c < 0) {
        erase_source_outline(g, sorted_box(c1, r1, -g.pick_c, g.pick_r));
        return;
    }
    const SourceBox b = sorted_box(c1, r1, g.pick_c, g.pick_r);

    PICKCORNER(g, 1, kRows - (b.cells.y2 - b.cells.y1), kColumns - (b.cells.x2 - b.cells.x1), 1,
               b.cells.x1, b.cells.y1, "Move the box to the new location", PickMode::Box);
    if (g.pick_c == 0) {
        erase_source_outline(g, b);
        return;
    }

    const int tc = g.pick_c, tr = g.pick_r;
    const std::string answer = CHOOSE(g, t.question, "Move", "Copy");
    const int dx = tc - b.cells.x1, dy = tr - b.cells.y1;
    if (answer == kEscapeKey) {
        erase_target_outline(g, b, tc, tr);
        erase_source_outline(g, b);
        return;
    }

    const bool move = answer == "M";
    print_at(g, t.doing_row, t.doing_column, move ? " Moving" : "Copying");
    erase_target_outline(g, b, tc, tr);
    if (move && keeps_picture(g)) {
        // Every cell mark of the source box, and the outline on it, turns cloth white.
        g.m.fill_box(g.p.cloth_x(b.cells.x1), g.p.cloth_y(b.cells.y1) - 1,
                     g.p.cloth_x(b.cells.x2) + 2, g.p.cloth_y(b.cells.y2), kEmpty);
    } else if (!move) {
        erase_source_outline(g, b);
    }
    write_cells(g, b, dx, dy, move);
}

}  // namespace

void COPYMOVE(Program& g) {
    show_cloth(g);
    const int mouse_present = g.mouse_present;
    g.click_c = 0;

    PICKCORNER(g, 1, kRows, kColumns, 1, g.cursor_c, g.cursor_r,
               "Mark the corner of place to begin copy", PickMode::Arrow);
    if (g.pick_c != 0) box_and_write(g);

    // Every end, finished or cancelled.
    const CopyMoveTexts& t = texts(g);
    g.mouse_present = mouse_present;
    ERRBEEP(g);
    if (!keeps_picture(g)) redraw_cloth(g);
    print_at(g, t.wait_row, t.wait_column, "Press any key to continue");
    GETMOVE(g);
    print_at(g, t.wait_row, t.wait_column, std::string(25, ' '));
    leave_cloth(g);
    MOVEVIEW(g, g.origin_c, g.origin_r, g.origin_c, g.origin_r);
}

}  // namespace design
