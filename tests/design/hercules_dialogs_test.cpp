// The message line and the two prompts in the Hercules build: the EGA shapes widened for the
// 720-pixel screen, 9 x 14 text cells, no text colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "profiles/profile.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"

namespace {

using namespace design;
using testing_support::count_colour;
using testing_support::OutlineIs;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::SessionOptions;

constexpr int kLit = 1;  // every colour above 0 shows lit in the two-colour mode

SessionOptions hercules() {
    SessionOptions o;
    o.profile = &profiles::hercules_profile();
    o.adapter = screen::Adapter::Hercules;
    return o;
}

::testing::AssertionResult TextAt(const screen::Page& page, int row, int col,
                                  std::string_view text) {
    return testing_support::TextInMode(page, screen::ModeId::Hercules, row, col, text);
}

// The bevelled message panel over a resting message line.
void ExpectMessagePanel(const screen::Page& p) {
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
        ExpectMessagePanel(s.page(0));
        EXPECT_TRUE(UnchangedOutside(before, s.page(0), 14, 317, 476, 340));
        EXPECT_TRUE(TextAt(s.page(0), 24, tc.column, tc.text)) << tc.column;
        EXPECT_EQ(count_colour(s.page(0), 19, 322, 9 * (tc.column - 1) - 1, 335, kLit), 0);
        CLEARMSG(g);
        EXPECT_TRUE(RectIs(s.page(0), 14, 317, 476, 340, kLit));
    }
}

TEST(HerculesYesNo, Prompt) {
    Session s(testing_support::kSkipTitle, hercules());
    s.startup();
    CLEARMSG(s.g());
    EXPECT_EQ(s.call([](Program& g) { YESNO(g, "Are you sure you want to exit ?"); }), 3);
    const auto& p = s.page(0);
    ExpectMessagePanel(p);
    EXPECT_TRUE(TextAt(p, 24, 5, "Are you sure you want to exit ?"));
    EXPECT_TRUE(TextAt(p, 24, 44, "Yes"));
    EXPECT_TRUE(TextAt(p, 24, 50, "No"));
    EXPECT_TRUE(RectIs(p, 380, 321, 382, 336, kLit));
    EXPECT_TRUE(RectIs(p, 429, 321, 431, 336, kLit));
    EXPECT_TRUE(RectIs(p, 432, 322, 440, 335, 0));  // the blank before "No"
    EXPECT_TRUE(RectIs(p, 459, 322, 471, 335, 0));  // nothing after "No"
    EXPECT_TRUE(s.m().mouse_driver().pointer_shown());
}

struct AnswerCase {
    const char* input;
    std::string answer;
    unsigned beeps = 0;  // refused inputs before the answer
};

TEST(HerculesYesNo, AnswersAndClears) {
    const AnswerCase cases[] = {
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
    };
    for (const auto& tc : cases) {
        Session s(std::string(testing_support::kSkipTitle) + tc.input, hercules());
        s.startup();
        const auto tones = s.tones().size();
        EXPECT_EQ(YESNO(s.g(), "Are you sure you want to clear ?"), tc.answer) << tc.input;
        EXPECT_EQ(s.tones().size() - tones, 3 * tc.beeps) << tc.input;
        EXPECT_TRUE(RectIs(s.page(0), 14, 317, 476, 340, kLit)) << tc.input;
        EXPECT_FALSE(s.m().mouse_driver().pointer_shown());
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
    EXPECT_TRUE(TextAt(p, 12, 18, "Center TOP to BOTTOM ?"));
    EXPECT_TRUE(TextAt(p, 12, 52, "Yes"));
    EXPECT_TRUE(TextAt(p, 12, 57, "No"));
    EXPECT_TRUE(RectIs(p, 499, 153, 501, 168, kLit));
    EXPECT_TRUE(RectIs(p, 450, 153, 452, 168, kLit));
    // The saved strip left of the box is not drawn on.
    EXPECT_TRUE(UnchangedOutside(before, p, 139, 149, 551, 172));
    EXPECT_EQ(s.m().mouse_driver().pointer_page(), 1);
    EXPECT_TRUE(s.m().mouse_driver().pointer_shown());
}

TEST(HerculesChoose, AnswersAndRestoresThePicture) {
    const AnswerCase cases[] = {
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
    };
    for (const auto& tc : cases) {
        Session s(std::string(testing_support::kSkipTitle) + tc.input, hercules());
        s.startup();
        s.m().screen(screen::ModeId::Hercules, 1, 1);
        // Something under the box, also in the saved strip left of it.
        s.g().m.fill_box(130, 140, 300, 180, 15);
        const auto before = s.page(1).px;
        const auto tones = s.tones().size();
        EXPECT_EQ(CHOOSE(s.g(), "Center LEFT to RIGHT ?", "Yes", "No"), tc.answer) << tc.input;
        EXPECT_EQ(s.tones().size() - tones, 3 * tc.beeps) << tc.input;
        EXPECT_EQ(s.page(1).px, before) << tc.input;
        EXPECT_EQ(s.m().mouse_driver().pointer_page(), 0) << tc.input;
        EXPECT_FALSE(s.m().mouse_driver().pointer_shown());
    }
}

}  // namespace
