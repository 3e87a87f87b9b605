#include "design/title.h"

#include <span>

#include "design/dialogs.h"
#include "design/draw_steps.h"
#include "design/title_letters.h"

namespace design {

namespace {

enum class Ellipse { None, FilledBeforeLetters, OutlineAfterLetters };

// What the title pages of one build draw and where.
struct TitleLayout {
    screen::ModeId mode;
    int scale, outline, fill;  // the monogram letters
    std::string_view first_at, second_at;
    Ellipse ellipse;
    int ellipse_x;
    int presents_row, presents_column;
    // The second page starts with the mode selected again instead of a clear screen.
    bool reselects_mode;
    std::span<const Step> frame;  // drawing-macro strings and paint fills
    int text_colour;              // -1: none set
    int text_column;
    // The mode is checked through the error flag after selecting it (else an adapter
    // handler is armed before it), and the flag is left as it is before the logo is read
    // (else cleared).
    bool mode_checked_by_flag;
    bool keeps_flag_before_logo;
};

constexpr std::string_view kEgaFrame =
    " C 6 R639 D334 L639 U334 BF18 R601 D301 L601 U301 BL3 P 6,6";
constexpr std::string_view kEgaBevels = "BM0,0 C 0 BF18 NH18 R601 NE18 D301 NF18 L601 NG18 U301";
constexpr std::string_view kHerculesFrame =
    " C 6 R637 D316 L637 U316 BF18 R599 D283 L599 U283 BL3 P 6,6";
constexpr std::string_view kHerculesBevels =
    "BM40,12 C0 BF18 NH18 R601 NE18 D280 NF18 L601 NG18 U280";

constexpr Step kEgaTitleFrame[] = {steps::macro("BM0,0"), steps::macro(kEgaFrame),
                                   steps::paint(100, 100, 16, 6), steps::macro(kEgaBevels)};
constexpr Step kCgaTitleFrame[] = {steps::macro("BM60,10 C2 H5 R211 NG5 D101 NH5 L211 NE5 U101"),
                                   steps::macro("BM60,10 C2 R201 D91 L201 U91 BF3 P3,2")};
constexpr Step kHerculesTitleFrame[] = {steps::macro("BM40,12"), steps::macro(kHerculesFrame),
                                        steps::paint(100, 100, 16, 6),
                                        steps::macro(kHerculesBevels)};

constexpr profiles::PerBuild<TitleLayout> kLayouts = {
    // EGA
    {screen::ModeId::Ega, 20, 4, 9, "BM110,200", "BM370,200", Ellipse::FilledBeforeLetters, 320, 18,
     27, false, kEgaTitleFrame, 14, 17, false, false},
    // CGA
    {screen::ModeId::CgaFour, 10, 3, 2, "BM50,100", "BM180,100", Ellipse::None, 0, 18, 7, false,
     kCgaTitleFrame, -1, 1, true, true},
    // Hercules
    {screen::ModeId::Hercules, 20, 16, 16, "BM150,200", "BM410,200", Ellipse::OutlineAfterLetters,
     360, 18, 29, true, kHerculesTitleFrame, -1, 17, false, false},
};

const TitleLayout& layout(const Program& g) {
    return g.p.pick(kLayouts);
}

constexpr std::string_view kBlanks = "                                              ";

void draw_ellipse(Program& g, const TitleLayout& t) {
    g.m.circle(t.ellipse_x, 200, 250, 2, 0.1);
}

// CGA: the four-colour mode with the error-flag trap; without it the build's own two lines
// and the end, in whatever mode the screen is in. The other builds end in the adapter
// message as soon as their mode fails.
void select_title_mode(Program& g, const TitleLayout& t) {
    if (!t.mode_checked_by_flag) {
        g.m.arm([&g](int) { NOADAPTER(g); });
        g.m.screen(t.mode, 0);
        return;
    }
    g.arm_flag_trap();
    g.m.screen(t.mode, 0);
    if (g.error_flag != 0) {
        print_at(g, 5, 5, g.p.adapter_line);
        print_at(g, 6, 5, kCgaAdapterLine2);
        g.m.end(1);
    }
    // In the four-colour mode this colour is the background: blue.
    g.m.color(1);
}

// A blank second page; scale 4 again after the letters.
void start_logo_page(Program& g, const TitleLayout& t) {
    if (t.reselects_mode) g.m.screen(t.mode, 0);
    // Selecting the mode again keeps the page's picture here, so it is cleared as well.
    g.m.cls();
}

}  // namespace

void NOADAPTER(Program& g) {
    g.m.disarm();
    g.m.text_mode();
    g.m.cls();
    print_at(g, 5, 5, g.p.adapter_line);
    print_at(g, 6, 5, "Unable to run on this display.");
    g.m.end(1);
}

const std::array<std::string_view, 4>& notice_lines() {
    static constexpr std::array<std::string_view, 4> lines = {
        "   Needlepad is free software: you may use,   ",
        "    copy, share and change it as you wish.    ",
        "    It comes with no warranty of any kind.    ",
        "     Copyright (c) 2026 Harlow Quiltworks     ",
    };
    return lines;
}

const std::array<std::string_view, 5>& cga_notice_lines() {
    static constexpr std::array<std::string_view, 5> lines = {
        "  Needlepad is free software: you may  ", " use, copy, share and change it as you ",
        "    wish. It comes with no warranty    ", "             of any kind.              ",
        " Copyright (c) 2026 Harlow Quiltworks  ",
    };
    return lines;
}

std::vector<TitleText> title_texts(const Program& g) {
    const auto& n = notice_lines();
    const auto& c = cga_notice_lines();
    // The EGA and Hercules pages differ only in their release line.
    const auto eighty_columns = [&](std::string_view release) {
        return std::vector<TitleText>{{13, release}, {14, kBlanks}, {15, n[0]}, {16, n[1]},
                                      {17, n[2]},    {18, kBlanks}, {19, n[3]}};
    };
    const profiles::PerBuild<std::vector<TitleText>> texts{
        .ega = eighty_columns(kReleaseLine),
        .cga = {{15, kCgaReleaseLine},
                {16, kBlanks.substr(0, 39)},
                {17, c[0]},
                {18, c[1]},
                {20, c[2]},
                {22, c[3]},
                {23, c[4]}},
        .hercules = eighty_columns(kHerculesReleaseLine),
    };
    return g.p.pick(texts);
}

int title_text_column(const Program& g) {
    return layout(g).text_column;
}

void draw_monogram_page(Program& g) {
    const TitleLayout& t = layout(g);
    const std::string first = letter_string(t.scale, t.outline, t.fill, letter_h_outline());
    const std::string second = letter_string(t.scale, t.outline, t.fill, letter_q_outline());
    if (t.ellipse == Ellipse::FilledBeforeLetters) {
        draw_ellipse(g, t);
        g.m.paint(t.ellipse_x, 220, 16, 2);
    }
    g.m.draw(t.first_at);
    g.m.draw(first);
    g.m.draw(t.second_at);
    g.m.draw(second);
    if (t.ellipse == Ellipse::OutlineAfterLetters) draw_ellipse(g, t);
    g.m.locate(t.presents_row, t.presents_column);
    g.m.print_line(kPresents);
}

void draw_logo_frame(Program& g) {
    draw_steps(g, layout(g).frame);
}

void print_notices(Program& g) {
    const TitleLayout& t = layout(g);
    if (t.text_colour >= 0) g.m.color(t.text_colour);
    for (const TitleText& line : title_texts(g)) {
        g.m.locate(line.row, t.text_column);
        g.m.print_line(line.text);
    }
}

void TITLE(Program& g) {
    const TitleLayout& t = layout(g);
    select_title_mode(g, t);
    draw_monogram_page(g);
    g.m.pause(5);

    start_logo_page(g, t);
    draw_logo_frame(g);
    // CGA: the flag is still 0 from the mode check.
    if (!t.keeps_flag_before_logo) g.error_flag = 0;
    g.arm_flag_trap();
    g.m.open_read(kLogoFile);
    if (g.error_flag != 0) {
        g.m.text_mode();
        g.m.locate(10, 1);
        g.m.print_line("Error reading LOGO.HQW file.");
        g.m.hint(std::string(kLogoFile) + " was looked for in " + g.m.folder_path() +
                 "; tools/needlepad.sh run puts a copy in its run/ folder and starts there");
        g.m.end(1);
    }
    draw_logo(g);
    g.m.close();
    print_notices(g);
    g.m.pause(5);
}

}  // namespace design
