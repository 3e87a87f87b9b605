// The design view of the Hercules build: 45 x 46 cells of 10 x 6 pixels, stitch symbols on
// lit cells, a black box for the cursor, its own scroll bars, and the pointer on the cloth
// page with its cells at (3c + 56, 2r + 30).
#include <gtest/gtest.h>

#include "design/grid.h"
#include "design/stitch.h"
#include "design/view.h"
#include "profiles/profile.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::count_colour;
using testing_support::CountsMatchGrid;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::SessionOptions;

constexpr int kLit = 1;  // every colour above 0 shows lit in the two-colour mode

SessionOptions hercules(bool mouse = true) {
    SessionOptions o;
    o.profile = &profiles::hercules_profile();
    o.adapter = screen::Adapter::Hercules;
    o.mouse = mouse;
    return o;
}

int black_in(const screen::Page& p, const CellBox& b) {
    return count_colour(p, b.x1, b.y1, b.x2, b.y2, 0);
}

TEST(HerculesView, ThumbOffsets) {
    const profiles::Profile& p = profiles::hercules_profile();
    struct Case {
        int origin;
        int t;
    };
    // As EGA: 13 x (row - 1) / 5 rounded, 248 above row 94.
    for (auto tc : {Case{1, 0}, {6, 13}, {94, 242}, {95, 248}})
        EXPECT_EQ(vertical_thumb(p, tc.origin), tc.t) << "row " << tc.origin;
    // 21 x (column - 1) / 8 rounded, an exact half to the even neighbour; 400 above 154.
    for (auto tc : {Case{1, 0}, {5, 10}, {9, 21}, {13, 32}, {154, 402}, {155, 400}, {156, 400}})
        EXPECT_EQ(horizontal_thumb(p, tc.origin), tc.t) << "column " << tc.origin;
}

TEST(HerculesView, MoveViewDrawsTracksThumbsGridAndSymbols) {
    Session s(testing_support::kSkipTitle, hercules());
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 100, 80, 14);
    MOVEVIEW(g, 95, 78, 100, 80);
    const auto& p = s.page(0);
    // Vertical thumb for row 78 at t = 200: (482,228)-(495,240) in a lit track.
    EXPECT_TRUE(RectIs(p, 482, 228, 495, 240, 0));
    EXPECT_TRUE(RectIs(p, 482, 28, 494, 227, kLit));
    EXPECT_TRUE(RectIs(p, 482, 241, 494, 288, kLit));
    // Horizontal thumb for column 95: t = 21 x 94 / 8 = 246.75 -> 247.
    EXPECT_TRUE(RectIs(p, 282, 305, 302, 313, 0));
    EXPECT_TRUE(RectIs(p, 35, 305, 281, 313, kLit));
    EXPECT_TRUE(RectIs(p, 303, 305, 455, 313, kLit));
    // Grid lines every 10 pixels across and 6 down, from 20 to 470 and 20 to 296.
    EXPECT_TRUE(RectIs(p, 20, 20, 470, 20, 0));
    EXPECT_TRUE(RectIs(p, 20, 296, 470, 296, 0));
    EXPECT_TRUE(RectIs(p, 20, 20, 20, 296, 0));
    EXPECT_TRUE(RectIs(p, 470, 20, 470, 296, 0));
    // The stitch at view offset (5, 2): a lit box (71,33)-(79,37) with "equals": rows 1 and 3,
    // columns 2-6.
    EXPECT_TRUE(RectIs(p, 73, 34, 77, 34, 0));
    EXPECT_TRUE(RectIs(p, 73, 36, 77, 36, 0));
    EXPECT_EQ(black_in(p, cell_box(g, 100, 80)), 10);
    EXPECT_TRUE(RectIs(p, 21, 21, 29, 25, kLit));
    EXPECT_TRUE(RectIs(p, 461, 291, 469, 295, kLit));
}

TEST(HerculesView, RightmostViewShowsColumn200) {
    Session s(testing_support::kSkipTitle, hercules());
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 200, 140, 4);
    MOVEVIEW(g, 156, 95, 200, 140);
    // Code 4 is a solid bar: columns 1-7, rows 1-3 of the box (461,291)-(469,295).
    EXPECT_TRUE(RectIs(s.page(0), 462, 292, 468, 294, 0));
    EXPECT_EQ(black_in(s.page(0), cell_box(g, 200, 140)), 21);
}

TEST(HerculesView, StitchesLeaveTheClothPageAlone) {
    Session s(testing_support::kSkipTitle, hercules());
    s.startup();
    Program& g = s.g();
    const auto cloth = s.page(1).px;
    struct Case {
        int code;
        int black;
    };
    for (auto tc : {Case{2, 7}, {5, 5}, {12, 25}, {13, 25}, {15, 9}}) {
        PLACESTITCH(g, 8, 9, tc.code);
        EXPECT_EQ(black_in(s.page(0), cell_box(g, 8, 9)), tc.black) << tc.code;
    }
    PLACESTITCH(g, 8, 9, kEmpty);
    const CellBox b = cell_box(g, 8, 9);
    EXPECT_TRUE(RectIs(s.page(0), b.x1, b.y1, b.x2, b.y2, kLit));
    EXPECT_EQ(s.page(1).px, cloth);
    EXPECT_EQ(s.m().display().active(), 0);
    EXPECT_TRUE(CountsMatchGrid(g));
}

TEST(HerculesView, CursorIsABlackBoxThatDrawCellRemoves) {
    Session s(testing_support::kSkipTitle, hercules());
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 45, 46, 1);
    g.cursor_c = 45;
    g.cursor_r = 46;
    DRAWCURSOR(g);
    // Cell (45, 46): box (461,291)-(469,295), and the grid line above it.
    EXPECT_TRUE(RectIs(s.page(0), 461, 290, 469, 295, 0));
    DRAWCELL(g, 45, 46);
    EXPECT_EQ(black_in(s.page(0), cell_box(g, 45, 46)), 5);  // the minus of blue is back
    EXPECT_TRUE(RectIs(s.page(0), 461, 290, 469, 290, 0));
}

TEST(HerculesView, ArrowIsBlackAndItsBlockCoversIt) {
    Session s(testing_support::kSkipTitle, hercules());
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 10, 10, 1);  // a blue stitch would get a yellow arrow on EGA
    g.m.screen(screen::ModeId::Hercules, 1, 1);
    g.m.fill_box(70, 40, 110, 70, 15);
    draw_arrow(g, 10, 10, arrow_colour_of(g, g.grid.at(10, 10)));
    const auto& p = s.page(1);
    // The arrow's point is (3c + 58, 2r + 30) = (88, 50); its left edge the column before.
    EXPECT_EQ(p.at(88, 50), 0);
    EXPECT_EQ(p.at(93, 50), 0);
    EXPECT_EQ(p.at(87, 52), 0);
    restore_arrow(g, 10, 10);
    EXPECT_TRUE(RectIs(p, 70, 40, 110, 70, kLit));
}

struct Pick {
    int status;
    int c, r;
};

Pick pick(const std::string& input, bool mouse, PickMode mode = PickMode::Arrow) {
    Session s(std::string(testing_support::kSkipTitle) + input, hercules(mouse));
    s.startup();
    const int status = s.call([&](Program& g) {
        g.m.screen(screen::ModeId::Hercules, 1, 1);
        g.pick_c = g.pick_r = -7;
        PICKCORNER(g, 1, 95, 156, 1, 5, 5, "Move arrow to NEW upper left corner of design area.",
                   mode);
    });
    return {status, s.g().pick_c, s.g().pick_r};
}

TEST(HerculesView, PickCornerMapsKeysAndClicks) {
    struct Case {
        const char* input;
        bool mouse;
        int c, r;
    };
    for (auto tc : {
             Case{"key Right\nkey Right\nkey Down\nkey Enter\n", false, 7, 6},
             Case{"key Left\nkey Left\nkey Left\nkey Left\nkey Left\nkey Enter\n", false, 1, 5},
             // The click at the cell's pixel (3c + 56, 2r + 30).
             Case{"click 116 70\n", true, 20, 20},
             // Rounded to the nearest cell: x 118 is 20 2/3 cells.
             Case{"click 118 71\n", true, 21, 20},
             // The pointer is kept inside the allowed cells.
             Case{"click 700 340\n", true, 156, 95},
         }) {
        const Pick p = pick(tc.input, tc.mouse);
        EXPECT_EQ(p.status, -1) << tc.input;
        EXPECT_EQ(p.c, tc.c) << tc.input;
        EXPECT_EQ(p.r, tc.r) << tc.input;
    }
}

TEST(HerculesView, PickCornerBoxFollowsTheMouse) {
    // Box mode reads the pointer itself at each pass; a later press confirms the cell.
    const Pick p = pick("move 176 90\nmove 176 90\npress 176 90\n", true, PickMode::Box);
    EXPECT_EQ(p.status, -1);
    EXPECT_EQ(p.c, 40);
    EXPECT_EQ(p.r, 30);
}

TEST(HerculesView, PickCornerBoxOutlineAtTheCellPixel) {
    Session s(std::string(testing_support::kSkipTitle) + "key Enter\n", hercules(false));
    s.startup();
    Program& g = s.g();
    g.m.screen(screen::ModeId::Hercules, 1, 1);
    g.m.cls();
    // A box of 200 - 190 = 10 columns and 140 - 130 = 10 rows from cell (5, 5): (71,40) to
    // (101,60); it stays drawn after the confirmation.
    PICKCORNER(g, 1, 130, 190, 1, 5, 5, "Move", PickMode::Box);
    EXPECT_EQ(g.pick_c, 5);
    EXPECT_EQ(g.pick_r, 5);
    const auto& p = s.page(1);
    EXPECT_GT(count_colour(p, 71, 40, 101, 40, 1), 0);
    EXPECT_GT(count_colour(p, 71, 60, 101, 60, 1), 0);
    EXPECT_GT(count_colour(p, 71, 40, 71, 60, 1), 0);
    EXPECT_GT(count_colour(p, 101, 40, 101, 60, 1), 0);
    EXPECT_EQ(count_colour(p, 72, 41, 100, 59, 1), 0);
}

TEST(HerculesView, JumpMovesTheViewToThePickedCorner) {
    struct Case {
        const char* keys;
        int origin_c, origin_r;
    };
    for (auto tc : {Case{"key Right\nkey Right\nkey Down\nkey Enter\n", 3, 2},
                    Case{"key Right\nkey Esc\n", 1, 1}}) {
        Session s(std::string(testing_support::kSkipTitle) + tc.keys, hercules(false));
        s.startup();
        Program& g = s.g();
        g.cursor_c = 4;
        g.cursor_r = 3;
        const int status = s.call([](Program& pg) { MOVEVIEW(pg, -1, 0, 0, 0); });
        EXPECT_EQ(status, -1) << tc.keys;
        EXPECT_EQ(g.origin_c, tc.origin_c) << tc.keys;
        EXPECT_EQ(g.origin_r, tc.origin_r) << tc.keys;
        const bool moved = tc.origin_c != 1;
        EXPECT_EQ(g.cursor_c, moved ? tc.origin_c : 4) << tc.keys;
        EXPECT_EQ(g.cursor_r, moved ? tc.origin_r : 3) << tc.keys;
        EXPECT_EQ(s.m().display().visible(), 0) << tc.keys;
    }
}

TEST(HerculesView, JumpStopsAtTheLargestOrigin) {
    Session s(std::string(testing_support::kSkipTitle) +
                  "key Right\nkey Right\nkey Right\nkey Down\nkey Enter\n",
              hercules(false));
    s.startup();
    Program& g = s.g();
    MOVEVIEW(g, 154, 94, 154, 94);
    const std::size_t tones = s.tones().size();
    s.call([](Program& pg) { MOVEVIEW(pg, -1, 0, 0, 0); });
    EXPECT_EQ(g.origin_c, 156);
    EXPECT_EQ(g.origin_r, 95);
    EXPECT_GT(s.tones().size(), tones);
}

}  // namespace
