// The Run setup command: choosing the print type on the message line, shown afterwards by
// the SETUP MENU and the help screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "design/program.h"
#include "design/setup.h"
#include "tests/design/support/message_shot.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"

namespace {

using namespace design;
using testing_support::Editor;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::TextAt;

// The keys fed to the prompt, the print type before it and the type expected after it.
struct SetupCase {
    const char* keys;
    const char* start;
    const char* want;
};

TEST(RunSetup, KeysCycleThePrintTypesEnterTakesEscKeeps) {
    // Slash, Right, d and D step forward through L, C, S and back to L. Left and a step back.
    // Other keys and clicks change nothing. Enter takes the type shown, and Esc keeps the starting
    // one.
    const SetupCase cases[] = {
        {"key Enter\n", "L", "L"},
        {"key /\nkey Enter\n", "L", "C"},
        {"key Right\nkey Enter\n", "L", "C"},
        {"key d\nkey D\nkey Enter\n", "L", "S"},
        {"key /\nkey /\nkey /\nkey Enter\n", "L", "L"},
        {"key Left\nkey Enter\n", "L", "S"},
        {"key a\nkey Enter\n", "C", "L"},
        {"key Right\nkey Esc\n", "L", "L"},
        {"key Left\nkey Left\nkey Esc\n", "C", "C"},
        {"key x\nkey 5\nkey Up\nkey Enter\n", "C", "C"},
        {"click 100 100\nkey Enter\n", "S", "S"},
        {"key /\nkey Enter\n", "Z", "C"},  // an unknown type counts as the first one
    };
    for (const auto& tc : cases) {
        // A trailing z lets the test check that the prompt stops reading at its Enter or Esc.
        Editor e(std::string(tc.keys) + "key z\n");
        e.g().print_type = tc.start;
        const auto before = e.s.page(0).px;
        RUNSETUP(e.g());
        EXPECT_EQ(e.g().print_type, tc.want) << tc.keys;
        EXPECT_TRUE(e.s.page(0).px == before) << tc.keys << ": the design screen differs";
        EXPECT_EQ(e.s.m().inkey(), "z") << tc.keys << ": the prompt read past its last key";
    }
}

TEST(RunSetup, TheMessageNamesTheTypeShown) {
    const TempFolder shots;
    const auto first = shots.path / "first.png", second = shots.path / "second.png";
    // Each shot is taken while the prompt waits: the first shows L, and the second shows C after
    // Right.
    Editor e("shot " + first.string() + "\nkey Right\nshot " + second.string() + "\nkey Esc\n");
    RUNSETUP(e.g());
    const std::string keys = std::string("  ") + char(27) + char(26) + " Enter Esc";
    EXPECT_TRUE(testing_support::MessageShows(testing_support::shot_at(first),
                                              "Print L: Large symbol chart" + keys));
    EXPECT_TRUE(testing_support::MessageShows(testing_support::shot_at(second),
                                              "Print C: Colour chart" + keys));
}

TEST(RunSetup, TheSetupMenuShowsTheNewType) {
    Editor e("key Right\nkey Enter\n");
    // U draws the SETUP MENU first, so the test can see RUNSETUP redraw its type from L to C.
    e.command("U");
    ASSERT_TRUE(TextAt(e.s.page(0), 11, 73, "L", 11));
    RUNSETUP(e.g());
    EXPECT_TRUE(TextAt(e.s.page(0), 11, 59, " Print Type = ", 14));
    EXPECT_TRUE(TextAt(e.s.page(0), 11, 73, "C", 11));
    EXPECT_TRUE(RectIs(e.s.page(0), 14, 317, 426, 340, 7)) << "the message line is cleared";
}

TEST(RunSetup, ChosenFromTheMainLoopAndShownByTheHelpScreen) {
    Session s(std::string(testing_support::kSkipTitle) +
              "key u\nkey /\nkey Right\nkey Right\nkey Enter\nkey ?\n");
    EXPECT_EQ(s.run(), 3);  // the script runs out on the help screen
    // Slash and the two Rights are three forward steps, a full cycle. So S here is also the type
    // the prompt started from.
    EXPECT_EQ(s.g().print_type, "S");
    EXPECT_TRUE(TextAt(s.page(0), 23, 27, "Current Print Type - ", 14));
    EXPECT_TRUE(TextAt(s.page(0), 23, 48, "S", 12));
}

}  // namespace
