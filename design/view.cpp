#include "design/view.h"

#include <cstring>
#include <vector>

#include "design/arith.h"
#include "design/cell_draw.h"
#include "design/cloth.h"
#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "screen/draw_macro.h"
#include "screen/primitives.h"

namespace design {

using screen::num_text;
using screen::Rect;

namespace {

// A thumb's offset along its track for a view origin v: `end` when v is above `last`, else
// num x (v - 1) / den, rounded (an exact half to the even neighbour) or with the fraction
// dropped.
struct ThumbRule {
    int last;
    int end;
    long num;
    long den;
    bool rounded;
};

// The scroll bars of one build. The vertical thumb is (thumb_x1, t + thumb_y1)-(thumb_x2,
// t + thumb_y2); the horizontal one (t + thumb_x1, thumb_y1)-(t + thumb_x2, thumb_y2).
struct ScrollBar {
    Rect track;
    Rect thumb;
    ThumbRule rule;
};

// What the view draws differently per build.
struct ViewLayout {
    ScrollBar vertical;
    ScrollBar horizontal;
    std::string_view jump_prompt;
    int arrow_dx;       // the arrow's point lies this far right of a cell's cloth pixel
    int mouse_x_scale;  // the mouse driver's x per cloth pixel
    // The corner prompt: on rows 23 and 24 of the 40-column screen with its hint below
    // (else centred on row 25 with the hint after it); and whether an empty range of
    // corners gives up before asking.
    bool two_row_prompt;
    bool gives_up_on_empty_range;
};

constexpr profiles::PerBuild<ViewLayout> kLayouts = {
    // EGA
    {{{432, 28, 444, 288}, {432, 28, 445, 40}, {94, 248, 13, 5, true}},
     // 18.5 x (column - 1) / 8 = 37 x (column - 1) / 16
     {{35, 305, 405, 313}, {35, 305, 55, 313}, {150, 350, 37, 16, true}},
     "Move arrow to NEW upper left corner of design area.",
     2,
     1,
     false,
     false},
    // CGA
    // ((12 x row - 12) div 5) div 2 = 12 x (row - 1) div 10
    {{{422, 24, 434, 166}, {422, 24, 434, 32}, {114, 134, 12, 10, false}},
     {{35, 179, 395, 183}, {35, 179, 55, 183}, {162, 340, 17, 8, true}},
     "Move arrow to NEW upper left corner",
     0,
     2,
     true,
     true},
    // Hercules
    {{{482, 28, 494, 288}, {482, 28, 495, 40}, {94, 248, 13, 5, true}},
     {{35, 305, 455, 313}, {35, 305, 55, 313}, {154, 400, 21, 8, true}},
     "Move arrow to NEW upper left corner of design area.",
     2,
     1,
     false,
     false},
};

const ViewLayout& layout(const profiles::Profile& p) {
    return p.pick(kLayouts);
}

int thumb_offset(const ThumbRule& rule, int origin) {
    if (origin > rule.last) return rule.end;
    const long num = rule.num * (origin - 1);
    return rule.rounded ? round_half_even(num, rule.den) : int(num / rule.den);
}

}  // namespace

int arrow_colour_of(const Program& g, int code) {
    // The two-colour builds have no arrow colour table: their arrow and cursor are black.
    if (g.p.uses_symbols) return 0;
    if (code < 0 || code >= int(g.arrow_colour.size())) return 0;
    return g.arrow_colour[std::size_t(code)];
}

void DRAWCELL(Program& g, int c, int r) {
    draw_cell_code(g, c, r, g.grid.at(c, r));
}

void DRAWCURSOR(Program& g) {
    const Rect b = cell_box(g, g.cursor_c, g.cursor_r);
    if (g.p.uses_symbols) {
        // A black box over the cell and the grid line above it.
        g.m.fill_box(b.x1, b.y1 - 1, b.x2, b.y2, 0);
        return;
    }
    const int a = arrow_colour_of(g, g.grid.at(g.cursor_c, g.cursor_r));
    g.m.line(b.x1, b.y1, b.x2, b.y2, a);
    g.m.line(b.x2, b.y1, b.x1, b.y2, a);
}

int vertical_thumb(const profiles::Profile& p, int origin_row) {
    return thumb_offset(layout(p).vertical.rule, origin_row);
}

int horizontal_thumb(const profiles::Profile& p, int origin_column) {
    return thumb_offset(layout(p).horizontal.rule, origin_column);
}

int vertical_thumb(int origin_row) {
    return vertical_thumb(profiles::ega_profile(), origin_row);
}

int horizontal_thumb(int origin_column) {
    return horizontal_thumb(profiles::ega_profile(), origin_column);
}

namespace {

void fill(Program& g, const Rect& r, int colour) {
    g.m.fill_box(r.x1, r.y1, r.x2, r.y2, colour);
}

// Both tracks cleared (which removes the old thumbs), then the thumbs for the view origin.
void draw_thumbs(Program& g) {
    const ViewLayout& l = layout(g.p);
    fill(g, l.vertical.track, 20);
    fill(g, l.horizontal.track, 20);
    const Rect& v = l.vertical.thumb;
    const int tv = thumb_offset(l.vertical.rule, g.origin_r);
    g.m.fill_box(v.x1, tv + v.y1, v.x2, tv + v.y2, 0);
    const Rect& h = l.horizontal.thumb;
    const int th = thumb_offset(l.horizontal.rule, g.origin_c);
    g.m.fill_box(th + h.x1, h.y1, th + h.x2, h.y2, 0);
}

}  // namespace

void MOVEVIEW(Program& g, int p, int q, int r, int s) {
    const bool jump = p == -1;
    if (jump) {
        show_cloth(g);
        PICKCORNER(g, 1, g.p.max_origin_row, g.p.max_origin_column, 1, g.origin_c, g.origin_r,
                   layout(g.p).jump_prompt, PickMode::Arrow);
        leave_cloth(g);
    } else {
        g.pick_c = p;
        g.pick_r = q;
    }
    if (g.pick_c == 0) return;
    g.origin_c = g.pick_c;
    g.origin_r = g.pick_r;
    if (jump) {
        g.cursor_c = g.origin_c;
        g.cursor_r = g.origin_r;
    } else {
        g.cursor_c = r;
        g.cursor_r = s;
    }
    draw_thumbs(g);
    if (!draw_view_by_rows(g)) draw_view_cells(g);
}

// Each row is composed once and copied: a row of cells is the same for each of its pixel rows
// but the first and last, which have no black centres.
bool draw_view_by_rows(Program& g) {
    const profiles::Profile& p = g.p;
    if (p.uses_symbols || p.cell_w > p.pitch_x - 2 || p.cell_h > p.pitch_y - 2 || p.cell_w < 4 ||
        p.cell_h < 2)
        return false;
    screen::Page& page = g.m.display().active_page();
    const int width = p.view_columns * p.pitch_x + 1;  // x = 20 .. 20 + columns x pitch
    const std::uint8_t ground = page.clamp(20);
    screen::Block lines{width, 1, std::vector<std::uint8_t>(std::size_t(width), 0)};
    screen::Block open = lines;  // between two grid lines: ground crossed by the column lines
    for (int x = 0; x < width; ++x)
        if (x % p.pitch_x != 0) open.px[std::size_t(x)] = ground;
    screen::Block edge = open, middle = open;  // a cell row's first and last, and other, rows
    const int bottom = 20 + p.view_rows * p.pitch_y;
    for (int j = 0; j < p.view_rows; ++j) {
        const int y = 20 + j * p.pitch_y;
        screen::restore_block(page, lines, 20, y);
        edge.px = open.px;
        middle.px = open.px;
        const int r = g.origin_r + j;
        for (int i = 0; i < p.view_columns; ++i) {
            const int k = g.grid.at(g.origin_c + i, r);
            if (k == kEmpty) continue;
            const std::size_t x = std::size_t(1 + i * p.pitch_x);
            const std::uint8_t c = page.clamp(k);
            std::memset(&edge.px[x], c, std::size_t(p.cell_w + 1));
            std::memset(&middle.px[x], c, std::size_t(p.cell_w + 1));
            if (k == 15) std::memset(&middle.px[x + 2], 0, std::size_t(p.cell_w - 3));
        }
        screen::restore_block(page, edge, 20, y + 1);
        for (int dy = 1; dy < p.cell_h; ++dy) screen::restore_block(page, middle, 20, y + 1 + dy);
        screen::restore_block(page, edge, 20, y + 1 + p.cell_h);
        for (int dy = p.cell_h + 1; dy < p.pitch_y - 1; ++dy)
            screen::restore_block(page, open, 20, y + 1 + dy);
    }
    screen::restore_block(page, lines, 20, bottom);
    g.m.display().touch();
    return true;
}

void draw_view_cells(Program& g) {
    g.m.fill_box(21, 21, 19 + g.p.view_columns * g.p.pitch_x, 19 + g.p.view_rows * g.p.pitch_y, 20);
    draw_grid_lines(g);
    for (int c = g.origin_c; c < g.origin_c + g.p.view_columns; ++c)
        for (int rr = g.origin_r; rr < g.origin_r + g.p.view_rows; ++rr)
            if (g.grid.at(c, rr) != kEmpty) DRAWCELL(g, c, rr);
}

// The arrow is drawn from its point; the 10 x 7 block saved under it starts two pixels to
// the left of the point, where the arrow's left edge lies.
void draw_arrow(Program& g, int c, int r, int colour) {
    const int x = g.p.cloth_x(c) + layout(g.p).arrow_dx;
    const int y = g.p.cloth_y(r);
    g.arrow_block = g.m.get_block(x - 2, y, x + 7, y + 6);
    g.m.draw("BM" + num_text(x) + "," + num_text(y));
    g.m.draw(" C" + num_text(colour) + " R5 BD1 L5 BU1 D5 L1 U5 F5 LR H3");
}

void restore_arrow(Program& g, int c, int r) {
    g.m.put_block(g.arrow_block, g.p.cloth_x(c) + layout(g.p).arrow_dx - 2, g.p.cloth_y(r));
}

void draw_dashed_outline(Program& g, EdgeStrips& strips, int x1, int y1, int x2, int y2) {
    strips.left = g.m.get_block(x1, y1, x1, y2);
    strips.top = g.m.get_block(x1, y1, x2, y1);
    strips.right = g.m.get_block(x2, y1, x2, y2);
    strips.bottom = g.m.get_block(x1, y2, x2, y2);
    g.m.box(x1, y1, x2, y2, 0, 0xFF00);
    g.m.box(x1, y1, x2, y2, 15, 0x00FF);
}

void erase_dashed_outline(Program& g, const EdgeStrips& strips, int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    g.m.put_block(strips.left, x1, y1);
    g.m.put_block(strips.right, x2, y1);
    g.m.put_block(strips.top, x1, y1);
    g.m.put_block(strips.bottom, x1, y2);
}

namespace {

// The CGA build prints its prompt in the 40-column four-colour mode: the prompt centred on
// row 23 and the hint on row 24; the others print both on row 25.
constexpr std::string_view kCgaHint = "(ENTER to save)";
constexpr int kCgaHintColumn = 13;

int cga_prompt_column(std::string_view prompt) {
    return (40 - int(prompt.size())) / 2;
}

void show_prompt(Program& g, std::string_view prompt) {
    if (layout(g.p).two_row_prompt) {
        print_at(g, 23, cga_prompt_column(prompt), prompt);
        print_at(g, 24, kCgaHintColumn, kCgaHint);
        return;
    }
    text_colour(g, 14, 0);
    g.m.locate(25, (68 - int(prompt.size())) / 2);
    g.m.print(prompt);
    g.m.print("  (");
    text_colour(g, 12, 0);
    g.m.print("ENTER");
    text_colour(g, 14, 0);
    g.m.print(" to save)");
}

// On CGA the prompt's two rows are blanked where it was printed: a line of 79 blanks would
// scroll the 40-column screen.
void blank_prompt_line(Program& g, std::string_view prompt) {
    if (layout(g.p).two_row_prompt) {
        print_at(g, 23, cga_prompt_column(prompt), std::string(prompt.size(), ' '));
        print_at(g, 24, kCgaHintColumn, std::string(kCgaHint.size(), ' '));
        return;
    }
    g.m.locate(25, 1);
    g.m.print(std::string(79, ' '));
}

void full_mouse_range(Program& g) {
    g.m.mouse(7, 0, 0, 639);
    g.m.mouse(8, 0, 0, 349);
}

// The mouse driver's position of cell (c, r) on the cloth picture.
int mouse_x(const Program& g, int c) {
    return layout(g.p).mouse_x_scale * g.p.cloth_x(c);
}

// The cell under a mouse position on the cloth picture, each axis rounded to the nearest
// cell (an exact half to the even one).
int column_at(const Program& g, int x) {
    return round_half_even(x / layout(g.p).mouse_x_scale - g.p.cloth_x0, g.p.cloth_x_scale);
}

int row_at(const Program& g, int y) {
    return round_half_even(y - g.p.cloth_y0, g.p.cloth_y_scale);
}

// Box mode shows the mouse pointer on the cloth page; the one-page CGA build has none.
void pointer_page(Program& g, int page) {
    if (g.p.has_cloth_page()) g.m.mouse(29, page);
}

}  // namespace

void PICKCORNER(Program& g, int rmin, int rmax, int cmax, int cmin, int start_c, int start_r,
                std::string_view prompt, PickMode mode) {
    if (layout(g.p).gives_up_on_empty_range && (rmax == 0 || cmax == 0)) {
        g.pick_c = 0;
        return;
    }
    const bool box = mode == PickMode::Box;
    const bool mouse = g.mouse_present == 1;
    if (mouse) {
        g.m.mouse(7, 0, mouse_x(g, cmin), mouse_x(g, cmax));
        g.m.mouse(8, 0, g.p.cloth_y(rmin), g.p.cloth_y(rmax));
        g.m.mouse(4, 0, mouse_x(g, start_c), g.p.cloth_y(start_r));
    }
    const int w = (kColumns - cmax) * g.p.cloth_x_scale;
    const int h = (kRows - rmax) * g.p.cloth_y_scale;
    int cur_c = start_c, cur_r = start_r;
    int old_c = start_c, old_r = start_r;
    std::string key;

    show_prompt(g, prompt);

    int x1 = g.p.cloth_x(cur_c), y1 = g.p.cloth_y(cur_r);
    if (box) {
        draw_dashed_outline(g, g.pick_strips, x1, y1, x1 + w, y1 + h);
        if (mouse) {
            pointer_page(g, 1);
            g.m.mouse(1);
        }
    } else {
        draw_arrow(g, cur_c, cur_r, arrow_colour_of(g, g.grid.at(cur_c, cur_r)));
    }

    while (key != kEnterKey) {
        // Read input.
        if (box && mouse) {
            const std::string k = g.m.inkey();
            if (k == kEscapeKey || k == kEnterKey) {
                key = k;
            } else {
                const screen::MouseRegs s = g.m.mouse(3);
                if (s.bx != 0) {
                    key = kEnterKey;
                } else {
                    cur_c = column_at(g, s.cx);
                    cur_r = row_at(g, s.dx);
                }
            }
        } else {
            key = GETMOVE(g);
        }
        if (key == "A" || key == "Q" || key == "Z") --cur_c;
        if (key == "E" || key == "D" || key == "C") ++cur_c;
        if (key == "Q" || key == "W" || key == "E") --cur_r;
        if (key == "Z" || key == "X" || key == "C") ++cur_r;
        if (key == kEscapeKey) {
            if (mouse && box) {
                g.m.mouse(2);
                pointer_page(g, 0);
            }
            if (box) {
                erase_dashed_outline(g, g.pick_strips, x1, y1, x1 + w, y1 + h);
            } else {
                restore_arrow(g, old_c, old_r);
            }
            blank_prompt_line(g, prompt);
            g.pick_c = 0;
            if (mouse) full_mouse_range(g);
            return;
        }
        if (key == "*1") {
            cur_c = column_at(g, g.click_c);
            cur_r = row_at(g, g.click_r);
            key = kEnterKey;
        }
        if (cur_r < rmin || cur_r > rmax || cur_c < cmin || cur_c > cmax) {
            ERRBEEP(g);
            cur_c = old_c;
            cur_r = old_r;
            key.clear();
            continue;
        }
        if (box && (cur_c != old_c || cur_r != old_r)) {
            if (mouse) g.m.mouse(2);
            erase_dashed_outline(g, g.pick_strips, x1, y1, x1 + w, y1 + h);
            x1 = g.p.cloth_x(cur_c);
            y1 = g.p.cloth_y(cur_r);
            draw_dashed_outline(g, g.pick_strips, x1, y1, x1 + w, y1 + h);
            if (mouse) g.m.mouse(1);
        }
        if (!box) restore_arrow(g, old_c, old_r);
        old_c = cur_c;
        old_r = cur_r;
        if (!box) {
            draw_arrow(g, cur_c, cur_r, arrow_colour_of(g, g.grid.at(cur_c, cur_r)));
        } else if (mouse) {
            g.m.mouse(1);
        }
        if (key != kEnterKey) key.clear();
    }

    g.pick_c = cur_c;
    g.pick_r = cur_r;
    blank_prompt_line(g, prompt);
    if (mouse) {
        full_mouse_range(g);
        if (box) {
            g.m.mouse(2);
            pointer_page(g, 0);
        }
    }
    if (!box) restore_arrow(g, cur_c, cur_r);
}

}  // namespace design
