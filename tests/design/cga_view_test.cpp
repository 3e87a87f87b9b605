// The design view of the CGA build: 39 x 25 cells of 10 x 6 pixels, stitch symbols on lit
// cells, a black box for the cursor, its own scroll bars, and the pointer on the
// 320-wide cloth picture where the mouse reports x doubled.
#include <gtest/gtest.h>

#include "design/grid.h"
#include "design/stitch.h"
#include "design/view.h"
#include "profiles/profile.h"
#include "tests/design/support/message_shot.h"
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

SessionOptions cga(bool mouse = true) {
    SessionOptions o;
    o.profile = &profiles::cga_profile();
    o.adapter = screen::Adapter::Cga;
    o.mouse = mouse;
    return o;
}

int black_in(const screen::Page& p, const CellBox& b) {
    return count_colour(p, b.x1, b.y1, b.x2, b.y2, 0);
}

TEST(CgaView, ThumbOffsets) {
    const profiles::Profile& p = profiles::cga_profile();
    struct Case {
        int origin;
        int t;
    };
    // ((12 x row - 12) div 5) div 2, and 134 above row 114.
    for (auto tc : {Case{1, 0}, {7, 7}, {78, 92}, {114, 135}, {115, 134}, {116, 134}})
        EXPECT_EQ(vertical_thumb(p, tc.origin), tc.t) << "row " << tc.origin;
    // 17 x (column - 1) / 8 rounded, an exact half to the even neighbour.
    for (auto tc : {Case{1, 0}, {5, 8}, {13, 26}, {95, 200}, {162, 342}, {163, 340}})
        EXPECT_EQ(horizontal_thumb(p, tc.origin), tc.t) << "column " << tc.origin;
}

TEST(CgaView, MoveViewDrawsTracksThumbsGridAndSymbols) {
    Session s(testing_support::kSkipTitle, cga());
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 100, 80, 2);
    MOVEVIEW(g, 95, 78, 100, 80);
    const auto& p = s.page(0);
    // Vertical thumb for row 78 at t = 92: (422,116)-(434,124) in a lit track.
    EXPECT_TRUE(RectIs(p, 422, 116, 434, 124, 0));
    EXPECT_TRUE(RectIs(p, 422, 24, 434, 115, kLit));
    EXPECT_TRUE(RectIs(p, 422, 125, 434, 166, kLit));
    // Horizontal thumb for column 95 at t = 200: (235,179)-(255,183).
    EXPECT_TRUE(RectIs(p, 235, 179, 255, 183, 0));
    EXPECT_TRUE(RectIs(p, 35, 179, 234, 183, kLit));
    EXPECT_TRUE(RectIs(p, 256, 179, 395, 183, kLit));
    // Grid lines every 10 pixels across and 6 down, from 20 to 410 and 20 to 170.
    EXPECT_TRUE(RectIs(p, 20, 20, 410, 20, 0));
    EXPECT_TRUE(RectIs(p, 20, 170, 410, 170, 0));
    EXPECT_TRUE(RectIs(p, 20, 20, 20, 170, 0));
    EXPECT_TRUE(RectIs(p, 410, 20, 410, 170, 0));
    EXPECT_TRUE(RectIs(p, 30, 20, 30, 170, 0));
    // The stitch at view offset (5, 2): a lit box (71,33)-(79,37) with a black plus.
    const CellBox b = cell_box(g, 100, 80);
    EXPECT_EQ(b.x1, 71);
    EXPECT_EQ(b.y1, 33);
    EXPECT_TRUE(RectIs(p, 73, 35, 77, 35, 0));
    EXPECT_TRUE(RectIs(p, 75, 34, 75, 36, 0));
    EXPECT_EQ(black_in(p, b), 7);
    // Empty cells are lit, the last one at the bottom right of the area too.
    EXPECT_TRUE(RectIs(p, 21, 21, 29, 25, kLit));
    EXPECT_TRUE(RectIs(p, 401, 165, 409, 169, kLit));
}

TEST(CgaView, RightmostViewShowsColumn200) {
    Session s(testing_support::kSkipTitle, cga());
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 200, 140, 4);
    MOVEVIEW(g, 162, 116, 200, 140);
    // Code 4 is a solid bar: columns 1-7, rows 1-3 of the box (401,165)-(409,169).
    EXPECT_TRUE(RectIs(s.page(0), 402, 166, 408, 168, 0));
    EXPECT_EQ(black_in(s.page(0), cell_box(g, 200, 140)), 21);
}

TEST(CgaView, CellsShowTheirSymbolsAndErasingLeavesTheLitBox) {
    struct Case {
        int code;
        int black;
    };
    Session s(testing_support::kSkipTitle, cga());
    s.startup();
    Program& g = s.g();
    for (auto tc : {Case{0, 3}, {1, 5}, {3, 2}, {4, 21}, {10, 9}, {15, 9}}) {
        PLACESTITCH(g, 5, 5, tc.code);
        EXPECT_EQ(black_in(s.page(0), cell_box(g, 5, 5)), tc.black) << tc.code;
        DRAWCELL(g, 5, 5);
        EXPECT_EQ(black_in(s.page(0), cell_box(g, 5, 5)), tc.black) << tc.code;
    }
    PLACESTITCH(g, 5, 5, kEmpty);
    const CellBox b = cell_box(g, 5, 5);
    EXPECT_TRUE(RectIs(s.page(0), b.x1, b.y1, b.x2, b.y2, kLit));
    DRAWCELL(g, 5, 5);
    EXPECT_TRUE(RectIs(s.page(0), b.x1, b.y1, b.x2, b.y2, kLit));
    EXPECT_TRUE(CountsMatchGrid(g));
}

TEST(CgaView, StitchOutOfViewDrawsNothing) {
    Session s(testing_support::kSkipTitle, cga());
    s.startup();
    Program& g = s.g();
    const auto before = s.page(0).px;
    // Column 40 lies just right of the 39 columns shown, row 26 just below the 25 rows.
    PLACESTITCH(g, 40, 1, 4);
    PLACESTITCH(g, 1, 26, 4);
    EXPECT_EQ(s.page(0).px, before);
    EXPECT_EQ(g.grid.at(40, 1), 4);
    EXPECT_TRUE(CountsMatchGrid(g));
}

TEST(CgaView, CursorIsABlackBoxThatDrawCellRemoves) {
    Session s(testing_support::kSkipTitle, cga());
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 3, 2, 15);
    g.cursor_c = 3;
    g.cursor_r = 2;
    DRAWCURSOR(g);
    // Cell (3, 2): box (41,27)-(49,31); the cursor covers the grid line above it too.
    EXPECT_TRUE(RectIs(s.page(0), 41, 26, 49, 31, 0));
    EXPECT_EQ(s.page(0).at(50, 28), 0);  // the grid line on its right
    EXPECT_EQ(s.page(0).at(40, 28), 0);
    DRAWCELL(g, 3, 2);
    EXPECT_EQ(black_in(s.page(0), cell_box(g, 3, 2)), 9);  // the X of white is back
    EXPECT_TRUE(RectIs(s.page(0), 41, 26, 49, 26, 0));     // the grid line stays
}

TEST(CgaView, ArrowIsBlackAndItsBlockCoversIt) {
    Session s(testing_support::kSkipTitle, cga());
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 10, 10, 0);  // a black stitch would get a yellow arrow on EGA
    g.m.screen(screen::ModeId::CgaFour, 0);
    g.m.fill_box(50, 10, 100, 40, 3);
    draw_arrow(g, 10, 10, arrow_colour_of(g, g.grid.at(10, 10)));
    const auto& p = s.page(0);
    // The arrow's point is the cell's pixel (70, 20); its left edge the column before.
    EXPECT_EQ(p.at(70, 20), 0);
    EXPECT_EQ(p.at(75, 20), 0);
    EXPECT_EQ(p.at(69, 22), 0);
    EXPECT_EQ(count_colour(p, 50, 10, 100, 40, 3), 51 * 31 - count_colour(p, 50, 10, 100, 40, 0));
    restore_arrow(g, 10, 10);
    EXPECT_TRUE(RectIs(p, 50, 10, 100, 40, 3));
}

// PICKCORNER on the cloth picture in the four-colour mode, in arrow mode over the jump range.
struct Pick {
    int status;
    int c, r;
};

Pick pick(const std::string& input, bool mouse, int rmax = 116, int cmax = 162) {
    Session s(std::string(testing_support::kSkipTitle) + input, cga(mouse));
    s.startup();
    const int status = s.call([&](Program& g) {
        g.m.screen(screen::ModeId::CgaFour, 0);
        g.pick_c = g.pick_r = -7;
        PICKCORNER(g, 1, rmax, cmax, 1, 5, 5, "Move arrow to NEW upper left corner",
                   PickMode::Arrow);
    });
    return {status, s.g().pick_c, s.g().pick_r};
}

TEST(CgaView, PickCornerMapsKeysAndClicks) {
    struct Case {
        const char* input;
        bool mouse;
        int c, r;
    };
    for (auto tc : {
             Case{"key Right\nkey Right\nkey Down\nkey Enter\n", false, 7, 6},
             // The click at the cell's pixel (c + 60, r + 10).
             Case{"click 80 30\n", true, 20, 20},
             Case{"click 222 126\n", true, 162, 116},
             // The pointer is kept inside the allowed cells.
             Case{"click 300 190\n", true, 162, 116},
             Case{"click 0 0\n", true, 1, 1},
         }) {
        const Pick p = pick(tc.input, tc.mouse);
        EXPECT_EQ(p.status, -1) << tc.input;
        EXPECT_EQ(p.c, tc.c) << tc.input;
        EXPECT_EQ(p.r, tc.r) << tc.input;
    }
}

TEST(CgaView, PickCornerEscapeCancelsAndRestoresThePicture) {
    Session s(std::string(testing_support::kSkipTitle) + "key Left\nkey Esc\n", cga(false));
    s.startup();
    Program& g = s.g();
    g.m.screen(screen::ModeId::CgaFour, 0);
    g.m.fill_box(0, 0, 319, 199, 3);
    g.pick_r = 9;
    PICKCORNER(g, 1, 116, 162, 1, 5, 5, "Move arrow to NEW upper left corner", PickMode::Arrow);
    EXPECT_EQ(g.pick_c, 0);
    EXPECT_EQ(g.pick_r, 9);
    // Arrow, prompt (rows 23 and 24) and hint gone; the blanks are colour 0 cells.
    const auto& p = s.page(0);
    EXPECT_TRUE(RectIs(p, 0, 0, 319, 175, 3));
    EXPECT_TRUE(RectIs(p, 0, 192, 319, 199, 3));
    EXPECT_EQ(count_colour(p, 0, 176, 319, 191, 3) + count_colour(p, 0, 176, 319, 191, 0),
              320 * 16);
}

// Whether the 8 x 8 character cell (row, col) of a 320 x 200 shot shows any ink.
bool inked(const testsupport::PngPicture& shot, int row, int col) {
    const std::uint32_t paper = shot.at(319, 0);
    for (int y = (row - 1) * 8; y < row * 8; ++y)
        for (int x = (col - 1) * 8; x < col * 8; ++x)
            if (shot.at(x, y) != paper) return true;
    return false;
}

TEST(CgaView, PickCornerPromptIsOnRows23And24) {
    const auto folder = testing_support::make_temp_folder("cga-pick");
    const auto path = folder / "pick.png";
    Session s(std::string(testing_support::kSkipTitle) + "shot " + path.string() + "\nkey Esc\n",
              cga(false));
    s.startup();
    s.call([](Program& g) {
        g.m.screen(screen::ModeId::CgaFour, 0);
        g.m.cls();
        PICKCORNER(g, 1, 116, 162, 1, 150, 100, "Move arrow to NEW upper left corner",
                   PickMode::Arrow);
    });
    const auto shot = testing_support::shot_at(path);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(shot.width, 320);
    // The prompt centred in 40 columns: (40 - 35) div 2 = column 2.
    const std::string prompt = "Move arrow to NEW upper left corner";
    const std::string hint = "(ENTER to save)";
    for (int col = 1; col <= 40; ++col) {
        const int i = col - 2;
        const bool want = i >= 0 && i < int(prompt.size()) && prompt[std::size_t(i)] != ' ';
        EXPECT_EQ(inked(shot, 23, col), want) << "row 23, column " << col;
        const int j = col - 13;
        const bool want_hint = j >= 0 && j < int(hint.size()) && hint[std::size_t(j)] != ' ';
        EXPECT_EQ(inked(shot, 24, col), want_hint) << "row 24, column " << col;
        EXPECT_FALSE(inked(shot, 25, col)) << "row 25, column " << col;
    }
    // After the Escape both rows are blank again.
    EXPECT_TRUE(RectIs(s.page(0), 0, 176, 319, 199, 0));
}

TEST(CgaView, PickCornerWithNoRoomReturnsAtOnce) {
    for (auto [rmax, cmax] : {std::pair{0, 150}, std::pair{100, 0}}) {
        // No input: reading any would end the script with status 3.
        Session s(testing_support::kSkipTitle, cga());
        s.startup();
        const auto before = s.page(0).px;
        const int status = s.call([&](Program& g) {
            g.pick_c = 4;
            PICKCORNER(g, 1, rmax, cmax, 1, 5, 5, "Move", PickMode::Box);
        });
        EXPECT_EQ(status, -1);
        EXPECT_EQ(s.g().pick_c, 0);
        EXPECT_EQ(s.page(0).px, before);
    }
}

TEST(CgaView, JumpMovesTheViewToThePickedCorner) {
    struct Case {
        const char* keys;
        int origin_c, origin_r;
    };
    for (auto tc : {Case{"key Right\nkey Right\nkey Down\nkey Enter\n", 3, 2},
                    Case{"key Right\nkey Esc\n", 1, 1}}) {
        Session s(std::string(testing_support::kSkipTitle) + tc.keys, cga(false));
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
        EXPECT_EQ(s.m().display().mode(), screen::ModeId::Cga) << tc.keys;
    }
}

TEST(CgaView, JumpStopsAtTheLargestOrigin) {
    // From origin 160: two steps reach 162, the third is refused with the beep.
    Session s(
        std::string(testing_support::kSkipTitle) + "key Right\nkey Right\nkey Right\nkey Enter\n",
        cga(false));
    s.startup();
    Program& g = s.g();
    MOVEVIEW(g, 160, 116, 160, 116);
    const std::size_t tones = s.tones().size();
    s.call([](Program& pg) { MOVEVIEW(pg, -1, 0, 0, 0); });
    EXPECT_EQ(g.origin_c, 162);
    EXPECT_EQ(g.origin_r, 116);
    EXPECT_GT(s.tones().size(), tones);
}

}  // namespace
