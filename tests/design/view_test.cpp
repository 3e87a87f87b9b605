// The design view: thumbs, redraws, the cursor cross and the jump on the cloth page.
#include <gtest/gtest.h>

#include "design/program.h"
#include "design/stitch.h"
#include "design/view.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::SessionOptions;

TEST(View, ThumbPositions) {
    struct Case {
        int origin;
        int t;
    };
    for (auto tc : {Case{1, 0}, {94, 242}, {95, 248}, {6, 13}, {11, 26}})
        EXPECT_EQ(vertical_thumb(tc.origin), tc.t) << "row " << tc.origin;
    for (auto tc : {Case{1, 0}, {150, 345}, {151, 350}, {9, 18}, {25, 56}, {2, 2}})
        EXPECT_EQ(horizontal_thumb(tc.origin), tc.t) << "column " << tc.origin;
}

TEST(View, MoveViewDrawsThumbsAndCells) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 100, 80, 5);
    MOVEVIEW(g, 95, 78, 100, 80);
    const auto& p = s.page(0);
    // Vertical thumb for row 78: t = 13 x 77 / 5 = 200.2 -> 200.
    EXPECT_TRUE(RectIs(p, 432, 228, 445, 240, 0));
    EXPECT_TRUE(RectIs(p, 432, 28, 444, 227, 15));
    // Horizontal thumb for column 95: t = 37 x 94 / 16 = 217.4 -> 217.
    EXPECT_TRUE(RectIs(p, 252, 305, 272, 313, 0));
    EXPECT_EQ(p.at(251, 309), 15);
    // The stitch at view offset (5, 2): box (61,33)-(67,37).
    EXPECT_TRUE(RectIs(p, 61, 33, 67, 37, 5));
    EXPECT_TRUE(RectIs(p, 21, 21, 27, 25, 15));
    EXPECT_EQ(g.cursor_c, 100);
    EXPECT_EQ(g.cursor_r, 80);
}

TEST(View, MoveViewToTheSameOriginRedrawsIdentically) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    Program& g = s.g();
    for (int c = 1; c <= 30; c += 3) PLACESTITCH(g, c, c, c % 16);
    MOVEVIEW(g, 2, 3, 2, 3);
    const auto first = s.page(0).px;
    MOVEVIEW(g, 2, 3, 2, 3);
    EXPECT_EQ(s.page(0).px, first);
}

TEST(View, RightmostViewShowsColumn200) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 200, 140, 9);
    MOVEVIEW(g, 151, 95, 200, 140);
    EXPECT_TRUE(RectIs(s.page(0), 413, 291, 419, 295, 9));
}

TEST(View, CursorCrossColourFollowsTheCell) {
    struct Case {
        int code;
        int cross;
    };
    for (auto tc : {Case{0, 14}, {1, 14}, {2, 0}, {15, 0}, {20, 0}}) {
        Session s(testing_support::kSkipTitle);
        s.startup();
        Program& g = s.g();
        PLACESTITCH(g, 1, 1, tc.code);
        DRAWCURSOR(g);
        EXPECT_EQ(s.page(0).at(21, 21), tc.cross) << tc.code;
        EXPECT_EQ(s.page(0).at(27, 21), tc.cross) << tc.code;
        EXPECT_EQ(s.page(0).at(24, 23), tc.cross) << tc.code;
        DRAWCELL(g, 1, 1);
        if (tc.code == 15) {
            EXPECT_TRUE(RectIs(s.page(0), 23, 22, 25, 24, 0)) << "the black centre is back";
            EXPECT_EQ(s.page(0).at(21, 21), 15);
        }
    }
}

TEST(View, JumpThenEscapeChangesNothing) {
    Session s(std::string(testing_support::kSkipTitle) + "key Right\nkey Esc\n");
    s.startup();
    Program& g = s.g();
    MOVEVIEW(g, 20, 30, 25, 35);
    MOVEVIEW(g, -1, 0, 0, 0);
    EXPECT_EQ(g.origin_c, 20);
    EXPECT_EQ(g.origin_r, 30);
    EXPECT_EQ(g.cursor_c, 25);
    EXPECT_EQ(g.cursor_r, 35);
    EXPECT_EQ(s.m().display().visible(), 0);
    // The prompt line of the cloth page is blank again and the arrow is gone.
    EXPECT_TRUE(RectIs(s.page(1), 0, 336, 631, 349, 0));
    EXPECT_TRUE(RectIs(s.page(1), 19, 31, 618, 310, 15));
}

TEST(View, JumpWithKeysMovesTheArrowThenConfirms) {
    Session s(std::string(testing_support::kSkipTitle) +
              "key Right\nkey Down\nkey Down\nkey Enter\n");
    s.startup();
    Program& g = s.g();
    MOVEVIEW(g, -1, 0, 0, 0);
    EXPECT_EQ(g.origin_c, 2);
    EXPECT_EQ(g.origin_r, 3);
    EXPECT_EQ(g.cursor_c, 2);
    EXPECT_EQ(g.cursor_r, 3);
    EXPECT_TRUE(RectIs(s.page(1), 19, 31, 618, 310, 15)) << "the arrow is removed";
}

TEST(View, JumpRefusesAnOriginBeyondTheLimits) {
    Session s(std::string(testing_support::kSkipTitle) + "key Up\nkey Enter\n");
    s.startup();
    Program& g = s.g();
    const auto before = s.tones().size();
    MOVEVIEW(g, -1, 0, 0, 0);
    EXPECT_EQ(s.tones().size(), before + 3);
    EXPECT_EQ(g.origin_c, 1);
    EXPECT_EQ(g.origin_r, 1);
}

TEST(View, JumpWithAClickConfirmsTheClickedCell) {
    // Cell (40, 60) is at (136, 150) on the cloth picture.
    Session s(std::string(testing_support::kSkipTitle) + "click 136 150\n");
    s.startup();
    Program& g = s.g();
    MOVEVIEW(g, -1, 0, 0, 0);
    EXPECT_EQ(g.origin_c, 40);
    EXPECT_EQ(g.origin_r, 60);
}

TEST(View, JumpClickBeyondTheAllowedRectangleIsClamped) {
    // The pointer cannot leave the cells of origins 1..151, 1..95.
    Session s(std::string(testing_support::kSkipTitle) + "click 610 300\n");
    s.startup();
    Program& g = s.g();
    MOVEVIEW(g, -1, 0, 0, 0);
    EXPECT_EQ(g.origin_c, 151);
    EXPECT_EQ(g.origin_r, 95);
}

}  // namespace
