#include "design/cloth.h"

#include <string>
#include <string_view>

#include "design/getends/getends.h"
#include "design/keys/keys.h"
#include "design/screen_text.h"
#include "screen/draw_macro.h"
#include "screen/primitives.h"

namespace design {

using screen::num_text;

namespace {

// A cloth frame: the pen placed (CGA: the outer outline drawn), the outline, on the
// page-held frames a paint fill of the band at (100,100) in 16 up to 6, then the edges.
struct Frame {
    std::string_view start;
    std::string_view outline;
    bool paint;
    std::string_view edges;
};

constexpr Frame kStartFrame{"BM0,12", " C6 R639 D314 L639 U314 BF18 R601 D281 L601 U281 BL3 P 6,6",
                            true, "BM0,12 C0 BF18 NH18 R601 NE18 D281 NF18 L601 NG18 U281"};
constexpr Frame kNarrowFrame{"BM0,12", " C6 R637 D314 L637 U314 BF18 R599 D281 L599 U281 BL3 P 6,6",
                             true, "BM0,12 C0 BF18 NH18 R599 NE18 D281 NF18 L599 NG18 U281"};
constexpr Frame kHerculesFrame{"BM40,12",
                               " C 6 R637 D316 L637 U316 BF18 R599 D283 L599 U283 BL3 P 6,6", true,
                               "BM40,12 C0 BF18 NH18 R601 NE18 D280 NF18 L601 NG18 U280"};
constexpr Frame kCgaFrame{"BM60,10 C2 H5 R211 NG5 D151 NH5 L211 NE5 U151",
                          "BM60,10 C2 R201 D141 L201 U141 BF3 P3,2", false, ""};

void draw_frame(Program& g, const Frame& f) {
    g.m.draw(f.start);
    g.m.draw(f.outline);
    if (f.paint) g.m.paint(100, 100, 16, 6);
    if (!f.edges.empty()) g.m.draw(f.edges);
}

// What the view-cloth command shows per build.
struct ViewLayout {
    int arrow_dx;  // the arrow's point lies this far right of the cell's cloth pixel
    int prompt_row, prompt_col;
    std::string_view prompt;
    bool full_key_reader;  // the key is read by GETCOMMAND, else by GETMOVE
};

constexpr profiles::PerBuild<ViewLayout> kViewLayouts = {
    .ega = {2, 25, 23, " Please press any key to continue ", false},
    .cga = {0, 24, 8, " Press any key to continue ", true},
    .hercules = {2, 25, 23, " Please press any key to continue ", false},
};

const ViewLayout& view_layout(const Program& g) {
    return g.p.pick(kViewLayouts);
}

// One cell of the design outline at the cell's cloth pixel, in colour 0 (Hercules: two
// pixels, the cell's row above the pixel).
void mark_outline_cell(Program& g, int c, int r) {
    const int x = g.p.cloth_x(c), y = g.p.cloth_y(r);
    screen::Display& d = g.m.display();
    screen::Pen& pen = d.pen();
    if (pen.scale != 4) {  // the strings themselves at any other scale
        g.m.draw(outline_mark_place(x, y));
        g.m.draw(g.p.cloth_mark);
        return;
    }
    draw_outline_mark(d.active_page(), pen, g.p.cloth_mark, x, y);
    d.touch();
}

}  // namespace

std::string outline_mark_place(int x, int y) {
    return "BM" + num_text(x) + "," + num_text(y);
}

// "C0 R0" blacks the pen's pixel; "C0 BU1 R1" moves up one unseen and blacks two pixels to
// the right, ending on the second. Any other mark is drawn by its string.
void draw_outline_mark(screen::Page& page, screen::Pen& pen, std::string_view strokes, int x,
                       int y) {
    if (strokes == " C0 R0") {
        pen.colour = 0;
        screen::pset(page, x, y, 0);
        pen.x = x;
        pen.y = y;
        return;
    }
    if (strokes == " C0 BU1 R1") {
        pen.colour = 0;
        screen::row_span(page, x, x + 1, y - 1, 0);
        pen.x = x + 1;
        pen.y = y - 1;
        return;
    }
    screen::draw_macro(page, pen, outline_mark_place(x, y));
    screen::draw_macro(page, pen, strokes);
}

bool outline_marked(const Program& g, int c, int r) {
    const int k = g.grid.at(c, r);
    if (k == kEmpty) return false;
    return g.grid.at(c, r + 1) != k || g.grid.at(c, r - 1) != k || g.grid.at(c + 1, r) != k ||
           g.grid.at(c - 1, r) != k;
}

void prepare_cloth_page(Program& g, bool narrow) {
    g.m.screen(g.p.design_mode, 1, 0);
    g.m.cls();
    draw_frame(g, narrow ? kNarrowFrame : kStartFrame);
    g.m.screen(g.p.design_mode, 0);
}

void rebuild_cloth(Program& g) {
    g.m.cls();
    draw_frame(g, kHerculesFrame);
    const Extents e = FINDENDS(g);
    if (e.left == 0 && e.right == 0) return;
    for (int c = e.left; c <= e.right; ++c)
        for (int r = e.top; r <= e.bottom; ++r)
            if (outline_marked(g, c, r)) mark_outline_cell(g, c, r);
}

void DRAWCLOTH(Program& g) {
    g.m.screen(g.p.cloth_mode, 0, 0);
    g.m.cls();
    draw_frame(g, kCgaFrame);
    print_at(g, 24, 14, "Drawing cloth");
    const Extents e = FINDENDS(g);
    if (e.left == 0 && e.right == 0) return;
    for (int c = e.left; c <= e.right; ++c) {
        for (int r = e.top; r <= e.bottom; ++r) {
            // Escape stops the drawing with the picture as far as it got; other keys are
            // dropped.
            if (g.m.key_check() == kEscapeKey) return;
            if (outline_marked(g, c, r)) mark_outline_cell(g, c, r);
        }
    }
    print_at(g, 24, 14, std::string(14, ' '));
}

void show_cloth(Program& g) {
    switch (g.p.cloth_picture) {
        case profiles::ClothPicture::KeptOnPage:
            g.m.screen(g.p.design_mode, 1, 1);
            break;
        case profiles::ClothPicture::RebuiltOnPage:
            g.m.screen(g.p.design_mode, 1, 1);
            rebuild_cloth(g);
            break;
        case profiles::ClothPicture::DrawnOverScreen:
            g.whole_screen = g.m.get_block(0, 0, 639, 199);
            DRAWCLOTH(g);
            break;
    }
}

void leave_cloth(Program& g) {
    g.m.screen(g.p.design_mode, 0, 0);
    if (!g.p.has_cloth_page()) g.m.put_block(g.whole_screen, 0, 0);
}

void redraw_cloth(Program& g) {
    switch (g.p.cloth_picture) {
        case profiles::ClothPicture::KeptOnPage:
            break;
        case profiles::ClothPicture::RebuiltOnPage:
            rebuild_cloth(g);
            break;
        case profiles::ClothPicture::DrawnOverScreen:
            DRAWCLOTH(g);
            break;
    }
}

void VIEWCLOTH(Program& g) {
    const ViewLayout& v = view_layout(g);
    const int x = g.p.cloth_x(g.cursor_c), y = g.p.cloth_y(g.cursor_r);
    show_cloth(g);
    // Only the kept EGA page needs the arrow's ground back: the other builds draw the
    // picture afresh each time.
    if (g.p.keeps_cloth_page()) g.arrow_block = g.m.get_block(x, y, x + 9, y + 6);
    g.m.draw("BM" + num_text(x + v.arrow_dx) + "," + num_text(y));
    g.m.draw(" C0 R5 BD1 L5 BU1 D5 L1 U5 F5 LR H3");
    print_at(g, v.prompt_row, v.prompt_col, v.prompt);
    // The key or click only ends the view.
    if (v.full_key_reader)
        GETCOMMAND(g);
    else
        GETMOVE(g);
    if (g.p.keeps_cloth_page()) g.m.put_block(g.arrow_block, x, y);
    print_at(g, v.prompt_row, v.prompt_col, std::string(v.prompt.size(), ' '));
    leave_cloth(g);
}

}  // namespace design
