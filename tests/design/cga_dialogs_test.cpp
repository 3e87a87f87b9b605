// The message line and the two prompts in the CGA build: one page, so the message line
// saves and restores the whole screen; no text colours.
#include <gtest/gtest.h>

#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "profiles/profile.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"

namespace {

using namespace design;
using testing_support::count_colour;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::SessionOptions;

constexpr int kLit = 1;  // every colour above 0 shows lit in the two-colour mode

SessionOptions cga() {
    SessionOptions o;
    o.profile = &profiles::cga_profile();
    o.adapter = screen::Adapter::Cga;
    return o;
}

// Start-up, then the design screen's two-colour mode with something on it to cover and
// put back.
void start(Session& s) {
    s.startup();
    s.m().screen(screen::ModeId::Cga, 0, 0);
    s.g().m.fill_box(0, 100, 639, 199, 15);
    s.g().m.circle(200, 170, 40, 0, 5.0 / 12);
}

::testing::AssertionResult TextAt(const screen::Page& page, int row, int col,
                                  std::string_view text) {
    return testing_support::TextInMode(page, screen::ModeId::Cga, row, col, text);
}

// The message panel: a black band with a lit outline inside it. The text row (y 176..183)
// is left out at the left edge: a message starting at column 5 covers that part.
void ExpectMessagePanel(const screen::Page& p) {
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
        ExpectMessagePanel(s.page(0));
        EXPECT_TRUE(TextAt(s.page(0), 23, tc.column, tc.text)) << tc.column;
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

TEST(CgaYesNo, Prompt) {
    Session s(testing_support::kSkipTitle, cga());
    start(s);
    EXPECT_EQ(s.call([](Program& g) { YESNO(g, "Are you sure you want to exit ?"); }), 3);
    const auto& p = s.page(0);
    ExpectMessagePanel(p);
    EXPECT_TRUE(TextAt(p, 23, 6, "Are you sure you want to exit ?"));
    EXPECT_TRUE(TextAt(p, 23, 41, "(Y)es"));
    EXPECT_TRUE(TextAt(p, 23, 49, "(N)o"));
    EXPECT_TRUE(RectIs(p, 368, 170, 370, 190, kLit));
    EXPECT_TRUE(RectIs(p, 315, 170, 317, 190, kLit));
    EXPECT_TRUE(s.m().mouse_driver().pointer_shown());
}

struct AnswerCase {
    const char* input;
    std::string answer;
    unsigned beeps = 0;  // refused inputs before the answer
};

TEST(CgaYesNo, AnswersAndPutsTheScreenBack) {
    const AnswerCase cases[] = {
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
    };
    for (const auto& tc : cases) {
        Session s(std::string(testing_support::kSkipTitle) + tc.input, cga());
        start(s);
        const auto before = s.page(0).px;
        const auto tones = s.tones().size();
        EXPECT_EQ(YESNO(s.g(), "Are you sure you want to clear ?"), tc.answer) << tc.input;
        EXPECT_EQ(s.tones().size() - tones, 3 * tc.beeps) << tc.input;
        EXPECT_EQ(s.page(0).px, before) << tc.input;
        EXPECT_FALSE(s.m().mouse_driver().pointer_shown());
    }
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
    EXPECT_TRUE(TextAt(p, 23, 3, "Center TOP to BOTTOM ?"));
    EXPECT_TRUE(TextAt(p, 23, 29, "Yes"));
    EXPECT_TRUE(TextAt(p, 23, 35, "No"));
    EXPECT_TRUE(RectIs(p, 264, 165, 266, 190, kLit));
    EXPECT_TRUE(RectIs(p, 217, 165, 219, 190, kLit));
    // One page: the pointer stays where it is.
    EXPECT_EQ(s.m().mouse_driver().pointer_page(), 0);
    EXPECT_TRUE(s.m().mouse_driver().pointer_shown());
}

TEST(CgaChoose, AnswersAndRestoresThePicture) {
    const AnswerCase cases[] = {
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
    };
    for (const auto& tc : cases) {
        Session s(std::string(testing_support::kSkipTitle) + tc.input, cga());
        start(s);
        Program& g = s.g();
        g.m.mouse(29, 1);  // set back to 0 when the prompt ends
        const auto before = s.page(0).px;
        const auto tones = s.tones().size();
        EXPECT_EQ(CHOOSE(g, "Move or Copy this section ?", "Move", "Copy"), tc.answer) << tc.input;
        EXPECT_EQ(s.tones().size() - tones, 3 * tc.beeps) << tc.input;
        EXPECT_EQ(s.page(0).px, before) << tc.input;
        EXPECT_EQ(s.m().mouse_driver().pointer_page(), 0) << tc.input;
        EXPECT_FALSE(s.m().mouse_driver().pointer_shown());
    }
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

}  // namespace
