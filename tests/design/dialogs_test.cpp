// The message line, the beep and the two prompts on every build. The EGA draws them in
// colours; the two-colour builds set no text colour. CGA: one page, so the message line
// saves and restores the whole screen. Hercules: the EGA shapes widened for the 720-pixel
// screen, 9 x 14 text cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "profiles/profile.h"
#include "tests/design/support/builds.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"

namespace {

using namespace design;
using testing_support::Build;
using testing_support::count_colour;
using testing_support::OutlineIs;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::SessionOptions;

constexpr int kLit = 1;  // every colour above 0 shows lit in the two-colour mode

SessionOptions cga() {
    return testing_support::cga_build().options();
}

// Start-up, then the design screen's two-colour mode with something on it to cover and
// put back.
void start(Session& s) {
    s.startup();
    s.m().screen(screen::ModeId::Cga, 0, 0);
    s.g().m.fill_box(0, 100, 639, 199, 15);
    s.g().m.circle(200, 170, 40, 0, 5.0 / 12);
}

::testing::AssertionResult CgaTextAt(const screen::Page& page, int row, int col,
                                     std::string_view text) {
    return testing_support::TextInMode(page, screen::ModeId::Cga, row, col, text);
}

// The message panel: a black band with a lit outline inside it. The text row (y 176..183)
// is left out at the left edge: a message starting at column 5 covers that part.
void ExpectCgaMessagePanel(const screen::Page& p) {
    EXPECT_TRUE(RectIs(p, 20, 165, 435, 169, 0));
    EXPECT_TRUE(RectIs(p, 20, 191, 435, 195, 0));
    EXPECT_TRUE(RectIs(p, 20, 165, 31, 195, 0));
    EXPECT_TRUE(RectIs(p, 421, 165, 435, 195, 0));
    EXPECT_TRUE(RectIs(p, 35, 170, 420, 170, kLit));
    EXPECT_TRUE(RectIs(p, 35, 190, 420, 190, kLit));
    EXPECT_TRUE(RectIs(p, 420, 170, 420, 190, kLit));
    EXPECT_TRUE(RectIs(p, 35, 170, 35, 175, kLit));
    EXPECT_TRUE(RectIs(p, 35, 184, 35, 190, kLit));
    // Above and below the text row, left of where YESNO puts its bars.
    EXPECT_TRUE(RectIs(p, 36, 171, 300, 175, 0));
    EXPECT_TRUE(RectIs(p, 36, 184, 300, 189, 0));
}

SessionOptions hercules() {
    return testing_support::hercules_build().options();
}

::testing::AssertionResult HerculesTextAt(const screen::Page& page, int row, int col,
                                          std::string_view text) {
    return testing_support::TextInMode(page, screen::ModeId::Hercules, row, col, text);
}

// The bevelled message panel over a resting message line.
void ExpectHerculesMessagePanel(const screen::Page& p) {
    EXPECT_TRUE(OutlineIs(p, 14, 317, 476, 340, 0));
    // The inside, above and below the text row, left of where YESNO puts its bars.
    EXPECT_TRUE(RectIs(p, 19, 321, 370, 321, 0));
    EXPECT_TRUE(RectIs(p, 19, 336, 370, 336, 0));
    EXPECT_TRUE(RectIs(p, 20, 318, 468, 320, kLit));   // top band
    EXPECT_TRUE(RectIs(p, 472, 323, 475, 335, kLit));  // right band
    EXPECT_TRUE(RectIs(p, 20, 337, 468, 339, kLit));   // bottom band
    EXPECT_TRUE(RectIs(p, 15, 324, 18, 334, kLit));    // left band
    // The four corner bevels cross the bands.
    EXPECT_EQ(p.at(16, 319), 0);
    EXPECT_GT(count_colour(p, 472, 318, 475, 320, 0), 0);
    EXPECT_GT(count_colour(p, 472, 337, 475, 339, 0), 0);
    EXPECT_GT(count_colour(p, 15, 337, 18, 339, 0), 0);
}

// Every pixel outside (x1,y1)-(x2,y2) is as it was.
::testing::AssertionResult UnchangedOutside(const std::vector<std::uint8_t>& before,
                                            const screen::Page& p, int x1, int y1, int x2, int y2) {
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (x >= x1 && x <= x2 && y >= y1 && y <= y2) continue;
            if (p.at(x, y) != before[std::size_t(y * p.width + x)])
                return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") changed";
        }
    return ::testing::AssertionSuccess();
}

struct AnswerCase {
    const char* input;
    std::string answer;
    unsigned beeps = 0;  // refused inputs before the answer
};

struct Text {
    int row, column;
    std::string text;
};

struct Rect {
    int x1, y1, x2, y2;
    const char* note;
};

// YESNO's prompt on a two-colour build: the screen before it, the panel, the texts, the lit
// bars and the blank places.
struct PromptRow {
    const Build* build;
    void (*before_prompt)(Session&);
    void (*expect_message_panel)(const screen::Page&);
    std::vector<Text> prompt_texts;
    std::vector<Rect> prompt_bars;
    std::vector<Rect> prompt_blanks;
};

const PromptRow kPromptRows[] = {
    {&testing_support::cga_build(),
     start,
     ExpectCgaMessagePanel,
     {{23, 6, "Are you sure you want to exit ?"}, {23, 41, "(Y)es"}, {23, 49, "(N)o"}},
     {{368, 170, 370, 190, ""}, {315, 170, 317, 190, ""}},
     {}},
    {&testing_support::hercules_build(),
     [](Session& s) {
         s.startup();
         CLEARMSG(s.g());
     },
     ExpectHerculesMessagePanel,
     {{24, 5, "Are you sure you want to exit ?"}, {24, 44, "Yes"}, {24, 50, "No"}},
     {{380, 321, 382, 336, ""}, {429, 321, 431, 336, ""}},
     {{432, 322, 440, 335, "the blank before \"No\""},
      {459, 322, 471, 335, "nothing after \"No\""}}},
};

class YesNoPrompt : public testing::TestWithParam<PromptRow> {};

TEST_P(YesNoPrompt, PanelTextsAndBarsOnTheTwoColourBuilds) {
    const PromptRow& b = GetParam();
    const screen::ModeId mode = b.build->profile.design_mode;
    Session s(testing_support::kSkipTitle, b.build->options());
    b.before_prompt(s);
    EXPECT_EQ(s.call([](Program& g) { YESNO(g, "Are you sure you want to exit ?"); }), 3);
    const auto& p = s.page(0);
    b.expect_message_panel(p);
    for (const auto& t : b.prompt_texts)
        EXPECT_TRUE(testing_support::TextInMode(p, mode, t.row, t.column, t.text));
    for (const auto& r : b.prompt_bars) EXPECT_TRUE(RectIs(p, r.x1, r.y1, r.x2, r.y2, kLit));
    for (const auto& r : b.prompt_blanks)
        EXPECT_TRUE(RectIs(p, r.x1, r.y1, r.x2, r.y2, 0)) << r.note;
    EXPECT_TRUE(s.m().mouse_driver().pointer_shown());
}

INSTANTIATE_TEST_SUITE_P(Builds, YesNoPrompt, testing::ValuesIn(kPromptRows),
                         testing_support::build_row_name<PromptRow>);

// YESNO answered: the screen before it, the question, the inputs, and the message line
// afterwards: resting in `rest_colour`, or (-1) the whole page as it was.
struct YesNoRow {
    const Build* build;
    void (*before)(Session&);
    const char* question;
    std::vector<AnswerCase> answers;
    Rect line;
    int rest_colour;
};

const YesNoRow kYesNoRows[] = {
    {&testing_support::ega_build(),
     [](Session& s) { s.startup(); },
     "Are you sure you want to exit ?",
     {
         {"key y\n", "Y"},
         {"key Y\n", "Y"},
         {"key n\n", "N"},
         {"key N\n", "N"},
         {"key Esc\n", "N"},
         {"key x\nkey y\n", "Y", 1},
         {"key Left\nkey n\n", "N", 1},
         {"click 350 330\n", "Y"},
         {"click 400 330\n", "N"},
         {"click 100 330\nkey y\n", "Y"},  // a click beside the answers changes nothing
     },
     {14, 317, 426, 340, ""},
     7},
    {&testing_support::cga_build(),
     start,
     "Are you sure you want to clear ?",
     {
         {"key y\n", "Y"},
         {"key N\n", "N"},
         {"key Esc\n", "N"},
         {"key x\nkey y\n", "Y", 1},
         {"click 318 171\n", "Y"},
         {"click 367 189\n", "Y"},
         {"click 371 180\n", "N"},
         {"click 419 180\n", "N"},
         {"click 369 180\nkey n\n", "N"},  // the bar between the answers
         {"click 340 170\nkey y\n", "Y"},  // on the panel outline, above the click area
         {"click 340 190\nkey n\n", "N"},  // below it
     },
     {0, 0, 0, 0, ""},
     -1},
    {&testing_support::hercules_build(),
     [](Session& s) { s.startup(); },
     "Are you sure you want to clear ?",
     {
         {"key y\n", "Y"},
         {"key N\n", "N"},
         {"key Esc\n", "N"},
         {"key Left\nkey n\n", "N", 1},
         {"click 383 322\n", "Y"},
         {"click 428 335\n", "Y"},
         {"click 432 330\n", "N"},
         {"click 470 330\n", "N"},
         {"click 381 330\nkey y\n", "Y"},  // the bar before the answers
         {"click 430 330\nkey n\n", "N"},  // the bar between them
         {"click 400 321\nkey y\n", "Y"},  // above the click area
         {"click 350 330\nkey n\n", "N"},  // where the EGA build's "Yes" lies
     },
     {14, 317, 476, 340, ""},
     kLit},
};

class YesNo : public testing::TestWithParam<YesNoRow> {};

TEST_P(YesNo, AcceptsYNAndEscapeBeepsAtOthersAndClears) {
    const YesNoRow& b = GetParam();
    for (const auto& tc : b.answers) {
        Session s(std::string(testing_support::kSkipTitle) + tc.input, b.build->options());
        b.before(s);
        const auto before = s.page(0).px;
        const auto tones = s.tones().size();
        EXPECT_EQ(YESNO(s.g(), b.question), tc.answer) << tc.input;
        EXPECT_EQ(s.tones().size() - tones, 3 * tc.beeps) << tc.input;
        if (b.rest_colour >= 0) {
            EXPECT_TRUE(
                RectIs(s.page(0), b.line.x1, b.line.y1, b.line.x2, b.line.y2, b.rest_colour))
                << tc.input;
        } else {
            EXPECT_EQ(s.page(0).px, before) << tc.input;
        }
        EXPECT_FALSE(s.m().mouse_driver().pointer_shown());
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, YesNo, testing::ValuesIn(kYesNoRows),
                         testing_support::build_row_name<YesNoRow>);

TEST(YesNoWithoutMouse, ClicksDoNothing) {
    SessionOptions no_mouse;
    no_mouse.mouse = false;
    Session s(std::string(testing_support::kSkipTitle) + "click 350 330\nkey n\n", no_mouse);
    s.startup();
    EXPECT_EQ(YESNO(s.g(), "Q"), "N");
}

// CHOOSE answered: the screen before it, the page it is asked on, the question, the
// answers and the inputs.
struct ChooseRow {
    const Build* build;
    void (*before_choose)(Session&);
    int choose_page;
    const char* question;
    const char* first;
    const char* second;
    std::vector<AnswerCase> answers;
};

const ChooseRow kChooseRows[] = {
    {&testing_support::ega_build(),
     [](Session& s) {
         s.startup();
         s.m().screen(screen::ModeId::Ega, 1, 1);
     },
     1,
     "Move or Copy this section ?",
     "Move",
     "Copy",
     {
         {"key m\n", "M"},
         {"key C\n", "C"},
         {"key Esc\n", "\x1b"},
         {"key x\nkey c\n", "C", 1},
         {"click 420 160\n", "M"},
         {"click 480 160\n", "C"},
         {"click 200 160\nkey m\n", "M"},
     }},
    {&testing_support::cga_build(),
     [](Session& s) {
         start(s);
         s.g().m.mouse(29, 1);  // set back to 0 when the prompt ends
     },
     0,
     "Move or Copy this section ?",
     "Move",
     "Copy",
     {
         {"key m\n", "M"},
         {"key C\n", "C"},
         {"key Esc\n", "\x1b"},
         {"key x\nkey c\n", "C", 1},
         {"click 220 165\n", "M"},
         {"click 263 190\n", "M"},
         {"click 267 170\n", "C"},
         {"click 314 180\n", "C"},
         {"click 265 180\nkey m\n", "M"},  // the bar between the answers
         {"click 240 164\nkey c\n", "C"},  // above the click area
         {"click 100 180\nkey m\n", "M"},  // on the question
     }},
    {&testing_support::hercules_build(),
     [](Session& s) {
         s.startup();
         s.m().screen(screen::ModeId::Hercules, 1, 1);
         // Something under the box, also in the saved strip left of it.
         s.g().m.fill_box(130, 140, 300, 180, 15);
     },
     1,
     "Center LEFT to RIGHT ?",
     "Yes",
     "No",
     {
         {"key y\n", "Y"},
         {"key N\n", "N"},
         {"key Esc\n", "\x1b"},
         {"key x\nkey n\n", "N", 1},
         {"click 453 154\n", "Y"},
         {"click 498 167\n", "Y"},
         {"click 502 160\n", "N"},
         {"click 545 160\n", "N"},
         {"click 500 160\nkey y\n", "Y"},  // the bar between the answers
         {"click 470 153\nkey n\n", "N"},  // above the click area
         {"click 420 160\nkey y\n", "Y"},  // where the EGA build's first answer lies
     }},
};

class Choose : public testing::TestWithParam<ChooseRow> {};

TEST_P(Choose, AnswersAndRestoresThePicture) {
    const ChooseRow& b = GetParam();
    for (const auto& tc : b.answers) {
        Session s(std::string(testing_support::kSkipTitle) + tc.input, b.build->options());
        b.before_choose(s);
        const auto before = s.page(b.choose_page).px;
        const auto tones = s.tones().size();
        EXPECT_EQ(CHOOSE(s.g(), b.question, b.first, b.second), tc.answer) << tc.input;
        EXPECT_EQ(s.tones().size() - tones, 3 * tc.beeps) << tc.input;
        EXPECT_EQ(s.page(b.choose_page).px, before) << tc.input;
        EXPECT_EQ(s.m().mouse_driver().pointer_page(), 0) << tc.input;
        EXPECT_FALSE(s.m().mouse_driver().pointer_shown());
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, Choose, testing::ValuesIn(kChooseRows),
                         testing_support::build_row_name<ChooseRow>);

TEST(EgaShowMsg, PanelAndTextPlacement) {
    struct Case {
        std::string text;
        int column;
    };
    for (const auto& tc : {Case{std::string(46, 'x'), 5},
                           {std::string(45, 'x'), 5},
                           {"x", 27},
                           {"Clearing Design", 20}}) {
        Session s(testing_support::kSkipTitle);
        s.startup();
        SHOWMSG(s.g(), tc.text);
        const auto& p = s.page(0);
        // Dark top and right bands, light left and bottom bands, black inside.
        EXPECT_EQ(p.at(200, 319), 8) << tc.column;
        EXPECT_EQ(p.at(424, 330), 8);
        EXPECT_EQ(p.at(16, 330), 7);
        EXPECT_EQ(p.at(200, 338), 7);
        EXPECT_TRUE(RectIs(p, 19, 321, 421, 321, 0));
        // The text starts in the cell of its column on row 24 (y 322..335).
        const int x0 = (tc.column - 1) * 8;
        EXPECT_GT(testing_support::count_colour(p, x0, 322, x0 + 7, 335, 12), 0) << tc.column;
        EXPECT_EQ(testing_support::count_colour(p, x0 - 8, 322, x0 - 1, 335, 12), 0) << tc.column;
        CLEARMSG(s.g());
        EXPECT_TRUE(RectIs(p, 14, 317, 426, 340, 7));
    }
}

TEST(ErrBeep, ThreeTones) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    ERRBEEP(s.g());
    const std::vector<std::pair<int, int>> want = {{700, 1}, {800, 1}, {750, 1}};
    EXPECT_EQ(s.tones(), want);
}

TEST(CgaShowMsg, SavesTheScreenDrawsThePanelAndClearMsgPutsItBack) {
    struct Case {
        std::string text;
        int column;
    };
    for (const auto& tc : {Case{std::string(46, 'x'), 5},
                           {std::string(45, 'x'), 5},
                           {"x", 27},
                           {"Clearing Design", 20}}) {
        Session s(testing_support::kSkipTitle, cga());
        start(s);
        Program& g = s.g();
        const auto before = s.page(0).px;
        SHOWMSG(g, tc.text);
        EXPECT_EQ(g.whole_screen.width, 640);
        EXPECT_EQ(g.whole_screen.height, 200);
        EXPECT_EQ(g.whole_screen.px, before);
        ExpectCgaMessagePanel(s.page(0));
        EXPECT_TRUE(CgaTextAt(s.page(0), 23, tc.column, tc.text)) << tc.column;
        EXPECT_EQ(count_colour(s.page(0), 36, 176, 8 * (tc.column - 1) - 1, 183, kLit), 0);
        // Whatever is drawn meanwhile goes too.
        g.m.fill_box(30, 30, 200, 100, 15);
        CLEARMSG(g);
        EXPECT_EQ(s.page(0).px, before) << tc.column;
    }
}

TEST(CgaShowMsg, EveryMessageSavesAfresh) {
    Session s(testing_support::kSkipTitle, cga());
    start(s);
    Program& g = s.g();
    SHOWMSG(g, "first");
    const auto with_first = s.page(0).px;
    SHOWMSG(g, "second");
    CLEARMSG(g);
    EXPECT_EQ(s.page(0).px, with_first);
}

TEST(CgaShowMsg, SetsNoTextColour) {
    Session s(testing_support::kSkipTitle, cga());
    start(s);
    const int fg = s.m().display().foreground();
    SHOWMSG(s.g(), "Loading");
    EXPECT_EQ(s.m().display().foreground(), fg);
}

TEST(CgaChoose, BoxTextsAndBarsWhileAsking) {
    Session s(testing_support::kSkipTitle, cga());
    start(s);
    EXPECT_EQ(s.call([](Program& g) { CHOOSE(g, "Center TOP to BOTTOM ?", "Yes", "No"); }), 3);
    const auto& p = s.page(0);
    // A lit border round a black inside, no outline or bevels.
    EXPECT_TRUE(RectIs(p, 5, 160, 315, 164, kLit));
    EXPECT_TRUE(RectIs(p, 5, 191, 315, 195, kLit));
    EXPECT_TRUE(RectIs(p, 5, 160, 11, 195, kLit));
    EXPECT_TRUE(RectIs(p, 309, 160, 315, 195, kLit));
    EXPECT_TRUE(RectIs(p, 12, 165, 216, 175, 0));
    EXPECT_TRUE(CgaTextAt(p, 23, 3, "Center TOP to BOTTOM ?"));
    EXPECT_TRUE(CgaTextAt(p, 23, 29, "Yes"));
    EXPECT_TRUE(CgaTextAt(p, 23, 35, "No"));
    EXPECT_TRUE(RectIs(p, 264, 165, 266, 190, kLit));
    EXPECT_TRUE(RectIs(p, 217, 165, 219, 190, kLit));
    // One page: the pointer stays where it is.
    EXPECT_EQ(s.m().mouse_driver().pointer_page(), 0);
    EXPECT_TRUE(s.m().mouse_driver().pointer_shown());
}

// On the cloth picture the CGA build asks in the 320-wide mode, where the driver reports x
// doubled: a click on an answer as drawn still chooses it.
TEST(CgaChoose, ClicksOnTheAnswersInTheFourColourMode) {
    const AnswerCase cases[] = {
        {"click 230 180\n", "M"},
        {"click 280 180\n", "C"},
        {"click 115 180\nkey m\n", "M"},  // on the question: nothing
    };
    for (const auto& tc : cases) {
        Session s(std::string(testing_support::kSkipTitle) + tc.input, cga());
        start(s);
        Program& g = s.g();
        g.m.screen(screen::ModeId::CgaFour, 0);
        EXPECT_EQ(CHOOSE(g, "(M)ove/(C)opy section ?", "Move", "Copy"), tc.answer) << tc.input;
    }
}

TEST(HerculesShowMsg, PanelTextAndClearing) {
    struct Case {
        std::string text;
        int column;
    };
    for (const auto& tc : {Case{std::string(46, 'x'), 5},
                           {std::string(45, 'x'), 5},
                           {"x", 27},
                           {"Clearing Design", 20}}) {
        Session s(testing_support::kSkipTitle, hercules());
        s.startup();
        Program& g = s.g();
        CLEARMSG(g);
        EXPECT_TRUE(RectIs(s.page(0), 14, 317, 476, 340, kLit));
        const int fg = s.m().display().foreground();
        const auto before = s.page(0).px;
        SHOWMSG(g, tc.text);
        EXPECT_EQ(s.m().display().foreground(), fg);
        ExpectHerculesMessagePanel(s.page(0));
        EXPECT_TRUE(UnchangedOutside(before, s.page(0), 14, 317, 476, 340));
        EXPECT_TRUE(HerculesTextAt(s.page(0), 24, tc.column, tc.text)) << tc.column;
        EXPECT_EQ(count_colour(s.page(0), 19, 322, 9 * (tc.column - 1) - 1, 335, kLit), 0);
        CLEARMSG(g);
        EXPECT_TRUE(RectIs(s.page(0), 14, 317, 476, 340, kLit));
    }
}

TEST(HerculesChoose, BoxTextsAndBarsOnTheClothPage) {
    Session s(testing_support::kSkipTitle, hercules());
    s.startup();
    s.m().screen(screen::ModeId::Hercules, 1, 1);
    const auto before = s.page(1).px;
    EXPECT_EQ(s.call([](Program& g) { CHOOSE(g, "Center TOP to BOTTOM ?", "Yes", "No"); }), 3);
    const auto& p = s.page(1);
    EXPECT_TRUE(OutlineIs(p, 139, 149, 551, 172, 0));
    // The inside, above and below the text row, left of the bars.
    EXPECT_TRUE(RectIs(p, 144, 153, 440, 153, 0));
    EXPECT_TRUE(RectIs(p, 144, 168, 440, 168, 0));
    EXPECT_TRUE(RectIs(p, 145, 150, 544, 152, kLit));  // top band
    EXPECT_TRUE(RectIs(p, 145, 169, 544, 171, kLit));  // bottom band
    EXPECT_TRUE(RectIs(p, 140, 156, 143, 166, kLit));  // left band
    EXPECT_TRUE(RectIs(p, 547, 156, 550, 166, kLit));  // right band
    EXPECT_EQ(p.at(141, 151), 0);                      // top-left bevel
    EXPECT_TRUE(HerculesTextAt(p, 12, 18, "Center TOP to BOTTOM ?"));
    EXPECT_TRUE(HerculesTextAt(p, 12, 52, "Yes"));
    EXPECT_TRUE(HerculesTextAt(p, 12, 57, "No"));
    EXPECT_TRUE(RectIs(p, 499, 153, 501, 168, kLit));
    EXPECT_TRUE(RectIs(p, 450, 153, 452, 168, kLit));
    // The saved strip left of the box is not drawn on.
    EXPECT_TRUE(UnchangedOutside(before, p, 139, 149, 551, 172));
    EXPECT_EQ(s.m().mouse_driver().pointer_page(), 1);
    EXPECT_TRUE(s.m().mouse_driver().pointer_shown());
}

}  // namespace
