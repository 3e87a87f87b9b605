// Colour selection with the swatch bar.
#include <gtest/gtest.h>

#include "design/colour.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::RectIs;
using testing_support::Session;

// One table row: the colour set before PICKCOLOR runs, the scripted input it reads, and the colour
// it must leave. kEmpty is the erase swatch.
struct PickCase {
    const char* name;
    int start;
    const char* keys;
    int want;
};

TEST(PickColor, KeysClicksAndWrapAround) {
    // The swatches wrap at both ends: left from 0 gives kEmpty, and right from kEmpty gives 0. Esc
    // brings back the start colour whatever steps came before it. A click picks the swatch under
    // the pointer.
    const PickCase cases[] = {
        {"right twice", 0, "key Right\nkey d\nkey Enter\n", 2},
        {"left from 0 wraps to erase", 0, "key a\nkey Enter\n", kEmpty},
        {"right from erase wraps to 0", kEmpty, "key d\nkey Enter\n", 0},
        {"erase kept with enter", kEmpty, "key Enter\n", kEmpty},
        {"escape restores white", 15, "key d\nkey d\nkey Esc\n", 15},
        {"escape restores erase", kEmpty, "key a\nkey Esc\n", kEmpty},
        {"other keys are ignored", 3, "key x\nkey 7\nkey Enter\n", 3},
        {"click on swatch 5", 0, "click 145 325\n", 5},
        {"click on the erase swatch", 0, "click 370 325\n", kEmpty},
    };
    for (const auto& tc : cases) {
        // Each case gets a fresh session whose script first skips the title, so no case sees
        // another's state.
        Session s(std::string(testing_support::kSkipTitle) + tc.keys);
        s.startup();
        // The start colour is set after startup, so it is the value PICKCOLOR finds on entry.
        s.g().colour = tc.start;
        PICKCOLOR(s.g());
        EXPECT_EQ(s.g().colour, tc.want) << tc.name;
        // The bar and the prompt are gone: grey again.
        EXPECT_TRUE(RectIs(s.page(0), 35, 317, 420, 337, 7)) << tc.name;
        EXPECT_TRUE(RectIs(s.page(0), 0, 338, 639, 349, 7)) << tc.name;
    }
}

TEST(PickColor, EraseColourKeepsItsLabelAfterEnter) {
    Session s(std::string(testing_support::kSkipTitle) + "key Enter\n");
    s.startup();
    Program& g = s.g();
    g.colour = kEmpty;
    PICKCOLOR(g);
    EXPECT_EQ(g.colour, kEmpty);
    // ERASE label: the E at (555,277) down to (555,283) is black on white.
    EXPECT_EQ(s.page(0).at(555, 277), 0);
    EXPECT_EQ(s.page(0).at(555, 283), 0);
    EXPECT_EQ(s.page(0).at(559, 277), 0);
    // (540,280) lies in the colour box (536..619 by 271..289) left of the label, so it shows the
    // box's fill: white for the erase colour.
    EXPECT_EQ(s.page(0).at(540, 280), 15);
}

TEST(PickColor, WhiteGetsItsLabelAndEscapeRedrawsIt) {
    Session s(std::string(testing_support::kSkipTitle) + "key a\nkey Esc\n");
    s.startup();
    Program& g = s.g();
    g.colour = 15;
    PICKCOLOR(g);
    EXPECT_EQ(g.colour, 15);
    // W of WHITE starts at (553,277) and goes down 6.
    EXPECT_EQ(s.page(0).at(553, 277), 0);
    EXPECT_EQ(s.page(0).at(553, 283), 0);
    // The box behind the WHITE label is filled with colour 15, as checked at the same pixel.
    EXPECT_EQ(s.page(0).at(540, 280), 15);
}

TEST(PickColor, ClickedColourFillsTheBox) {
    Session s(std::string(testing_support::kSkipTitle) + "click 145 325\n");
    s.startup();
    PICKCOLOR(s.g());
    EXPECT_TRUE(RectIs(s.page(0), 536, 271, 619, 289, 5));
}

}  // namespace
