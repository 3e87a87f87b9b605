// Copy/move and the box drag in the CGA build: the cloth picture drawn in the four-colour
// mode with the design screen saved, drawn again at the end instead of being kept up to
// date; the drag one pixel a cell from (c + 60, r + 10), the mouse reporting x doubled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/cloth.h"
#include "design/commands.h"
#include "design/keys/keys.h"
#include "design/movebox/dragbox.h"
#include "tests/design/support/mono_copymove.h"
#include "tests/design/support/pixels.h"

namespace {

using namespace design;
using namespace mono_copymove;
using profiles::Kind;
using screen::ModeId;

constexpr int E = kEmpty;

// ENTER on the first corner, the outline stretched by (w, h) cells, the box moved by
// (dx, dy), the answer; the cloth drawing before and after are given their key polls.
std::string until_wait(const Cells& before, const Cells& after, int w, int h, int dx, int dy,
                       const std::string& answer) {
    return cloth_drawing_keys(before) + "key Enter\n" + steps(w, h) + "key Enter\n" +
           steps(dx, dy) + "key Enter\nkey " + answer + "\n" + cloth_drawing_keys(after);
}

// Every end: one beep, the design screen mode again with the saved screen put back (its
// panel as it was), the cursor on the view's top-left cell and the counts true.
void ExpectEnding(Laid& t) {
    EXPECT_TRUE(OneBeep(t.s.tones(), t.tones_before));
    EXPECT_EQ(t.s.m().display().mode(), ModeId::Cga);
    EXPECT_EQ(t.g().cursor_c, 1);
    EXPECT_EQ(t.g().cursor_r, 1);
    EXPECT_TRUE(SameFrom(t.design_before, t.s.page(0), 446)) << "the side panel";
    EXPECT_TRUE(testing_support::CountsMatchGrid(t.g()));
    EXPECT_EQ(t.s.call([](Program& p) { GETMOVE(p); }), 3) << "input left over";
}

// The inside of the cloth frame shows the design outline of the grid and nothing else: one
// black pixel at (c + 60, r + 10) per marked cell, colour 3 everywhere else.
::testing::AssertionResult ClothShowsOutline(const screen::Page& page, const Program& g) {
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r) {
            const int want = outline_marked(g, c, r) ? 0 : 3;
            if (page.at(c + 60, r + 10) != want)
                return ::testing::AssertionFailure() << "cell (" << c << "," << r << "): pixel is "
                                                     << int(page.at(c + 60, r + 10));
        }
    return ::testing::AssertionSuccess();
}

std::vector<int> row_codes(const Program& g, int r, int c1, int c2) {
    std::vector<int> out;
    for (int c = c1; c <= c2; ++c) out.push_back(g.grid.at(c, r));
    return out;
}

TEST(CgaCopyMove, WorkedRowsWithKeys) {
    struct Case {
        const char* name;
        std::vector<int> before;  // columns 1..4 of row 7
        int c1, c2, tc;
        const char* answer;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"move right", {4, E, 9, 2}, 1, 3, 2, "m", {E, 4, E, 9}},
        {"copy right", {4, E, 9, 2}, 1, 3, 2, "c", {4, 4, 9, 9}},
        {"move left", {2, 4, E, 9}, 2, 4, 1, "M", {4, E, 9, E}},
        {"copy left", {2, 4, E, 9}, 2, 4, 1, "C", {4, 4, 9, 9}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        std::vector<Stitch> stitches, after;
        for (int c = 1; c <= 4; ++c) {
            if (tc.before[std::size_t(c - 1)] != E)
                stitches.push_back({c, 7, tc.before[std::size_t(c - 1)]});
            if (tc.after[std::size_t(c - 1)] != E)
                after.push_back({c, 7, tc.after[std::size_t(c - 1)]});
        }
        const std::string script = until_wait(cells_of(stitches), cells_of(after), tc.c2 - tc.c1, 0,
                                              tc.tc - tc.c1, 0, tc.answer) +
                                   "key Space\n";
        Laid t(Kind::Cga, script, stitches, tc.c1, 7);
        ASSERT_EQ(t.s.call([](Program& g) { COPYMOVE(g); }), -1);
        EXPECT_EQ(row_codes(t.g(), 7, 1, 4), tc.after);
        ExpectEnding(t);
    }
}

TEST(CgaCopyMove, BoxDraggedUpAndLeftMovesABlock) {
    std::vector<Stitch> stitches;
    for (int c = 20; c <= 22; ++c)
        for (int r = 30; r <= 32; ++r) stitches.push_back({c, r, (c + r) % 16});
    const Cells before = cells_of(stitches);
    const Cells want = expected_after(before, 20, 30, 22, 32, 4, 2, true);
    Laid t(Kind::Cga, until_wait(before, want, -2, -2, 4, 2, "m") + "key Space\n", stitches, 22,
           32);
    ASSERT_EQ(t.s.call([](Program& g) { COPYMOVE(g); }), -1);
    EXPECT_EQ(t.g().grid.cells, want);
    ExpectEnding(t);
}

TEST(CgaCopyMove, EscapeAtEachStepChangesNothing) {
    std::vector<Stitch> stitches;
    for (int c = 8; c <= 16; ++c) stitches.push_back({c, c, c % 16});
    const std::string polls = cloth_drawing_keys(cells_of(stitches));
    const std::string enter = "key Enter\n";
    const std::string esc_end = "key Esc\n" + polls + "key Space\n";
    struct Case {
        const char* name;
        std::string script;
    };
    const Case cases[] = {
        {"marking the corner", steps(3, 1) + esc_end},
        {"stretching the outline", enter + steps(2, 1) + esc_end},
        {"placing the box", enter + steps(-2, 1) + enter + steps(3, 3) + esc_end},
        {"at the question", enter + steps(2, 1) + enter + steps(3, 3) + enter + esc_end},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Laid t(Kind::Cga, polls + tc.script, stitches, 12, 12);
        const Cells before = t.g().grid.cells;
        ASSERT_EQ(t.s.call([](Program& g) { COPYMOVE(g); }), -1);
        EXPECT_EQ(t.g().grid.cells, before);
        ExpectEnding(t);
    }
}

TEST(CgaCopyMove, WaitShowsItsTextOnTheRedrawnCloth) {
    // The script ends while "Press any key to continue" waits: the cloth is drawn again for
    // the moved pair, without the outlines of the drag and the placement.
    const std::vector<Stitch> stitches = {{10, 10, 3}, {11, 10, 3}, {30, 20, 5}};
    const std::vector<Stitch> after = {{15, 14, 3}, {16, 14, 3}, {30, 20, 5}};
    Laid t(Kind::Cga, until_wait(cells_of(stitches), cells_of(after), 1, 0, 5, 4, "m"), stitches,
           10, 10);
    ASSERT_EQ(t.s.call([](Program& g) { COPYMOVE(g); }), 3);
    EXPECT_EQ(t.g().grid.cells, cells_of(after));
    EXPECT_EQ(t.s.m().display().mode(), ModeId::CgaFour);
    const screen::Page& cloth = t.s.page(0);
    EXPECT_TRUE(TextInMode(cloth, ModeId::CgaFour, 24, 7, "Press any key to continue"));
    EXPECT_TRUE(ClothShowsOutline(cloth, t.g()));
}

// DRAGBOX on its own, on the CGA cloth picture.
class CgaDrag {
  public:
    CgaDrag(const std::string& script, bool mouse)
        : t(Kind::Cga, cloth_drawing_keys(cells_of(stitches())) + script, stitches(), 1, 1, mouse) {
        Program& g = t.g();
        g.mouse_present = mouse ? 1 : 0;
        show_cloth(g);
        cloth_before = t.s.page(0);
    }
    static std::vector<Stitch> stitches() {
        std::vector<Stitch> out;
        for (int c = 1; c <= 12; ++c)
            for (int r = 1; r <= 12; r += 2) out.push_back({c, r, (c * r) % 16});
        return out;
    }
    int drag(int c, int r, std::string_view message = "Box it") {
        fx = c + 60;
        fy = r + 10;
        return t.s.call([&](Program& g) { DRAGBOX(g, fx, fy, message); });
    }
    // The cloth shows the dashed outline from the fixed corner to the picked corner's pixel
    // and nothing else new; erasing the outline gives the picture back.
    void expect_outline_then_erase() {
        Program& g = t.g();
        const int mx = std::abs(g.pick_c) + 60, my = g.pick_r + 10;
        const screen::Page& page = t.s.page(0);
        EXPECT_TRUE(SameRows(with_dashed_outline(cloth_before, fx, fy, mx, my), page, 0, 175));
        erase_drag_outline(g, fx, fy, mx, my);
        EXPECT_TRUE(SameRows(cloth_before, page, 0, 175));
    }

    Laid t;
    screen::Page cloth_before;
    int fx = 0, fy = 0;
};

TEST(CgaDragBox, KeysStepOnePixelAndStopAtTheGrid) {
    struct Case {
        const char* name;
        int c, r;
        std::string keys;
        int pick_c, pick_r;
    };
    const Case cases[] = {
        {"right and down", 5, 5, "key Right\nkey Right\nkey Down\nkey Enter\n", 7, 6},
        {"diagonals", 5, 5, "key Home\nkey Home\nkey PgDn\nkey Enter\n", 4, 4},
        {"top-left limit", 1, 1, "key Left\nkey Up\nkey Home\nkey Enter\n", 1, 1},
        {"bottom-right limit", 200, 140, "key Right\nkey Down\nkey PgDn\nkey Enter\n", 200, 140},
        {"Escape negates the column", 9, 9, "key Home\nkey Left\nkey Esc\n", -7, 8},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        CgaDrag d(tc.keys, false);
        ASSERT_EQ(d.drag(tc.c, tc.r), -1);
        EXPECT_EQ(d.t.g().pick_c, tc.pick_c);
        EXPECT_EQ(d.t.g().pick_r, tc.pick_r);
        d.expect_outline_then_erase();
    }
}

TEST(CgaDragBox, MessageHintAndTheirBlanking) {
    const std::string message = "Use keys to box the area to move/copy";
    {
        SCOPED_TRACE("while dragging");
        CgaDrag d("key Right\n", false);
        ASSERT_EQ(d.drag(5, 5, message), 3);
        const screen::Page& page = d.t.s.page(0);
        EXPECT_TRUE(TextInMode(page, ModeId::CgaFour, 23, (40 - 37) / 2, message));
        EXPECT_TRUE(TextInMode(page, ModeId::CgaFour, 24, 13, "(ENTER to save)"));
    }
    {
        SCOPED_TRACE("ENTER blanks both rows");
        CgaDrag d("key Right\nkey Enter\n", false);
        ASSERT_EQ(d.drag(5, 5, message), -1);
        EXPECT_TRUE(RowBlank(d.t.s.page(0), ModeId::CgaFour, 23));
        EXPECT_TRUE(RowBlank(d.t.s.page(0), ModeId::CgaFour, 24));
    }
    {
        SCOPED_TRACE("Escape blanks the message row only");
        CgaDrag d("key Right\nkey Esc\n", false);
        ASSERT_EQ(d.drag(5, 5, message), -1);
        EXPECT_TRUE(RowBlank(d.t.s.page(0), ModeId::CgaFour, 23));
        EXPECT_TRUE(TextInMode(d.t.s.page(0), ModeId::CgaFour, 24, 13, "(ENTER to save)"));
    }
    {
        SCOPED_TRACE("with the mouse, no hint");
        const std::string held = "Hold left button to box area.";
        CgaDrag d("press 70 20\nmove 75 25\n", true);
        ASSERT_EQ(d.drag(10, 10, held), 3);
        EXPECT_TRUE(TextInMode(d.t.s.page(0), ModeId::CgaFour, 23, (40 - 29) / 2, held));
        EXPECT_TRUE(RowBlank(d.t.s.page(0), ModeId::CgaFour, 24));
    }
}

TEST(CgaDragBox, MouseXIsHalvedAndKeptOnTheGrid) {
    struct Case {
        const char* name;
        std::string script;
        int pick_c, pick_r;
    };
    // The drag starts at cell (10, 10), pixel (70, 20); script positions are screen pixels.
    const Case cases[] = {
        {"drag and release", "press 70 20\nmove 80 25\nmove 75 27\nrelease 75 27\n", 15, 17},
        {"up and left", "press 70 20\nmove 65 15\nrelease 65 15\n", 5, 5},
        {"clamped to the last cell", "press 70 20\nmove 319 0\nrelease 319 0\n", 200, 1},
        {"clamped to the first cell", "press 70 20\nmove 0 199\nrelease 0 199\n", 1, 140},
        {"button already up", "move 100 100\n", 10, 10},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        CgaDrag d(tc.script, true);
        screen::MouseDriver& mouse = d.t.s.m().mouse_driver();
        mouse.call({29, 1, 0, 0});  // a page the drag must leave alone: this build has one
        ASSERT_EQ(d.drag(10, 10), -1);
        EXPECT_EQ(d.t.g().pick_c, tc.pick_c);
        EXPECT_EQ(d.t.g().pick_r, tc.pick_r);
        EXPECT_FALSE(mouse.pointer_shown());
        EXPECT_EQ(mouse.pointer_page(), 1);
        // The whole screen is the pointer's range again: 0..639 as the driver counts, 0..199.
        mouse.call({4, 0, 2000, 2000});
        const screen::MouseRegs at = mouse.call({3, 0, 0, 0});
        EXPECT_EQ(at.cx, 639);
        EXPECT_EQ(at.dx, 199);
        d.expect_outline_then_erase();
    }
}

}  // namespace
