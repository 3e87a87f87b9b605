#include "design/dialogs.h"

#include <cctype>

#include "design/keys/keys.h"

namespace design {

void text_colour(Program& g, int fg, int bg) {
    if (g.p.kind == profiles::Kind::Ega) g.m.color(fg, bg);
}

void print_at(Program& g, int row, int col, std::string_view text) {
    g.m.locate(row, col);
    g.m.print(text);
}

namespace {

std::string upper(std::string s) {
    for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

bool between(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

}  // namespace

void SHOWMSG(Program& g, std::string_view text) {
    g.m.fill_box(19, 321, 421, 336, 0);
    g.m.box(14, 317, 426, 340, 0);
    g.m.line(14, 317, 19, 322, 0);
    g.m.line(421, 336, 426, 340, 0);
    g.m.paint(423, 335, 8, 0);
    g.m.line(14, 340, 19, 336, 0);
    g.m.line(421, 321, 426, 317, 0);
    g.m.color(12, 0);
    print_at(g, 24, 5 + (45 - int(text.size())) / 2, text);
}

void CLEARMSG(Program& g) {
    g.m.fill_box(14, 317, 426, 340, 7);
}

void ERRBEEP(Program& g) {
    g.m.tone(700, 1);
    g.m.tone(800, 1);
    g.m.tone(750, 1);
}

std::string YESNO(Program& g, std::string_view question) {
    SHOWMSG(g, "");
    std::string answer;
    g.m.color(12, 0);
    print_at(g, 24, 5, question);
    g.m.color(14, 0);
    print_at(g, 24, 44, "Y");
    g.m.color(12, 0);
    g.m.print("es   ");
    g.m.color(14, 0);
    g.m.print("N");
    g.m.color(12, 0);
    g.m.print("o ");
    g.m.fill_box(379, 321, 381, 336, 8);
    g.m.fill_box(332, 321, 334, 336, 7);
    const bool mouse = g.mouse_present == 1;
    if (mouse) g.m.mouse(1);
    while (answer != "Y" && answer != "N") {
        while (answer.empty()) {
            answer = g.m.inkey();
            if (!mouse) continue;
            const screen::MouseRegs r = g.m.mouse(5, 0);
            if (r.bx > 0 && between(r.dx, 322, 335)) {
                if (between(r.cx, 335, 378)) answer = "Y";
                if (between(r.cx, 382, 420)) answer = "N";
            }
        }
        if (answer == kEscapeKey) answer = "N";
        answer = upper(answer);
        if (answer != "Y" && answer != "N") {
            ERRBEEP(g);
            answer.clear();
        }
    }
    if (mouse) g.m.mouse(2);
    g.m.fill_box(14, 317, 426, 340, 7);
    return answer;
}

std::string CHOOSE(Program& g, std::string_view question, std::string_view first,
                   std::string_view second) {
    const screen::Block under = g.m.get_block(104, 149, 516, 172);
    g.m.fill_box(104, 149, 516, 172, 15);
    g.m.fill_box(109, 153, 511, 168, 0);
    g.m.box(104, 149, 516, 172, 0);
    g.m.line(104, 149, 109, 154, 0);
    g.m.line(511, 168, 516, 172, 0);
    g.m.paint(513, 162, 8, 0);
    g.m.line(104, 172, 109, 168, 0);
    g.m.line(511, 153, 516, 149, 0);

    std::string answer;
    const std::string key1(first.substr(0, 1));
    const std::string key2(second.substr(0, 1));
    g.m.color(12, 0);
    print_at(g, 12, 16, question);
    g.m.color(14, 0);
    print_at(g, 12, 54, key1);
    g.m.color(12, 0);
    g.m.print(first.substr(1));
    g.m.locate(12, 60);
    g.m.color(14, 0);
    g.m.print(key2);
    g.m.color(12, 0);
    g.m.print(second.substr(1));
    g.m.fill_box(462, 153, 464, 168, 8);
    g.m.fill_box(412, 153, 414, 168, 7);

    const bool mouse = g.mouse_present == 1;
    if (mouse) {
        g.m.mouse(29, 1);
        g.m.mouse(1);
    }
    while (answer != key1 && answer != key2 && answer != kEscapeKey) {
        while (answer.empty()) {
            answer = g.m.inkey();
            if (!mouse) continue;
            const screen::MouseRegs r = g.m.mouse(5, 0);
            if (r.bx > 0 && between(r.dx, 154, 167)) {
                if (between(r.cx, 415, 461)) answer = key1;
                if (between(r.cx, 465, 510)) answer = key2;
            }
        }
        answer = upper(answer);
        if (answer != key1 && answer != key2 && answer != kEscapeKey) {
            ERRBEEP(g);
            answer.clear();
        }
    }
    if (mouse) {
        g.m.mouse(2);
        g.m.mouse(29, 0);
    }
    g.m.put_block(under, 104, 149);
    return answer;
}

}  // namespace design
