#include "design/colour.h"

#include <array>
#include <string_view>

#include "design/cell_draw.h"
#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "screen/geometry.h"

namespace design {

using screen::Rect;

namespace {

constexpr int kEraseSwatch = 16;

// Where each build draws the swatch bar and the current-colour box.
struct SwatchLayout {
    // The bar's ground: an outline painted white, or (solid) a black backing with a lit bar.
    bool solid_bar;
    Rect backing;
    Rect bar;
    int bar_paint_x, bar_paint_y;
    // The prompt: the first part in light red, the second in yellow where colours are set.
    int prompt_row, prompt_col;
    std::string_view prompt_first, prompt_second;
    // Swatch i is (20i+40, swatch_top)-(20i+60, swatch_top+10).
    int swatch_top;
    std::string_view erase_mark;  // the E on the erase swatch
    bool white_bar;               // the black bar that tells the white swatch apart
    // The strip under the swatches that holds the selection marker.
    Rect marker_strip;
    bool strip_every_pass;  // cleared on every pass, or only when the marker moves
    int marker_bottom;      // the marker's lines run from (m±5, bottom) up to (m, bottom-5)
    // The inside of the current-colour box; the lit colour it is filled with in the
    // two-colour builds, and where its copies of the current symbol go.
    Rect colour_box;
    int lit;
    int symbol_x0;
    std::array<int, 2> symbol_y;
    int symbol_rows;
    std::array<std::string_view, 5> erase_word;  // E, R, A, S, E
    // Boxes in colour 7 that remove the bar and the prompt when the selection closes.
    std::array<Rect, 2> closing;
    int closing_count;
};

constexpr profiles::PerBuild<SwatchLayout> kLayouts = {
    // EGA
    {false,
     {},
     {35, 317, 390, 337},
     56,
     318,
     25,
     55,
     " ENTER",
     " = save color ",
     322,
     "BM368,324 C 0 NR4 D6 NR4 U3 NR3",
     true,
     {36, 333, 389, 336},
     true,
     337,
     {536, 271, 619, 289},
     0,
     0,
     {0, 0},
     0,
     {"BM555,277 C 0 NR4 D6 NR4 U3 NR3", "BM565,277 C 0 ND6 R4 D3 L3 F3",
      "BM575,277 C 0 ND6 R4 ND6 D3 L4", "BM585,277 C 0 NR4 D3 R4 D3 L4",
      "BM595,277 C 0 NR4 D6 NR4 U3 NR3"},
     {{{35, 317, 420, 337}, {0, 335, 639, 349}}},
     2},
    // CGA: the E sits 8 right of and 2 below the erase swatch's corner, as in the others.
    {true,
     {20, 155, 405, 195},
     {35, 170, 390, 190},
     0,
     0,
     21,
     9,
     " Select color and press ENTER to Save ",
     "",
     175,
     "BM368,177 C 0 NR4 D6 NR4 U3 NR3",
     false,
     {36, 186, 389, 190},
     false,
     190,
     {546, 153, 619, 162},
     15,
     550,
     {156, 0},
     1,
     {"BM560,154 C 0 NR4 D6 NR4 U3 NR3", "BM570,154 C 0 ND6 R4 D3 L3 F3",
      "BM580,154 C 0 ND6 R4 ND6 D3 L4", "BM590,154 C 0 NR4 D3 R4 D3 L4",
      "BM600,154 C 0 NR4 D6 NR4 U3 NR3"},
     {},
     0},
    // Hercules
    {false,
     {},
     {35, 320, 390, 340},
     56,
     321,
     24,
     45,
     " ENTER = Save ",
     "",
     325,
     "BM368,327 C 0 NR4 D6 NR4 U3 NR3",
     false,
     {36, 336, 389, 339},
     false,
     340,
     {616, 271, 699, 289},
     16,
     623,
     {275, 282},
     2,
     {"BM635,277 C 0 NR4 D6 NR4 U3 NR3", "BM645,277 C 0 ND6 R4 D3 L3 F3",
      "BM655,277 C 0 ND6 R4 ND6 D3 L4", "BM665,277 C 0 NR4 D3 R4 D3 L4",
      "BM675,277 C 0 NR4 D6 NR4 U3 NR3"},
     {{{35, 320, 524, 340}, {}}},
     1},
};

// The row set before the bar is shown (0: none; the CGA swatch row lies in the scroll
// bar's click zone).
constexpr profiles::PerBuild<int> kSwatchClickRow{.ega = 0, .cga = -10, .hercules = 0};

const SwatchLayout& layout(const Program& g) {
    return g.p.pick(kLayouts);
}

constexpr std::string_view kWhite[] = {"BM553,277 C 0 D6 E3 F3 U6", "BM565,277 C 0 D6 U3 R4 U3 D6",
                                       "BM575,277 C 0 R4 L2 D6 L2 R4", "BM584,277 C 0 R6 L3 D6",
                                       "BM595,277 C 0 NR4 D6 NR4 U3 NR3"};

void show_selected(Program& g) {
    draw_colour_box(g);
    draw_colour_label(g);
}

void draw_bar(Program& g, const SwatchLayout& l) {
    if (l.solid_bar) {
        g.m.fill_box(l.backing.x1, l.backing.y1, l.backing.x2, l.backing.y2, 0);
        g.m.fill_box(l.bar.x1, l.bar.y1, l.bar.x2, l.bar.y2, 15);
    } else {
        g.m.box(l.bar.x1, l.bar.y1, l.bar.x2, l.bar.y2, 0);
        g.m.paint(l.bar_paint_x, l.bar_paint_y, 20, 0);
    }
    text_colour(g, 12, 0);
    print_at(g, l.prompt_row, l.prompt_col, l.prompt_first);
    text_colour(g, 14, 0);
    if (!l.prompt_second.empty()) g.m.print(l.prompt_second);
    for (int i = 0; i <= kEraseSwatch; ++i) {
        const int x = 20 * i + 40;
        g.m.box(x, l.swatch_top, x + 20, l.swatch_top + 10, 0);
        if (g.p.uses_symbols) {
            g.m.paint(x + 2, l.swatch_top + 2, 1, 0);
            draw_symbol(g, i, x + 6, l.swatch_top + 3);
        } else {
            g.m.paint(x + 2, l.swatch_top + 2, i, 0);
        }
    }
    g.m.draw(l.erase_mark);
    if (l.white_bar) g.m.fill_box(345, 325, 355, 329, 0);
}

void close_bar(Program& g, const SwatchLayout& l, bool reversed) {
    for (int k = 0; k < l.closing_count; ++k) {
        const Rect& r = l.closing[std::size_t(reversed ? l.closing_count - 1 - k : k)];
        g.m.fill_box(r.x1, r.y1, r.x2, r.y2, 7);
    }
}

}  // namespace

void draw_colour_label(Program& g) {
    if (g.p.uses_symbols) return;
    if (g.colour == kEraseSwatch) {
        for (std::string_view s : layout(g).erase_word) g.m.draw(s);
    } else if (g.colour == 15) {
        for (std::string_view s : kWhite) g.m.draw(s);
    }
}

void draw_colour_box(Program& g) {
    const SwatchLayout& l = layout(g);
    const Rect& b = l.colour_box;
    if (!g.p.uses_symbols) {
        g.m.fill_box(b.x1, b.y1, b.x2, b.y2, g.colour);
        return;
    }
    g.m.fill_box(b.x1, b.y1, b.x2, b.y2, l.lit);
    if (g.colour == kEraseSwatch) {
        for (std::string_view s : l.erase_word) g.m.draw(s);
        return;
    }
    for (int row = 0; row < l.symbol_rows; ++row)
        for (int j = 0; j < 6; ++j)
            draw_symbol(g, g.colour, l.symbol_x0 + 12 * j, l.symbol_y[std::size_t(row)]);
}

void PICKCOLOR(Program& g) {
    const SwatchLayout& l = layout(g);
    const int saved = g.colour;
    // Where the swatch row lies in the scroll bar's click zone, this row tells the key reader
    // to report a click there as a swatch click.
    if (const int row = g.p.pick(kSwatchClickRow)) g.click_r = row;
    draw_bar(g, l);

    std::string key = "NO";
    if (g.colour == kEmpty) g.colour = kEraseSwatch;
    for (;;) {
        if (key == kEscapeKey) {
            close_bar(g, l, false);
            g.colour = saved;
            show_selected(g);
            return;
        }
        if (key == kEnterKey) {
            close_bar(g, l, true);
            draw_colour_label(g);
            if (g.colour == kEraseSwatch) g.colour = kEmpty;
            return;
        }
        if (key == "*4") {
            g.colour = (g.click_c - 40) / 20;
            key = kEnterKey;
        }
        const Rect& s = l.marker_strip;
        if (l.strip_every_pass || key == "D" || key == "A")
            g.m.fill_box(s.x1, s.y1, s.x2, s.y2, 20);
        if (key == "D") ++g.colour;
        if (key == "A") --g.colour;
        if (g.colour == -1) g.colour = kEraseSwatch;
        if (g.colour == kEraseSwatch + 1) g.colour = 0;
        const int m = 20 * g.colour + 50;
        g.m.line(m - 5, l.marker_bottom, m, l.marker_bottom - 5, 0);
        g.m.line(m + 5, l.marker_bottom, m, l.marker_bottom - 5, 0);
        show_selected(g);
        if (key != kEnterKey) key = GETCOMMAND(g);
    }
}

}  // namespace design
