// The design view on every build: thumbs, redraws, the cursor and the jump on the cloth
// picture. The EGA shows coloured cells and a cursor cross; the CGA and Hercules builds show
// 39 x 25 (CGA) or 45 x 46 (Hercules) cells of 10 x 6 pixels, stitch symbols on lit cells, a
// black box for the cursor, their own scroll bars, and the pointer on the cloth picture: the
// 320-wide CGA picture where the mouse reports x doubled, or the Hercules cloth page with its
// cells at (3c + 56, 2r + 30).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "design/grid.h"
#include "design/program.h"
#include "design/stitch.h"
#include "design/view.h"
#include "profiles/profile.h"
#include "tests/design/support/builds.h"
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

struct Box {
    int x1, y1, x2, y2;
};

struct Dot {
    int x, y;
};

// A rectangle all of one colour.
struct Painted {
    Box box;
    int colour;
};

struct ThumbCase {
    int origin;
    int t;
};

struct PickCase {
    const char* input;
    bool mouse;
    int c, r;
};

// One build and what its design view shows. The EGA row fills the fields of the tests run
// on every build (the thumbs, MOVEVIEW, the rightmost view and the jump); the rest are the
// two-colour builds' cursor box, arrow and PICKCORNER.
struct Build {
    const testing_support::Build* build{};
    std::vector<ThumbCase> vertical_thumbs{}, horizontal_thumbs{};

    // MOVEVIEW to origin (95, 78) with a stitch of `move_code` at (100, 80), view offset (5, 2):
    // the thumbs in their tracks, the grid lines, the stitch and the empty cells.
    int move_code{};
    std::vector<Painted> move_boxes{};
    // The stitch's cell box corner, where the build checks it.
    std::optional<Dot> move_cell_corner{};
    int move_black_pixels{};  // -1: not counted

    // The view at its largest origin showing a stitch of `rightmost_code` at (200, 140): a
    // part of its cell in `rightmost_bar`, and the black pixels of its symbol (-1: none).
    int rightmost_code{};
    int rightmost_c{}, rightmost_r{};
    Painted rightmost_bar{};
    int rightmost_black{};

    // The cursor over a stitch: the box with the grid line above it, more black pixels beside
    // it, the symbol's black pixels after DRAWCELL and the grid line that stays.
    int cursor_c{}, cursor_r{}, cursor_code{};
    Box cursor_box{};
    std::vector<Dot> cursor_black{};
    int cursor_symbol_black{};
    Box cursor_grid_line{};

    // The arrow at cell (10, 10) over a stitch of `arrow_code`, drawn on a block filled in
    // `arrow_fill` on page `arrow_page` of `pick_mode`; the block shows `arrow_block` again
    // after the restore.
    int arrow_code{};
    int arrow_page{};
    Box arrow_box{};
    int arrow_fill{};
    std::vector<Dot> arrow_black{};
    // Whether the block is checked to hold only the arrow's black and the fill.
    bool arrow_only_black_and_fill{};
    int arrow_block{};

    // PICKCORNER in arrow mode over the jump range.
    screen::ModeId pick_mode{};
    int pick_page{};
    int pick_rmax{}, pick_cmax{};
    const char* pick_prompt{};
    std::vector<PickCase> picks{};

    // After a jump (checked on every build): the display mode or the shown page, where the
    // build checks them.
    std::optional<screen::ModeId> jump_mode{};
    std::optional<int> jump_visible{};
    // A jump from origin `largest_from` with `largest_keys`: the last step is refused with the
    // beep at `largest`.
    const char* largest_keys{};
    std::pair<int, int> largest_from{}, largest{};
};

const Build kEga{
    .build = &testing_support::ega_build(),
    .vertical_thumbs = {{1, 0}, {94, 242}, {95, 248}, {6, 13}, {11, 26}},
    .horizontal_thumbs = {{1, 0}, {150, 345}, {151, 350}, {9, 18}, {25, 56}, {2, 2}},
    .move_code = 5,
    .move_boxes =
        {
            // Vertical thumb for row 78: t = 13 x 77 / 5 = 200.2 -> 200.
            {{432, 228, 445, 240}, 0},
            {{432, 28, 444, 227}, 15},
            // Horizontal thumb for column 95: t = 37 x 94 / 16 = 217.4 -> 217.
            {{252, 305, 272, 313}, 0},
            {{251, 309, 251, 309}, 15},
            // The stitch at view offset (5, 2): box (61,33)-(67,37).
            {{61, 33, 67, 37}, 5},
            {{21, 21, 27, 25}, 15},
        },
    .move_cell_corner = std::nullopt,
    .move_black_pixels = -1,
    .rightmost_code = 9,
    .rightmost_c = 151,
    .rightmost_r = 95,
    .rightmost_bar = {{413, 291, 419, 295}, 9},
    .rightmost_black = -1,
    .jump_mode = std::nullopt,
    .jump_visible = 0,
};

const Build kCga{
    .build = &testing_support::cga_build(),
    // ((12 x row - 12) div 5) div 2, and 134 above row 114.
    .vertical_thumbs = {{1, 0}, {7, 7}, {78, 92}, {114, 135}, {115, 134}, {116, 134}},
    // 17 x (column - 1) / 8 rounded, an exact half to the even neighbour.
    .horizontal_thumbs = {{1, 0}, {5, 8}, {13, 26}, {95, 200}, {162, 342}, {163, 340}},
    .move_code = 2,
    .move_boxes =
        {
            {{422, 116, 434, 124}, 0},  // vertical thumb for row 78 at t = 92
            {{235, 179, 255, 183}, 0},  // horizontal thumb for column 95 at t = 200
            // Grid lines every 10 pixels across and 6 down, from 20 to 410 and 20 to 170.
            {{20, 20, 410, 20}, 0},
            {{20, 170, 410, 170}, 0},
            {{20, 20, 20, 170}, 0},
            {{410, 20, 410, 170}, 0},
            {{30, 20, 30, 170}, 0},
            // The stitch: a lit box (71,33)-(79,37) with a black plus.
            {{73, 35, 77, 35}, 0},
            {{75, 34, 75, 36}, 0},
            {{422, 24, 434, 115}, kLit},
            {{422, 125, 434, 166}, kLit},
            {{35, 179, 234, 183}, kLit},
            {{256, 179, 395, 183}, kLit},
            // Empty cells are lit, the last one at the bottom right of the area too.
            {{21, 21, 29, 25}, kLit},
            {{401, 165, 409, 169}, kLit},
        },
    .move_cell_corner = Dot{71, 33},
    .move_black_pixels = 7,
    .rightmost_code = 4,
    .rightmost_c = 162,
    .rightmost_r = 116,
    // Code 4 is a solid bar: columns 1-7, rows 1-3 of the box (401,165)-(409,169).
    .rightmost_bar = {{402, 166, 408, 168}, 0},
    .rightmost_black = 21,
    // Cell (3, 2): box (41,27)-(49,31); the cursor covers the grid line above it too, and
    // the grid lines on its left and right are black.
    .cursor_c = 3,
    .cursor_r = 2,
    .cursor_code = 15,
    .cursor_box = {41, 26, 49, 31},
    .cursor_black = {{50, 28}, {40, 28}},
    .cursor_symbol_black = 9,  // the X of white
    .cursor_grid_line = {41, 26, 49, 26},
    .arrow_code = 0,  // a black stitch would get a yellow arrow on EGA
    .arrow_page = 0,
    .arrow_box = {50, 10, 100, 40},
    .arrow_fill = 3,
    // The arrow's point is the cell's pixel (70, 20); its left edge the column before.
    .arrow_black = {{70, 20}, {75, 20}, {69, 22}},
    .arrow_only_black_and_fill = true,
    .arrow_block = 3,
    .pick_mode = screen::ModeId::CgaFour,
    .pick_page = 0,
    .pick_rmax = 116,
    .pick_cmax = 162,
    .pick_prompt = "Move arrow to NEW upper left corner",
    .picks =
        {
            {"key Right\nkey Right\nkey Down\nkey Enter\n", false, 7, 6},
            // The click at the cell's pixel (c + 60, r + 10).
            {"click 80 30\n", true, 20, 20},
            {"click 222 126\n", true, 162, 116},
            // The pointer is kept inside the allowed cells.
            {"click 300 190\n", true, 162, 116},
            {"click 0 0\n", true, 1, 1},
        },
    .jump_mode = screen::ModeId::Cga,
    .jump_visible = std::nullopt,
    // From origin 160: two steps reach 162, the third is refused with the beep.
    .largest_keys = "key Right\nkey Right\nkey Right\nkey Enter\n",
    .largest_from = {160, 116},
    .largest = {162, 116},
};

const Build kHercules{
    .build = &testing_support::hercules_build(),
    // As EGA: 13 x (row - 1) / 5 rounded, 248 above row 94.
    .vertical_thumbs = {{1, 0}, {6, 13}, {94, 242}, {95, 248}},
    // 21 x (column - 1) / 8 rounded, an exact half to the even neighbour; 400 above 154.
    .horizontal_thumbs = {{1, 0}, {5, 10}, {9, 21}, {13, 32}, {154, 402}, {155, 400}, {156, 400}},
    .move_code = 14,
    .move_boxes =
        {
            {{482, 228, 495, 240}, 0},  // vertical thumb for row 78 at t = 200
            // Horizontal thumb for column 95: t = 21 x 94 / 8 = 246.75 -> 247.
            {{282, 305, 302, 313}, 0},
            // Grid lines every 10 pixels across and 6 down, from 20 to 470 and 20 to 296.
            {{20, 20, 470, 20}, 0},
            {{20, 296, 470, 296}, 0},
            {{20, 20, 20, 296}, 0},
            {{470, 20, 470, 296}, 0},
            // The stitch: a lit box (71,33)-(79,37) with "equals": rows 1 and 3, columns 2-6.
            {{73, 34, 77, 34}, 0},
            {{73, 36, 77, 36}, 0},
            {{482, 28, 494, 227}, kLit},
            {{482, 241, 494, 288}, kLit},
            {{35, 305, 281, 313}, kLit},
            {{303, 305, 455, 313}, kLit},
            {{21, 21, 29, 25}, kLit},
            {{461, 291, 469, 295}, kLit},
        },
    .move_cell_corner = std::nullopt,
    .move_black_pixels = 10,
    .rightmost_code = 4,
    .rightmost_c = 156,
    .rightmost_r = 95,
    // Code 4 is a solid bar: columns 1-7, rows 1-3 of the box (461,291)-(469,295).
    .rightmost_bar = {{462, 292, 468, 294}, 0},
    .rightmost_black = 21,
    // Cell (45, 46): box (461,291)-(469,295), and the grid line above it.
    .cursor_c = 45,
    .cursor_r = 46,
    .cursor_code = 1,
    .cursor_box = {461, 290, 469, 295},
    .cursor_black = {},
    .cursor_symbol_black = 5,  // the minus of blue
    .cursor_grid_line = {461, 290, 469, 290},
    .arrow_code = 1,  // a blue stitch would get a yellow arrow on EGA
    .arrow_page = 1,
    .arrow_box = {70, 40, 110, 70},
    .arrow_fill = 15,
    // The arrow's point is (3c + 58, 2r + 30) = (88, 50); its left edge the column before.
    .arrow_black = {{88, 50}, {93, 50}, {87, 52}},
    .arrow_only_black_and_fill = false,
    .arrow_block = kLit,
    .pick_mode = screen::ModeId::Hercules,
    .pick_page = 1,
    .pick_rmax = 95,
    .pick_cmax = 156,
    .pick_prompt = "Move arrow to NEW upper left corner of design area.",
    .picks =
        {
            {"key Right\nkey Right\nkey Down\nkey Enter\n", false, 7, 6},
            {"key Left\nkey Left\nkey Left\nkey Left\nkey Left\nkey Enter\n", false, 1, 5},
            // The click at the cell's pixel (3c + 56, 2r + 30).
            {"click 116 70\n", true, 20, 20},
            // Rounded to the nearest cell: x 118 is 20 2/3 cells.
            {"click 118 71\n", true, 21, 20},
            // The pointer is kept inside the allowed cells.
            {"click 700 340\n", true, 156, 95},
        },
    .jump_mode = std::nullopt,
    .jump_visible = 0,
    .largest_keys = "key Right\nkey Right\nkey Right\nkey Down\nkey Enter\n",
    .largest_from = {154, 94},
    .largest = {156, 95},
};

// Failure messages name the build instead of dumping its bytes.
void PrintTo(const Build& b, std::ostream* os) {
    *os << b.build->name;
}

SessionOptions options(const Build& b, bool mouse = true) {
    SessionOptions o = b.build->options();
    o.mouse = mouse;
    return o;
}

int black_in(const screen::Page& p, const screen::Rect& b) {
    return count_colour(p, b.x1, b.y1, b.x2, b.y2, 0);
}

bool rect_is(const screen::Page& p, const Box& b, int colour) {
    return RectIs(p, b.x1, b.y1, b.x2, b.y2, colour);
}

class DesignView : public ::testing::TestWithParam<Build> {};

// The cursor box, the arrow and PICKCORNER of the two-colour builds.
class TwoColourView : public ::testing::TestWithParam<Build> {};

TEST_P(DesignView, ThumbOffsets) {
    const Build& b = GetParam();
    const profiles::Profile& p = b.build->profile;
    for (const ThumbCase& tc : b.vertical_thumbs)
        EXPECT_EQ(vertical_thumb(p, tc.origin), tc.t) << b.build->name << ": row " << tc.origin;
    for (const ThumbCase& tc : b.horizontal_thumbs)
        EXPECT_EQ(horizontal_thumb(p, tc.origin), tc.t)
            << b.build->name << ": column " << tc.origin;
}

TEST_P(DesignView, MoveViewDrawsTracksThumbsGridAndSymbols) {
    const Build& b = GetParam();
    Session s(testing_support::kSkipTitle, options(b));
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 100, 80, b.move_code);
    MOVEVIEW(g, 95, 78, 100, 80);
    const auto& p = s.page(0);
    for (const Painted& r : b.move_boxes)
        EXPECT_TRUE(rect_is(p, r.box, r.colour))
            << b.build->name << ": (" << r.box.x1 << "," << r.box.y1 << ")";
    const screen::Rect cell = cell_box(g, 100, 80);
    if (b.move_cell_corner) {
        EXPECT_EQ(cell.x1, b.move_cell_corner->x) << b.build->name;
        EXPECT_EQ(cell.y1, b.move_cell_corner->y) << b.build->name;
    }
    if (b.move_black_pixels >= 0) {
        EXPECT_EQ(black_in(p, cell), b.move_black_pixels) << b.build->name;
    }
    EXPECT_EQ(g.cursor_c, 100);
    EXPECT_EQ(g.cursor_r, 80);
}

TEST_P(DesignView, RightmostViewShowsColumn200) {
    const Build& b = GetParam();
    Session s(testing_support::kSkipTitle, options(b));
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 200, 140, b.rightmost_code);
    MOVEVIEW(g, b.rightmost_c, b.rightmost_r, 200, 140);
    EXPECT_TRUE(rect_is(s.page(0), b.rightmost_bar.box, b.rightmost_bar.colour)) << b.build->name;
    if (b.rightmost_black >= 0) {
        EXPECT_EQ(black_in(s.page(0), cell_box(g, 200, 140)), b.rightmost_black) << b.build->name;
    }
}

TEST_P(TwoColourView, CursorIsABlackBoxThatDrawCellRemoves) {
    const Build& b = GetParam();
    Session s(testing_support::kSkipTitle, options(b));
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, b.cursor_c, b.cursor_r, b.cursor_code);
    g.cursor_c = b.cursor_c;
    g.cursor_r = b.cursor_r;
    DRAWCURSOR(g);
    EXPECT_TRUE(rect_is(s.page(0), b.cursor_box, 0)) << b.build->name;
    for (const Dot& d : b.cursor_black)
        EXPECT_EQ(s.page(0).at(d.x, d.y), 0) << b.build->name << ": (" << d.x << "," << d.y << ")";
    DRAWCELL(g, b.cursor_c, b.cursor_r);
    EXPECT_EQ(black_in(s.page(0), cell_box(g, b.cursor_c, b.cursor_r)), b.cursor_symbol_black)
        << b.build->name << ": the symbol is back";
    EXPECT_TRUE(rect_is(s.page(0), b.cursor_grid_line, 0))
        << b.build->name << ": the grid line stays";
}

TEST_P(TwoColourView, ArrowIsBlackAndItsBlockCoversIt) {
    const Build& b = GetParam();
    Session s(testing_support::kSkipTitle, options(b));
    s.startup();
    Program& g = s.g();
    PLACESTITCH(g, 10, 10, b.arrow_code);
    g.m.screen(b.pick_mode, b.arrow_page, b.arrow_page);
    const Box& k = b.arrow_box;
    g.m.fill_box(k.x1, k.y1, k.x2, k.y2, b.arrow_fill);
    draw_arrow(g, 10, 10, arrow_colour_of(g, g.grid.at(10, 10)));
    const auto& p = s.page(b.arrow_page);
    for (const Dot& d : b.arrow_black)
        EXPECT_EQ(p.at(d.x, d.y), 0) << b.build->name << ": (" << d.x << "," << d.y << ")";
    if (b.arrow_only_black_and_fill) {
        const int area = (k.x2 - k.x1 + 1) * (k.y2 - k.y1 + 1);
        EXPECT_EQ(count_colour(p, k.x1, k.y1, k.x2, k.y2, b.arrow_fill),
                  area - count_colour(p, k.x1, k.y1, k.x2, k.y2, 0))
            << b.build->name;
    }
    restore_arrow(g, 10, 10);
    EXPECT_TRUE(rect_is(p, k, b.arrow_block)) << b.build->name;
}

// PICKCORNER on the build's cloth picture, over the jump range.
struct Pick {
    int status;
    int c, r;
};

Pick pick(const Build& b, const std::string& input, bool mouse, PickMode mode = PickMode::Arrow) {
    Session s(std::string(testing_support::kSkipTitle) + input, options(b, mouse));
    s.startup();
    const int status = s.call([&](Program& g) {
        g.m.screen(b.pick_mode, b.pick_page, b.pick_page);
        g.pick_c = g.pick_r = -7;
        PICKCORNER(g, 1, b.pick_rmax, b.pick_cmax, 1, 5, 5, b.pick_prompt, mode);
    });
    return {status, s.g().pick_c, s.g().pick_r};
}

TEST_P(TwoColourView, PickCornerMapsKeysAndClicks) {
    const Build& b = GetParam();
    for (const PickCase& tc : b.picks) {
        const Pick p = pick(b, tc.input, tc.mouse);
        EXPECT_EQ(p.status, -1) << b.build->name << ": " << tc.input;
        EXPECT_EQ(p.c, tc.c) << b.build->name << ": " << tc.input;
        EXPECT_EQ(p.r, tc.r) << b.build->name << ": " << tc.input;
    }
}

TEST_P(DesignView, JumpMovesTheViewToThePickedCorner) {
    const Build& b = GetParam();
    struct Case {
        const char* keys;
        int origin_c, origin_r;
    };
    for (auto tc : {Case{"key Right\nkey Right\nkey Down\nkey Enter\n", 3, 2},
                    Case{"key Right\nkey Esc\n", 1, 1}}) {
        Session s(std::string(testing_support::kSkipTitle) + tc.keys, options(b, false));
        s.startup();
        Program& g = s.g();
        g.cursor_c = 4;
        g.cursor_r = 3;
        const int status = s.call([](Program& pg) { MOVEVIEW(pg, -1, 0, 0, 0); });
        EXPECT_EQ(status, -1) << b.build->name << ": " << tc.keys;
        EXPECT_EQ(g.origin_c, tc.origin_c) << b.build->name << ": " << tc.keys;
        EXPECT_EQ(g.origin_r, tc.origin_r) << b.build->name << ": " << tc.keys;
        const bool moved = tc.origin_c != 1;
        EXPECT_EQ(g.cursor_c, moved ? tc.origin_c : 4) << b.build->name << ": " << tc.keys;
        EXPECT_EQ(g.cursor_r, moved ? tc.origin_r : 3) << b.build->name << ": " << tc.keys;
        if (b.jump_mode) {
            EXPECT_EQ(s.m().display().mode(), *b.jump_mode) << b.build->name << ": " << tc.keys;
        }
        if (b.jump_visible) {
            EXPECT_EQ(s.m().display().visible(), *b.jump_visible)
                << b.build->name << ": " << tc.keys;
        }
    }
}

TEST_P(TwoColourView, JumpStopsAtTheLargestOrigin) {
    const Build& b = GetParam();
    Session s(std::string(testing_support::kSkipTitle) + b.largest_keys, options(b, false));
    s.startup();
    Program& g = s.g();
    const auto [from_c, from_r] = b.largest_from;
    MOVEVIEW(g, from_c, from_r, from_c, from_r);
    const std::size_t tones = s.tones().size();
    s.call([](Program& pg) { MOVEVIEW(pg, -1, 0, 0, 0); });
    EXPECT_EQ(g.origin_c, b.largest.first) << b.build->name;
    EXPECT_EQ(g.origin_r, b.largest.second) << b.build->name;
    EXPECT_GT(s.tones().size(), tones) << b.build->name;
}

INSTANTIATE_TEST_SUITE_P(Builds, DesignView, ::testing::Values(kEga, kCga, kHercules),
                         testing_support::build_row_name<Build>);
INSTANTIATE_TEST_SUITE_P(Builds, TwoColourView, ::testing::Values(kCga, kHercules),
                         testing_support::build_row_name<Build>);

TEST(EgaView, ThumbsWithoutAProfileAreTheEgaBuilds) {
    for (int origin = 1; origin <= 200; ++origin) {
        EXPECT_EQ(vertical_thumb(origin), vertical_thumb(profiles::ega_profile(), origin));
        EXPECT_EQ(horizontal_thumb(origin), horizontal_thumb(profiles::ega_profile(), origin));
    }
}

TEST(EgaView, MoveViewToTheSameOriginRedrawsIdentically) {
    Session s(testing_support::kSkipTitle);
    s.startup();
    Program& g = s.g();
    for (int c = 1; c <= 30; c += 3) PLACESTITCH(g, c, c, c % 16);
    MOVEVIEW(g, 2, 3, 2, 3);
    const auto first = s.page(0).px;
    MOVEVIEW(g, 2, 3, 2, 3);
    EXPECT_EQ(s.page(0).px, first);
}

TEST(EgaView, CursorCrossColourFollowsTheCell) {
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

TEST(EgaView, JumpThenEscapeChangesNothing) {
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

TEST(EgaView, JumpWithKeysMovesTheArrowThenConfirms) {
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

TEST(EgaView, JumpRefusesAnOriginBeyondTheLimits) {
    Session s(std::string(testing_support::kSkipTitle) + "key Up\nkey Enter\n");
    s.startup();
    Program& g = s.g();
    const auto before = s.tones().size();
    MOVEVIEW(g, -1, 0, 0, 0);
    EXPECT_EQ(s.tones().size(), before + 3);
    EXPECT_EQ(g.origin_c, 1);
    EXPECT_EQ(g.origin_r, 1);
}

TEST(EgaView, JumpWithAClickConfirmsTheClickedCell) {
    // Cell (40, 60) is at (136, 150) on the cloth picture.
    Session s(std::string(testing_support::kSkipTitle) + "click 136 150\n");
    s.startup();
    Program& g = s.g();
    MOVEVIEW(g, -1, 0, 0, 0);
    EXPECT_EQ(g.origin_c, 40);
    EXPECT_EQ(g.origin_r, 60);
}

TEST(EgaView, JumpClickBeyondTheAllowedRectangleIsClamped) {
    // The pointer cannot leave the cells of origins 1..151, 1..95.
    Session s(std::string(testing_support::kSkipTitle) + "click 610 300\n");
    s.startup();
    Program& g = s.g();
    MOVEVIEW(g, -1, 0, 0, 0);
    EXPECT_EQ(g.origin_c, 151);
    EXPECT_EQ(g.origin_r, 95);
}

TEST(CgaView, CellsShowTheirSymbolsAndErasingLeavesTheLitBox) {
    struct Case {
        int code;
        int black;
    };
    Session s(testing_support::kSkipTitle, options(kCga));
    s.startup();
    Program& g = s.g();
    for (auto tc : {Case{0, 3}, {1, 5}, {3, 2}, {4, 21}, {10, 9}, {15, 9}}) {
        PLACESTITCH(g, 5, 5, tc.code);
        EXPECT_EQ(black_in(s.page(0), cell_box(g, 5, 5)), tc.black) << tc.code;
        DRAWCELL(g, 5, 5);
        EXPECT_EQ(black_in(s.page(0), cell_box(g, 5, 5)), tc.black) << tc.code;
    }
    PLACESTITCH(g, 5, 5, kEmpty);
    const screen::Rect b = cell_box(g, 5, 5);
    EXPECT_TRUE(RectIs(s.page(0), b.x1, b.y1, b.x2, b.y2, kLit));
    DRAWCELL(g, 5, 5);
    EXPECT_TRUE(RectIs(s.page(0), b.x1, b.y1, b.x2, b.y2, kLit));
    EXPECT_TRUE(CountsMatchGrid(g));
}

TEST(CgaView, StitchOutOfViewDrawsNothing) {
    Session s(testing_support::kSkipTitle, options(kCga));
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

TEST(CgaView, PickCornerEscapeCancelsAndRestoresThePicture) {
    Session s(std::string(testing_support::kSkipTitle) + "key Left\nkey Esc\n",
              options(kCga, false));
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
    const TempFolder folder;
    const auto path = folder.path / "pick.png";
    Session s(std::string(testing_support::kSkipTitle) + "shot " + path.string() + "\nkey Esc\n",
              options(kCga, false));
    s.startup();
    s.call([](Program& g) {
        g.m.screen(screen::ModeId::CgaFour, 0);
        g.m.cls();
        PICKCORNER(g, 1, 116, 162, 1, 150, 100, "Move arrow to NEW upper left corner",
                   PickMode::Arrow);
    });
    const auto shot = testing_support::shot_at(path);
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
        Session s(testing_support::kSkipTitle, options(kCga));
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

TEST(HerculesView, StitchesLeaveTheClothPageAlone) {
    Session s(testing_support::kSkipTitle, options(kHercules));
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
    const screen::Rect b = cell_box(g, 8, 9);
    EXPECT_TRUE(RectIs(s.page(0), b.x1, b.y1, b.x2, b.y2, kLit));
    EXPECT_EQ(s.page(1).px, cloth);
    EXPECT_EQ(s.m().display().active(), 0);
    EXPECT_TRUE(CountsMatchGrid(g));
}

TEST(HerculesView, PickCornerBoxFollowsTheMouse) {
    // Box mode reads the pointer itself at each pass; a later press confirms the cell.
    const Pick p = pick(kHercules, "move 176 90\nmove 176 90\npress 176 90\n", true, PickMode::Box);
    EXPECT_EQ(p.status, -1);
    EXPECT_EQ(p.c, 40);
    EXPECT_EQ(p.r, 30);
}

TEST(HerculesView, PickCornerBoxOutlineAtTheCellPixel) {
    Session s(std::string(testing_support::kSkipTitle) + "key Enter\n", options(kHercules, false));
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

}  // namespace
