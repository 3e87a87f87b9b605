// The design screen after start-up, element by element.
#include <gtest/gtest.h>

#include "design/design_screen.h"
#include "design/menu.h"
#include "design/pen.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::count_colour;
using testing_support::OutlineIs;
using testing_support::RectIs;
using testing_support::Session;

class DesignScreen : public ::testing::Test {
  protected:
    void SetUp() override { s.startup(); }
    const screen::Page& p() { return s.page(0); }
    Session s{testing_support::kSkipTitle};
};

TEST_F(DesignScreen, BackgroundAndDesignAreaFrame) {
    EXPECT_EQ(p().at(5, 5), 7);
    EXPECT_EQ(p().at(639, 349), 7);
    EXPECT_TRUE(OutlineIs(p(), 20, 20, 420, 296, 0));
    EXPECT_TRUE(OutlineIs(p(), 14, 15, 426, 301, 0));
    EXPECT_EQ(p().at(200, 17), 8) << "top band dark";
    EXPECT_EQ(p().at(423, 150), 8) << "right band dark";
    EXPECT_EQ(p().at(16, 150), 7) << "left band light";
    EXPECT_EQ(p().at(200, 299), 7) << "bottom band light";
    // The corner bevel crosses the top-left band diagonally.
    EXPECT_GE(testing_support::count_colour(p(), 15, 16, 19, 19, 0), 4);
}

TEST_F(DesignScreen, EmptyGridWithItsLines) {
    for (int y = 20; y <= 296; y += 6) EXPECT_TRUE(RectIs(p(), 20, y, 420, y, 0)) << y;
    for (int x = 20; x <= 420; x += 8) EXPECT_TRUE(RectIs(p(), x, 20, x, 296, 0)) << x;
    EXPECT_TRUE(RectIs(p(), 29, 27, 35, 31, 15)) << "an empty cell is white";
}

TEST_F(DesignScreen, CursorCrossOnTheFirstCell) {
    EXPECT_EQ(p().at(21, 21), 0);
    EXPECT_EQ(p().at(27, 25), 0);
    EXPECT_EQ(p().at(27, 21), 0);
    EXPECT_EQ(p().at(21, 25), 0);
    EXPECT_EQ(p().at(22, 21), 15);
}

TEST_F(DesignScreen, ScrollBars) {
    EXPECT_TRUE(OutlineIs(p(), 14, 304, 426, 314, 0));
    EXPECT_TRUE(RectIs(p(), 34, 304, 34, 314, 0));
    EXPECT_TRUE(RectIs(p(), 406, 304, 406, 314, 0));
    EXPECT_TRUE(OutlineIs(p(), 431, 15, 445, 301, 0));
    EXPECT_TRUE(RectIs(p(), 35, 305, 55, 313, 0)) << "horizontal thumb";
    EXPECT_TRUE(RectIs(p(), 432, 28, 445, 40, 0)) << "vertical thumb";
    EXPECT_TRUE(RectIs(p(), 56, 305, 405, 313, 15)) << "horizontal track";
    EXPECT_TRUE(RectIs(p(), 432, 41, 444, 288, 15)) << "vertical track";
    EXPECT_TRUE(RectIs(p(), 18, 309, 23, 309, 0)) << "left arrow shaft";
    EXPECT_TRUE(RectIs(p(), 438, 17, 438, 24, 0)) << "up arrow shaft";
}

TEST_F(DesignScreen, SidePanelBoxes) {
    EXPECT_TRUE(OutlineIs(p(), 450, 16, 630, 330, 0));
    EXPECT_TRUE(OutlineIs(p(), 460, 25, 620, 42, 0)) << "product box";
    EXPECT_TRUE(OutlineIs(p(), 460, 55, 620, 155, 0)) << "menu box";
    EXPECT_TRUE(OutlineIs(p(), 460, 170, 520, 290, 0)) << "pencil box";
    EXPECT_TRUE(OutlineIs(p(), 535, 170, 620, 255, 0)) << "movement keys";
    EXPECT_TRUE(OutlineIs(p(), 535, 270, 620, 290, 0)) << "current colour";
    EXPECT_TRUE(OutlineIs(p(), 460, 307, 620, 322, 0)) << "status box";
    EXPECT_TRUE(RectIs(p(), 536, 271, 619, 289, 0)) << "current colour 0";
    EXPECT_EQ(p().at(600, 23), 8) << "product box top band";
}

TEST_F(DesignScreen, PencilRaisedAndClothStrip) {
    EXPECT_TRUE(OutlineIs(p(), 470, 280, 510, 285, 0));
    EXPECT_TRUE(RectIs(p(), 471, 281, 509, 284, 4));
    // One pencil at x 482, raised (y 173): the red eraser at its top.
    EXPECT_TRUE(OutlineIs(p(), 482, 173, 494, 185, 0));
    EXPECT_EQ(p().at(483, 174), 4);
    EXPECT_EQ(p().at(484, 190), 14) << "yellow body";
    EXPECT_EQ(s.g().pen, PenState::Up);
}

TEST_F(DesignScreen, TextPlacesHoldText) {
    // "Needlepad" at row 3, column 65 (x 512.., y 28..41) in colour 3.
    EXPECT_GT(count_colour(p(), 512, 28, 583, 41, 3), 20);
    // The menu title at row 5, column 59 in light red.
    EXPECT_GT(count_colour(p(), 464, 56, 615, 69, 12), 20);
    // "ALT. MVMT" at row 14, column 69 in yellow.
    EXPECT_GT(count_colour(p(), 544, 182, 615, 195, 14), 20);
}

TEST(StatusLine, ShowsTheCursorInYellow) {
    Session s(std::string(testing_support::kSkipTitle) + "key c\n");
    EXPECT_EQ(s.run(), 3);
    // "X =   2  Y =   2" at row 23, column 61: 16 cells from x 480, y 308..321.
    EXPECT_GT(count_colour(s.page(0), 480, 308, 607, 321, 14), 20);
    EXPECT_EQ(count_colour(s.page(0), 608, 308, 615, 321, 14), 0);
}

TEST_F(DesignScreen, MessageLineRestsGrey) {
    EXPECT_TRUE(RectIs(p(), 14, 317, 426, 340, 7));
}

}  // namespace
