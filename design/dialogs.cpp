/*
 * Draws the message line, the yes/no prompt and the two-choice prompt from per-build tables, and
 * reads the answers from keyboard or mouse. layout() picks the running build's DialogLayout, which
 * holds the drawing steps, text columns and click areas. SHOWMSG draws the panel and centred text,
 * and CLEARMSG undoes it. In builds where the message saves the screen, CLEARMSG puts back the
 * block SHOWMSG saved, so the two are used in pairs. YESNO opens with SHOWMSG and closes with
 * CLEARMSG, while CHOOSE saves and restores the block under its own box. Both poll inkey and mouse
 * function 5 until a valid answer arrives, beeping at anything else.
 */
#include "design/dialogs.h"

#include <cctype>
#include <span>

#include "design/draw_steps.h"
#include "design/keys/keys.h"
#include "screen/geometry.h"

namespace design {

namespace {

using screen::Rect;

// A piece of text printed in a colour (the colour is set only where the build sets colours).
struct Piece {
    std::string_view text;
    int colour;
};

// Inclusive at both ends: {322, 335} holds 322 and 335 themselves.
struct Range {
    int lo, hi;
    bool holds(int v) const { return v >= lo && v <= hi; }
};

// Everything of the message line and the two prompts that differs between builds.
struct DialogLayout {
    // Message line: the panel SHOWMSG draws and the resting area CLEARMSG fills (not used
    // where the message line saves the whole screen). Its row and the question's column
    // are the profile's.
    std::span<const Step> message_panel;
    Rect message_rest;
    // YESNO: the answers' place and pieces, the bars, the click areas.
    int answers_col;
    std::span<const Piece> answers;
    std::span<const Step> yesno_bars;
    // Pixel areas that count as a click on an answer, and only when the y lies in yesno_y. They
    // sit between the bars, e.g. EGA yes_x 335..378 lies between the bars at 332..334 and
    // 379..381.
    Range yesno_y, yes_x, no_x;
    // CHOOSE: the block saved under the box, the box, the text places, the bars, the click
    // areas.
    Rect choose_saved;
    std::span<const Step> choose_box;
    int choose_row, choose_question_col, choose_first_col, choose_second_col;
    std::span<const Step> choose_bars;
    // Compared against the pointer x after it is divided by the display's mouse x scale; YESNO
    // compares the raw x.
    Range choose_y, first_x, second_x;
};

// The panel's top and right band are painted dark between the first two bevels and the
// last two.
constexpr Step kEgaMessagePanel[] = {
    {Step::Fill, {19, 321, 421, 336}, 0},  {Step::Box, {14, 317, 426, 340}, 0},
    {Step::Line, {14, 317, 19, 322}, 0},   {Step::Line, {421, 336, 426, 340}, 0},
    {Step::Paint, {423, 335, 0, 0}, 8, 0}, {Step::Line, {14, 340, 19, 336}, 0},
    {Step::Line, {421, 321, 426, 317}, 0},
};
constexpr Step kCgaMessagePanel[] = {
    {Step::Fill, {20, 165, 435, 195}, 0},
    {Step::Box, {35, 170, 420, 190}, 15},
};
constexpr Step kHerculesMessagePanel[] = {
    {Step::Fill, {19, 321, 471, 336}, 0},  {Step::Box, {14, 317, 476, 340}, 0},
    {Step::Line, {14, 317, 19, 322}, 0},   {Step::Line, {471, 336, 476, 340}, 0},
    {Step::Paint, {473, 335, 0, 0}, 8, 0}, {Step::Line, {14, 340, 19, 336}, 0},
    {Step::Line, {471, 321, 476, 317}, 0},
};

constexpr Piece kEgaAnswers[] = {{"Y", 14}, {"es   ", 12}, {"N", 14}, {"o ", 12}};
constexpr Piece kCgaAnswers[] = {{"(Y)es   (N)o", 12}};
constexpr Piece kHerculesAnswers[] = {{"Yes   No", 12}};

constexpr Step kEgaYesNoBars[] = {
    {Step::Fill, {379, 321, 381, 336}, 8},
    {Step::Fill, {332, 321, 334, 336}, 7},
};
constexpr Step kCgaYesNoBars[] = {
    {Step::Fill, {368, 170, 370, 190}, 8},
    {Step::Fill, {315, 170, 317, 190}, 8},
};
constexpr Step kHerculesYesNoBars[] = {
    {Step::Fill, {380, 321, 382, 336}, 8},
    {Step::Fill, {429, 321, 431, 336}, 8},
};

constexpr Step kEgaChooseBox[] = {
    {Step::Fill, {104, 149, 516, 172}, 15}, {Step::Fill, {109, 153, 511, 168}, 0},
    {Step::Box, {104, 149, 516, 172}, 0},   {Step::Line, {104, 149, 109, 154}, 0},
    {Step::Line, {511, 168, 516, 172}, 0},  {Step::Paint, {513, 162, 0, 0}, 8, 0},
    {Step::Line, {104, 172, 109, 168}, 0},  {Step::Line, {511, 153, 516, 149}, 0},
};
constexpr Step kCgaChooseBox[] = {
    {Step::Fill, {5, 160, 315, 195}, 15},
    {Step::Fill, {12, 165, 308, 190}, 0},
};
constexpr Step kHerculesChooseBox[] = {
    {Step::Fill, {139, 149, 551, 172}, 15}, {Step::Fill, {144, 153, 546, 168}, 0},
    {Step::Box, {139, 149, 551, 172}, 0},   {Step::Line, {139, 149, 144, 154}, 0},
    {Step::Line, {546, 168, 551, 172}, 0},  {Step::Paint, {548, 162, 0, 0}, 8, 0},
    {Step::Line, {139, 172, 144, 168}, 0},  {Step::Line, {546, 153, 551, 149}, 0},
};

constexpr Step kEgaChooseBars[] = {
    {Step::Fill, {462, 153, 464, 168}, 8},
    {Step::Fill, {412, 153, 414, 168}, 7},
};
constexpr Step kCgaChooseBars[] = {
    {Step::Fill, {264, 165, 266, 190}, 15},
    {Step::Fill, {217, 165, 219, 190}, 15},
};
constexpr Step kHerculesChooseBars[] = {
    {Step::Fill, {499, 153, 501, 168}, 8},
    {Step::Fill, {450, 153, 452, 168}, 7},
};

constexpr profiles::PerBuild<DialogLayout> kLayouts{
    .ega = {.message_panel = kEgaMessagePanel,
            .message_rest = {14, 317, 426, 340},
            .answers_col = 44,
            .answers = kEgaAnswers,
            .yesno_bars = kEgaYesNoBars,
            .yesno_y = {322, 335},
            .yes_x = {335, 378},
            .no_x = {382, 420},
            .choose_saved = {104, 149, 516, 172},
            .choose_box = kEgaChooseBox,
            .choose_row = 12,
            .choose_question_col = 16,
            .choose_first_col = 54,
            .choose_second_col = 60,
            .choose_bars = kEgaChooseBars,
            .choose_y = {154, 167},
            .first_x = {415, 461},
            .second_x = {465, 510}},
    .cga = {.message_panel = kCgaMessagePanel,
            .message_rest = {0, 0, 0, 0},
            .answers_col = 41,
            .answers = kCgaAnswers,
            .yesno_bars = kCgaYesNoBars,
            .yesno_y = {171, 189},
            .yes_x = {318, 367},
            .no_x = {371, 419},
            .choose_saved = {5, 160, 315, 195},
            .choose_box = kCgaChooseBox,
            .choose_row = 23,
            .choose_question_col = 3,
            .choose_first_col = 29,
            .choose_second_col = 35,
            .choose_bars = kCgaChooseBars,
            .choose_y = {165, 190},
            .first_x = {220, 263},
            .second_x = {267, 314}},
    .hercules = {.message_panel = kHerculesMessagePanel,
                 .message_rest = {14, 317, 476, 340},
                 .answers_col = 44,
                 .answers = kHerculesAnswers,
                 .yesno_bars = kHerculesYesNoBars,
                 .yesno_y = {322, 335},
                 .yes_x = {383, 428},
                 .no_x = {432, 470},
                 .choose_saved = {134, 149, 551, 172},
                 .choose_box = kHerculesChooseBox,
                 .choose_row = 12,
                 .choose_question_col = 18,
                 .choose_first_col = 52,
                 .choose_second_col = 57,
                 .choose_bars = kHerculesChooseBars,
                 .choose_y = {154, 167},
                 .first_x = {453, 498},
                 .second_x = {502, 545}},
};

// The reference points into a constexpr table, so it stays valid for the program's whole run.
const DialogLayout& layout(const Program& g) {
    return g.p.pick(kLayouts);
}

// The cast to unsigned char keeps toupper defined for characters above 127; non-letters such as
// Escape pass through unchanged.
std::string upper(std::string s) {
    for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

}  // namespace

// The text is centred in 45 columns from column 5, with truncating division. A 21-character text
// starts at 5 + 12 = 17, and an empty one at 27.
void SHOWMSG(Program& g, std::string_view text) {
    const DialogLayout& l = layout(g);
    // Each call overwrites whole_screen, so a second SHOWMSG before CLEARMSG would save the screen
    // with the first panel on it.
    if (g.p.message_saves_screen) g.whole_screen = g.m.get_block(0, 0, 639, 199);
    draw_steps(g, l.message_panel);
    text_colour(g, 12, 0);
    print_at(g, g.p.message_row, 5 + (45 - int(text.size())) / 2, text);
}

void CLEARMSG(Program& g) {
    if (g.p.message_saves_screen) {
        g.m.put_block(g.whole_screen, 0, 0);
        return;
    }
    // The resting area equals the panel's outer box (EGA 14,317..426,340), so a fill in colour 7
    // covers the whole panel.
    const Rect& r = layout(g).message_rest;
    g.m.fill_box(r.x1, r.y1, r.x2, r.y2, 7);
}

void ERRBEEP(Program& g) {
    g.m.tone(700, 1);
    g.m.tone(800, 1);
    g.m.tone(750, 1);
}

// SHOWMSG with empty text draws the panel, and saves the screen where the build does, so the
// question can be printed at prompt_column.
std::string YESNO(Program& g, std::string_view question) {
    const DialogLayout& l = layout(g);
    SHOWMSG(g, "");
    std::string answer;
    text_colour(g, 12, 0);
    print_at(g, g.p.message_row, g.p.prompt_column, question);
    g.m.locate(g.p.message_row, l.answers_col);
    // The pieces print one after another from the cursor, so the EGA "Y", "es   ", "N", "o " read
    // as one line with the key letters in colour 14.
    for (const Piece& piece : l.answers) {
        text_colour(g, piece.colour, 0);
        g.m.print(piece.text);
    }
    draw_steps(g, l.yesno_bars);
    // Only the value 1 counts as a mouse; any other value leaves the prompt keyboard-only.
    const bool mouse = g.mouse_present == 1;
    if (mouse) g.m.mouse(1);
    while (answer != "Y" && answer != "N") {
        while (answer.empty()) {
            // A click polled in the same pass replaces any key read, but only if it lands in an
            // answer area. A click elsewhere leaves the key, or leaves answer empty so the poll
            // repeats.
            answer = g.m.inkey();
            if (!mouse) continue;
            const screen::MouseRegs r = g.m.mouse(5, 0);
            if (r.bx > 0 && l.yesno_y.holds(r.dx)) {
                if (l.yes_x.holds(r.cx)) answer = "Y";
                if (l.no_x.holds(r.cx)) answer = "N";
            }
        }
        // Escape counts as No. It is mapped before uppercasing because it is not one of the
        // accepted letters.
        if (answer == kEscapeKey) answer = "N";
        answer = upper(answer);
        // Lower-case y and n were already accepted by upper(). Any other key, such as "Q", beeps
        // and empties answer, so the inner loop waits again.
        if (answer != "Y" && answer != "N") {
            ERRBEEP(g);
            answer.clear();
        }
    }
    if (mouse) g.m.mouse(2);
    CLEARMSG(g);
    return answer;
}

// A typed key is uppercased before comparison, so a choice answers to its key only when its first
// letter is upper case. A click returns key1 or key2 as given.
std::string CHOOSE(Program& g, std::string_view question, std::string_view first,
                   std::string_view second) {
    const DialogLayout& l = layout(g);
    const Rect& saved = l.choose_saved;
    // The block under the box is kept so that the restore at the end leaves no trace of the
    // prompt.
    const screen::Block under = g.m.get_block(saved.x1, saved.y1, saved.x2, saved.y2);
    draw_steps(g, l.choose_box);

    std::string answer;
    const std::string key1(first.substr(0, 1));
    const std::string key2(second.substr(0, 1));
    text_colour(g, 12, 0);
    print_at(g, l.choose_row, l.choose_question_col, question);
    text_colour(g, 14, 0);
    // Each choice prints its first letter in colour 14 and the rest in 12; the first choice's rest
    // follows the cursor directly.
    print_at(g, l.choose_row, l.choose_first_col, key1);
    text_colour(g, 12, 0);
    g.m.print(first.substr(1));
    g.m.locate(l.choose_row, l.choose_second_col);
    text_colour(g, 14, 0);
    g.m.print(key2);
    text_colour(g, 12, 0);
    g.m.print(second.substr(1));
    draw_steps(g, l.choose_bars);

    const bool mouse = g.mouse_present == 1;
    // The box is shown on the cloth page where there is one; the pointer goes there too.
    if (mouse && g.p.has_cloth_page()) g.m.mouse(29, 1);
    if (mouse) g.m.mouse(1);
    // Unlike YESNO, Escape ends the prompt and is returned as it is.
    while (answer != key1 && answer != key2 && answer != kEscapeKey) {
        while (answer.empty()) {
            answer = g.m.inkey();
            if (!mouse) continue;
            const screen::MouseRegs r = g.m.mouse(5, 0);
            // The click areas are pixels of the box as drawn; in the 320-wide mode, where
            // the CGA build asks while its cloth picture is shown, the driver reports x
            // doubled.
            const int x = r.cx / g.m.display().info().mouse_x_scale;
            // Only x is scaled. The y is compared raw against choose_y: a CGA click reported at x
            // 450 becomes 225, inside first_x 220..263.
            if (r.bx > 0 && l.choose_y.holds(r.dx)) {
                if (l.first_x.holds(x)) answer = key1;
                if (l.second_x.holds(x)) answer = key2;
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
        // The page is set back to 0 whenever a mouse is present, whether or not it was moved to
        // the cloth page.
        g.m.mouse(29, 0);
    }
    // The block is put back only after the pointer is hidden.
    g.m.put_block(under, saved.x1, saved.y1);
    return answer;
}

}  // namespace design
