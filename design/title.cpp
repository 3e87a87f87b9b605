#include "design/title.h"

#include "design/commands.h"
#include "design/title_letters.h"

namespace design {

const std::array<std::string_view, 4>& notice_lines() {
    static constexpr std::array<std::string_view, 4> lines = {
        "   Needlepad is free software: you may use,   ",
        "    copy, share and change it as you wish.    ",
        "    It comes with no warranty of any kind.    ",
        "     Copyright (c) 2026 Harlow Quiltworks     ",
    };
    return lines;
}

void draw_monogram_page(Program& g) {
    const std::string first = letter_string(20, 4, 9, letter_h_outline());
    const std::string second = letter_string(20, 4, 9, letter_q_outline());
    g.m.circle(320, 200, 250, 2, 0.1);
    g.m.paint(320, 220, 16, 2);
    g.m.draw("BM110,200");
    g.m.draw(first);
    g.m.draw("BM370,200");
    g.m.draw(second);
    g.m.locate(18, 27);
    g.m.print_line(kPresents);
}

void draw_logo_frame(Program& g) {
    g.m.draw("BM0,0");
    g.m.draw(" C 6 R639 D334 L639 U334 BF18 R601 D301 L601 U301 BL3 P 6,6");
    g.m.paint(100, 100, 16, 6);
    g.m.draw("BM0,0 C 0 BF18 NH18 R601 NE18 D301 NF18 L601 NG18 U301");
}

void print_notices(Program& g) {
    const std::string blank(kReleaseLine.size(), ' ');
    const auto& notice = notice_lines();
    const std::string_view rows[] = {kReleaseLine, blank, notice[0], notice[1],
                                     notice[2],    blank, notice[3]};
    g.m.color(14);
    int row = 13;
    for (std::string_view text : rows) {
        g.m.locate(row++, 17);
        g.m.print_line(text);
    }
}

void TITLE(Program& g) {
    g.m.arm([&g](int) { NOADAPTER(g); });
    g.m.screen(g.p.design_mode, 0);
    draw_monogram_page(g);
    g.m.pause(5);

    g.m.cls();
    draw_logo_frame(g);
    g.error_flag = 0;
    g.arm_flag_trap();
    g.m.open_read(kLogoFile);
    if (g.error_flag != 0) {
        g.m.text_mode();
        g.m.locate(10, 1);
        g.m.print_line("Error reading LOGO.HQW file.");
        g.m.end(1);
    }
    draw_logo(g);
    g.m.close();
    print_notices(g);
    g.m.pause(5);
}

}  // namespace design
