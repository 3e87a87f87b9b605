// The message line, the beep and the two prompts.
#include <gtest/gtest.h>

#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::SessionOptions;

struct AnswerCase {
    const char* input;
    std::string answer;
    unsigned beeps = 0;  // refused inputs before the answer
};

TEST(YesNo, AcceptsYNAndEscapeAndBeepsAtOthers) {
    const AnswerCase cases[] = {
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
    };
    for (const auto& tc : cases) {
        Session s(std::string(testing_support::kSkipTitle) + tc.input);
        s.startup();
        const auto before = s.tones().size();
        EXPECT_EQ(YESNO(s.g(), "Are you sure you want to exit ?"), tc.answer) << tc.input;
        EXPECT_EQ(s.tones().size() - before, 3 * tc.beeps) << tc.input;
        EXPECT_TRUE(RectIs(s.page(0), 14, 317, 426, 340, 7)) << tc.input;
    }
}

TEST(YesNo, WithoutAMouseClicksDoNothing) {
    SessionOptions no_mouse;
    no_mouse.mouse = false;
    Session s(std::string(testing_support::kSkipTitle) + "click 350 330\nkey n\n", no_mouse);
    s.startup();
    EXPECT_EQ(YESNO(s.g(), "Q"), "N");
}

TEST(Choose, AnswersAndRestoresThePicture) {
    const AnswerCase cases[] = {
        {"key m\n", "M"},
        {"key C\n", "C"},
        {"key Esc\n", "\x1b"},
        {"key x\nkey c\n", "C", 1},
        {"click 420 160\n", "M"},
        {"click 480 160\n", "C"},
        {"click 200 160\nkey m\n", "M"},
    };
    for (const auto& tc : cases) {
        Session s(std::string(testing_support::kSkipTitle) + tc.input);
        s.startup();
        s.m().screen(screen::ModeId::Ega, 1, 1);
        const auto before = s.page(1).px;
        EXPECT_EQ(CHOOSE(s.g(), "Move or Copy this section ?", "Move", "Copy"), tc.answer)
            << tc.input;
        EXPECT_EQ(s.page(1).px, before) << tc.input;
        EXPECT_EQ(s.m().mouse_driver().pointer_page(), 0);
    }
}

TEST(ShowMsg, PanelAndTextPlacement) {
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

}  // namespace
