// The main command loop: movement, the limit test, pen stitching and the commands that
// switch modes (edge scrolling on every build is in startup_test.cpp).
#include <gtest/gtest.h>

#include "design/program.h"
#include "design/view.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::CountsMatchGrid;
using testing_support::Editor;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::SessionOptions;

// Each key runs in a fresh Editor with the cursor at (1, 1); a refused move leaves the cursor and
// origin as they were, clears move_ok and adds exactly three tones, (700, 1), (800, 1) and (750,
// 1).
TEST(MainLoop, RefusedMovesBeepAndLeaveEverything) {
    for (const char* key : {"A", "Q", "Z", "W", "E"}) {
        Editor e("");
        e.command("P");  // pen down: a refused move must not stitch
        // Counting from after P keeps any tones of the pen command out of the three checked below.
        const auto tones_before = e.s.tones().size();
        e.command(key);
        EXPECT_EQ(e.g().cursor_c, 1) << key;
        EXPECT_EQ(e.g().cursor_r, 1) << key;
        EXPECT_FALSE(e.g().move_ok) << key;
        const auto tones = e.s.tones();
        ASSERT_EQ(tones.size(), tones_before + 3) << key;
        EXPECT_EQ(tones[tones_before], std::make_pair(700, 1));
        EXPECT_EQ(tones[tones_before + 1], std::make_pair(800, 1));
        EXPECT_EQ(tones[tones_before + 2], std::make_pair(750, 1));
        EXPECT_EQ(e.g().origin_c, 1);
    }
}

// The pen lowered at (1, 1) stitches that cell in colour 0, and each of the three D moves stitches
// its new cell, so columns 1 to 4 of row 1 hold 0 and column 5 stays empty.
TEST(MainLoop, PenDownStitchesEveryAcceptedMove) {
    Editor e("");
    e.command("P");
    EXPECT_EQ(e.g().pen, PenState::Down);
    for (int i = 0; i < 3; ++i) e.command("D");
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(e.g().grid.at(c, 1), 0) << c;
    EXPECT_EQ(e.g().grid.at(5, 1), kEmpty);
    // A menu key also leaves a stitch under the cursor.
    e.command("X");
    e.command("G");
    EXPECT_EQ(e.g().grid.at(4, 2), 0);
    // The counts the program keeps must still agree with the grid after stitching.
    EXPECT_TRUE(CountsMatchGrid(e.g()));
}

// With the cursor on column 120, V makes it the right limit and sets the left limit to 2 × 120 −
// 200 = 40; a stitch at column 50 gets its mirror at 240 − 50 = 190.
TEST(MainLoop, MirrorDoublesStitchesAndLimitsTheCursor) {
    Editor e("");
    MOVEVIEW(e.g(), 1, 1, 120, 10);
    e.command("V");
    EXPECT_EQ(e.g().right_limit, 120);
    EXPECT_EQ(e.g().left_limit, 40);
    e.command("D");
    EXPECT_FALSE(e.g().move_ok) << "right of the axis";
    e.command("P");
    MOVEVIEW(e.g(), 1, 1, 50, 10);
    e.command("W");
    EXPECT_EQ(e.g().grid.at(50, 9), 0);
    EXPECT_EQ(e.g().grid.at(190, 9), 0);
    // Column 40 is the left limit, so a move further left is refused and the cursor stays.
    MOVEVIEW(e.g(), 1, 1, 40, 9);
    e.command("A");
    EXPECT_FALSE(e.g().move_ok) << "left of the left limit";
    EXPECT_EQ(e.g().cursor_c, 40);
    // Switching mirror off again puts the limits back to the whole 1..200 width.
    e.command("V");
    EXPECT_EQ(e.g().left_limit, 1);
    EXPECT_EQ(e.g().right_limit, 200);
    EXPECT_EQ(e.g().pen, PenState::Down) << "mirror mode leaves the pen as it was";
    EXPECT_TRUE(CountsMatchGrid(e.g()));
}

struct MirrorLimitCase {
    int column, left;
};

// The left limit is 2c − 200 but never below 1: 101 gives 2, 150 gives 100, while 100 and 60 both
// give 1.
TEST(MainLoop, MirrorLeftLimit) {
    for (auto tc : {MirrorLimitCase{100, 1}, {101, 2}, {150, 100}, {60, 1}, {200, 200}}) {
        Editor e("");
        MOVEVIEW(e.g(), 1, 1, tc.column, 1);
        e.command("V");
        EXPECT_EQ(e.g().left_limit, tc.left) << tc.column;
        EXPECT_EQ(e.g().right_limit, tc.column);
    }
}

TEST(MainLoop, LowerCaseKeysActLikeUpperCase) {
    Session s(std::string(testing_support::kSkipTitle) + "key d\nkey x\nkey c\n");
    // run returns 3 once it is waiting for a key after the script is used up.
    EXPECT_EQ(s.run(), 3);
    EXPECT_EQ(s.g().cursor_c, 3);
    EXPECT_EQ(s.g().cursor_r, 3);
}

// Each key is later undone by its opposite (Right and Left, PgDn and PgUp, End and Home, Down and
// Up), so the cursor ends at (1, 1).
TEST(MainLoop, KeypadKeysMove) {
    Session s(std::string(testing_support::kSkipTitle) +
              "key Right\nkey Down\nkey PgDn\nkey End\nkey Home\nkey PgUp\nkey Up\nkey Left\n");
    EXPECT_EQ(s.run(), 3);
    EXPECT_EQ(s.g().cursor_c, 1);
    EXPECT_EQ(s.g().cursor_r, 1);
}

// The keys after o pick colour 2, and with the pen down the cell under the cursor takes the new
// colour.
TEST(MainLoop, PenDownThenNewColourRestitchesTheCursorCell) {
    Session s(std::string(testing_support::kSkipTitle) + "key p\nkey o\nkey d\nkey d\nkey Enter\n");
    EXPECT_EQ(s.run(), 3);
    EXPECT_EQ(s.g().colour, 2);
    EXPECT_EQ(s.g().grid.at(1, 1), 2);
}

// The script answers n to the clear question, so the stitch at (2, 1) must survive.
TEST(MainLoop, ClearAnsweredNoChangesNothing) {
    Editor e("key n\n");
    e.command("P");
    e.command("D");
    e.command("!");
    EXPECT_EQ(e.g().grid.at(2, 1), 0);
    EXPECT_TRUE(CountsMatchGrid(e.g()));
}

// Pen down stitches (1, 1) and (2, 1), the pen is raised, and the view is moved before clearing,
// so the reset of origin and cursor to 1 is seen.
TEST(MainLoop, ClearEmptiesTheGridAndTheClothPicture) {
    Editor e("key y\n");
    e.command("P");
    e.command("D");
    e.command("P");
    MOVEVIEW(e.g(), 30, 20, 40, 30);
    e.command("!");
    EXPECT_EQ(e.g().grid.at(1, 1), kEmpty);
    EXPECT_EQ(e.g().grid.at(2, 1), kEmpty);
    EXPECT_EQ(e.g().origin_c, 1);
    EXPECT_EQ(e.g().cursor_c, 1);
    EXPECT_TRUE(CountsMatchGrid(e.g()));
    // The narrower frame: brown band to x 637, the cell marks white again.
    EXPECT_TRUE(RectIs(e.s.page(1), 19, 31, 616, 310, 15));
    EXPECT_EQ(e.s.page(1).at(637, 100), 6);
    EXPECT_EQ(e.s.page(1).at(638, 100), 0);
    EXPECT_EQ(e.s.page(1).at(617, 100), 0) << "inner black edge";
}

}  // namespace
