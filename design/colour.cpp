#include "design/colour.h"

#include <string_view>

#include "design/dialogs.h"
#include "design/keys/keys.h"

namespace design {

namespace {

constexpr int kEraseSwatch = 16;

constexpr std::string_view kErase[] = {
    "BM555,277 C 0 NR4 D6 NR4 U3 NR3", "BM565,277 C 0 ND6 R4 D3 L3 F3",
    "BM575,277 C 0 ND6 R4 ND6 D3 L4", "BM585,277 C 0 NR4 D3 R4 D3 L4",
    "BM595,277 C 0 NR4 D6 NR4 U3 NR3"};
constexpr std::string_view kWhite[] = {"BM553,277 C 0 D6 E3 F3 U6", "BM565,277 C 0 D6 U3 R4 U3 D6",
                                       "BM575,277 C 0 R4 L2 D6 L2 R4", "BM584,277 C 0 R6 L3 D6",
                                       "BM595,277 C 0 NR4 D6 NR4 U3 NR3"};

void fill_colour_box(Program& g) {
    g.m.fill_box(536, 271, 619, 289, g.colour);
    draw_colour_label(g);
}

}  // namespace

void draw_colour_label(Program& g) {
    if (g.colour == kEraseSwatch) {
        for (std::string_view s : kErase) g.m.draw(s);
    } else if (g.colour == 15) {
        for (std::string_view s : kWhite) g.m.draw(s);
    }
}

void PICKCOLOR(Program& g) {
    const int saved = g.colour;
    g.m.box(35, 317, 390, 337, 0);
    g.m.paint(56, 318, 20, 0);
    g.m.color(12, 0);
    print_at(g, 25, 55, " ENTER");
    g.m.color(14, 0);
    g.m.print(" = save color ");
    for (int i = 0; i <= kEraseSwatch; ++i) {
        g.m.box(20 * i + 40, 322, 20 * i + 60, 332, 0);
        g.m.paint(20 * i + 42, 324, i, 0);
    }
    g.m.draw("BM368,324 C 0 NR4 D6 NR4 U3 NR3");
    g.m.fill_box(345, 325, 355, 329, 0);

    std::string key = "NO";
    if (g.colour == kEmpty) g.colour = kEraseSwatch;
    for (;;) {
        if (key == kEscapeKey) {
            g.m.fill_box(35, 317, 420, 337, 7);
            g.m.fill_box(0, 335, 639, 349, 7);
            g.colour = saved;
            fill_colour_box(g);
            return;
        }
        if (key == kEnterKey) {
            g.m.fill_box(0, 335, 639, 349, 7);
            g.m.fill_box(35, 317, 420, 337, 7);
            draw_colour_label(g);
            if (g.colour == kEraseSwatch) g.colour = kEmpty;
            return;
        }
        if (key == "*4") {
            g.colour = (g.click_c - 40) / 20;
            key = kEnterKey;
        }
        g.m.fill_box(36, 333, 389, 336, 20);
        if (key == "D") ++g.colour;
        if (key == "A") --g.colour;
        if (g.colour == -1) g.colour = kEraseSwatch;
        if (g.colour == kEraseSwatch + 1) g.colour = 0;
        const int m = 20 * g.colour + 50;
        g.m.line(m - 5, 337, m, 332, 0);
        g.m.line(m + 5, 337, m, 332, 0);
        fill_colour_box(g);
        if (key != kEnterKey) key = GETCOMMAND(g);
    }
}

}  // namespace design
