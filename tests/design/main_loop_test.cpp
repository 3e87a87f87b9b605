// The main command loop: movement, the limit test, edge scrolling, pen stitching and the
// commands that switch modes.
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

struct ScrollCase {
    const char* name;
    int origin_c, origin_r, cursor_c, cursor_r;
    const char* command;
    int want_origin_c, want_origin_r, want_cursor_c, want_cursor_r;
};

TEST(MainLoop, EdgeScrolling) {
    const ScrollCase cases[] = {
        {"left edge near the start", 5, 1, 5, 1, "A", 1, 1, 4, 1},
        {"right edge clamps to 151", 150, 1, 199, 1, "D", 151, 1, 200, 1},
        {"diagonal at the top-left corner", 6, 5, 6, 5, "Q", 1, 1, 5, 4},
        {"right edge by five", 1, 1, 50, 1, "D", 6, 1, 51, 1},
        {"bottom edge by four", 1, 1, 1, 46, "X", 1, 5, 1, 47},
        {"bottom clamps to 95", 1, 94, 1, 139, "X", 1, 95, 1, 140},
        {"inside the view nothing moves", 10, 10, 20, 20, "C", 10, 10, 21, 21},
    };
    for (const auto& tc : cases) {
        Editor e("");
        MOVEVIEW(e.g(), tc.origin_c, tc.origin_r, tc.cursor_c, tc.cursor_r);
        e.command(tc.command);
        EXPECT_EQ(e.g().origin_c, tc.want_origin_c) << tc.name;
        EXPECT_EQ(e.g().origin_r, tc.want_origin_r) << tc.name;
        EXPECT_EQ(e.g().cursor_c, tc.want_cursor_c) << tc.name;
        EXPECT_EQ(e.g().cursor_r, tc.want_cursor_r) << tc.name;
    }
}

TEST(MainLoop, RefusedMovesBeepAndLeaveEverything) {
    for (const char* key : {"A", "Q", "Z", "W", "E"}) {
        Editor e("");
        e.command("P");  // pen down: a refused move must not stitch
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
    EXPECT_TRUE(CountsMatchGrid(e.g()));
}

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
    MOVEVIEW(e.g(), 1, 1, 40, 9);
    e.command("A");
    EXPECT_FALSE(e.g().move_ok) << "left of the left limit";
    EXPECT_EQ(e.g().cursor_c, 40);
    e.command("V");
    EXPECT_EQ(e.g().left_limit, 1);
    EXPECT_EQ(e.g().right_limit, 200);
    EXPECT_EQ(e.g().pen, PenState::Down) << "mirror mode leaves the pen as it was";
    EXPECT_TRUE(CountsMatchGrid(e.g()));
}

struct MirrorLimitCase {
    int column, left;
};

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
    EXPECT_EQ(s.run(), 3);
    EXPECT_EQ(s.g().cursor_c, 3);
    EXPECT_EQ(s.g().cursor_r, 3);
}

TEST(MainLoop, KeypadKeysMove) {
    Session s(std::string(testing_support::kSkipTitle) +
              "key Right\nkey Down\nkey PgDn\nkey End\nkey Home\nkey PgUp\nkey Up\nkey Left\n");
    EXPECT_EQ(s.run(), 3);
    EXPECT_EQ(s.g().cursor_c, 1);
    EXPECT_EQ(s.g().cursor_r, 1);
}

TEST(MainLoop, PenDownThenNewColourRestitchesTheCursorCell) {
    Session s(std::string(testing_support::kSkipTitle) + "key p\nkey o\nkey d\nkey d\nkey Enter\n");
    EXPECT_EQ(s.run(), 3);
    EXPECT_EQ(s.g().colour, 2);
    EXPECT_EQ(s.g().grid.at(1, 1), 2);
}

TEST(MainLoop, ClearAnsweredNoChangesNothing) {
    Editor e("key n\n");
    e.command("P");
    e.command("D");
    e.command("!");
    EXPECT_EQ(e.g().grid.at(2, 1), 0);
    EXPECT_TRUE(CountsMatchGrid(e.g()));
}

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
