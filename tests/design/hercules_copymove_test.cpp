// Copy/move and the box drag in the Hercules build: the cloth picture on page 1, rebuilt
// at the start and again at the end instead of being kept up to date; the drag in steps of
// 3 by 2 pixels from (3c + 56, 2r + 30).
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
// (dx, dy), the answer, a key to end the wait.
std::string until_wait(int w, int h, int dx, int dy, const std::string& answer) {
    return "key Enter\n" + steps(w, h) + "key Enter\n" + steps(dx, dy) + "key Enter\nkey " +
           answer + "\n";
}
std::string keyed(int w, int h, int dx, int dy, const std::string& answer) {
    return until_wait(w, h, dx, dy, answer) + "key Space\n";
}

// Page 1 is exactly the cloth picture rebuilt from the grid: no outline, arrow or text left.
::testing::AssertionResult ClothIsRebuilt(Laid& t) {
    const std::vector<std::uint8_t> shown = t.s.page(1).px;
    const int active = t.s.m().display().active(), visible = t.s.m().display().visible();
    t.s.m().screen(ModeId::Hercules, 1, 1);
    rebuild_cloth(t.g());
    const bool same = t.s.page(1).px == shown;
    t.s.m().screen(ModeId::Hercules, active, visible);
    if (!same) return ::testing::AssertionFailure() << "page 1 is not the rebuilt picture";
    return ::testing::AssertionSuccess();
}

// Every end: one beep, the design screen (page 0) active and shown with its panel as it was,
// the cursor on the view's top-left cell, the counts true and the cloth page rebuilt.
void ExpectEnding(Laid& t) {
    Program& g = t.g();
    EXPECT_TRUE(OneBeep(t.s.tones(), t.tones_before));
    EXPECT_EQ(t.s.m().display().mode(), ModeId::Hercules);
    EXPECT_EQ(t.s.m().display().active(), 0);
    EXPECT_EQ(t.s.m().display().visible(), 0);
    EXPECT_EQ(g.cursor_c, 1);
    EXPECT_EQ(g.cursor_r, 1);
    EXPECT_TRUE(SameFrom(t.design_before, t.s.page(0), 500)) << "the side panel";
    EXPECT_TRUE(testing_support::CountsMatchGrid(g));
    EXPECT_TRUE(ClothIsRebuilt(t));
    EXPECT_EQ(t.s.call([](Program& p) { GETMOVE(p); }), 3) << "input left over";
}

std::vector<int> row_codes(const Program& g, int r, int c1, int c2) {
    std::vector<int> out;
    for (int c = c1; c <= c2; ++c) out.push_back(g.grid.at(c, r));
    return out;
}

TEST(HerculesCopyMove, WorkedRowsWithKeys) {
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
        std::vector<Stitch> stitches;
        for (int c = 1; c <= 4; ++c)
            if (tc.before[std::size_t(c - 1)] != E)
                stitches.push_back({c, 7, tc.before[std::size_t(c - 1)]});
        Laid t(Kind::Hercules, keyed(tc.c2 - tc.c1, 0, tc.tc - tc.c1, 0, tc.answer), stitches,
               tc.c1, 7);
        ASSERT_EQ(t.s.call([](Program& g) { COPYMOVE(g); }), -1);
        EXPECT_EQ(row_codes(t.g(), 7, 1, 4), tc.after);
        ExpectEnding(t);
    }
}

TEST(HerculesCopyMove, BoxDraggedUpAndLeftMovesABlock) {
    // A 3 x 3 block of mixed codes at 20..22 x 30..32, boxed from its lower-right corner and
    // moved 4 right, 2 down over itself.
    std::vector<Stitch> stitches;
    for (int c = 20; c <= 22; ++c)
        for (int r = 30; r <= 32; ++r) stitches.push_back({c, r, (c + r) % 16});
    Laid t(Kind::Hercules, keyed(-2, -2, 4, 2, "m"), stitches, 22, 32);
    const Cells want = expected_after(t.g().grid.cells, 20, 30, 22, 32, 4, 2, true);
    ASSERT_EQ(t.s.call([](Program& g) { COPYMOVE(g); }), -1);
    EXPECT_EQ(t.g().grid.cells, want);
    ExpectEnding(t);
}

TEST(HerculesCopyMove, EscapeAtEachStepChangesNothing) {
    const std::string enter = "key Enter\n";
    const std::string esc_end = "key Esc\nkey Space\n";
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
    std::vector<Stitch> stitches;
    for (int c = 8; c <= 16; ++c) stitches.push_back({c, c, c % 16});
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Laid t(Kind::Hercules, tc.script, stitches, 12, 12);
        const Cells before = t.g().grid.cells;
        ASSERT_EQ(t.s.call([](Program& g) { COPYMOVE(g); }), -1);
        EXPECT_EQ(t.g().grid.cells, before);
        ExpectEnding(t);
    }
}

TEST(HerculesCopyMove, WaitShowsItsTextOnTheRebuiltPicture) {
    // The script ends while "Press any key to continue" waits: the moved stitch's new outline
    // is already on the shown cloth page, and the old outlines are gone.
    Laid t(Kind::Hercules, until_wait(1, 0, 5, 4, "m"), {{10, 10, 3}, {11, 10, 3}}, 10, 10);
    ASSERT_EQ(t.s.call([](Program& g) { COPYMOVE(g); }), 3);
    EXPECT_EQ(t.g().grid.at(15, 14), 3);
    EXPECT_EQ(t.g().grid.at(10, 10), E);
    EXPECT_EQ(t.s.m().display().visible(), 1);
    const screen::Page& cloth = t.s.page(1);
    EXPECT_TRUE(TextInMode(cloth, ModeId::Hercules, 25, 27, "Press any key to continue"));
    // Both stitches of the moved pair are marked, two pixels each; their old place is lit.
    for (int c : {15, 16}) {
        EXPECT_EQ(cloth.at(3 * c + 56, 2 * 14 + 29), 0);
        EXPECT_EQ(cloth.at(3 * c + 57, 2 * 14 + 29), 0);
    }
    EXPECT_TRUE(
        testing_support::RectIs(cloth, 3 * 10 + 50, 2 * 10 + 20, 3 * 11 + 62, 2 * 10 + 40, 1))
        << "the source box and its outline are gone";
}

// DRAGBOX on its own, on the Hercules cloth page.
class HerculesDrag {
  public:
    HerculesDrag(const std::string& script, bool mouse)
        : t(Kind::Hercules, script, {}, 1, 1, mouse) {
        Program& g = t.g();
        for (int c = 1; c <= 30; ++c)
            for (int r = 1; r <= 30; r += 3) PLACESTITCH(g, c, r, (c + r) % 16);
        g.mouse_present = mouse ? 1 : 0;
        show_cloth(g);
        cloth_before = t.s.page(1);
    }
    // Drags from cell (c, r); the status of the run (-1: returned).
    int drag(int c, int r) {
        fx = 3 * c + 56;
        fy = 2 * r + 30;
        return t.s.call([this](Program& g) { DRAGBOX(g, fx, fy, "Box it"); });
    }
    // The page shows the dashed outline from the fixed corner to the picked corner's pixel
    // and nothing else new, the message line is blank again, and erasing the outline gives
    // back the page as it was.
    void expect_outline_then_erase() {
        Program& g = t.g();
        const int mx = 3 * std::abs(g.pick_c) + 56, my = 2 * g.pick_r + 30;
        const screen::Page& page = t.s.page(1);
        EXPECT_TRUE(SameRows(with_dashed_outline(cloth_before, fx, fy, mx, my), page, 0, 347));
        erase_drag_outline(g, fx, fy, mx, my);
        EXPECT_TRUE(SameRows(cloth_before, page, 0, 347));
    }

    Laid t;
    screen::Page cloth_before;
    int fx = 0, fy = 0;
};

TEST(HerculesDragBox, KeysStepACellAndStopAtTheGrid) {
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
        HerculesDrag d(tc.keys, false);
        ASSERT_EQ(d.drag(tc.c, tc.r), -1);
        EXPECT_EQ(d.t.g().pick_c, tc.pick_c);
        EXPECT_EQ(d.t.g().pick_r, tc.pick_r);
        d.expect_outline_then_erase();
    }
}

TEST(HerculesDragBox, MessageAndHintWhileDraggingWithKeys) {
    // Centred as if the hint were 12 long; the hint follows the message without colours.
    const std::string message = "Use movement keys to box the area to move or copy";
    HerculesDrag d("key Right\n", false);
    ASSERT_EQ(d.t.s.call([&](Program& g) { DRAGBOX(g, 3 * 5 + 56, 2 * 5 + 30, message); }), 3);
    EXPECT_TRUE(TextInMode(d.t.s.page(1), ModeId::Hercules, 25, (80 - int(message.size()) - 12) / 2,
                           message + "  (ENTER to save)"));
}

TEST(HerculesDragBox, MessageWhileDraggingWithTheMouse) {
    const std::string message =
        "Hold down the left mouse button until box is around area to move or copy";
    HerculesDrag d("press 86 50\nmove 92 54\n", true);
    ASSERT_EQ(d.t.s.call([&](Program& g) { DRAGBOX(g, 86, 50, message); }), 3);
    EXPECT_TRUE(
        TextInMode(d.t.s.page(1), ModeId::Hercules, 25, (80 - int(message.size())) / 2, message));
    EXPECT_EQ(d.t.s.m().mouse_driver().pointer_page(), 1) << "the pointer is on the cloth page";
}

TEST(HerculesDragBox, MouseSnapsToCellsAndStaysOnTheGrid) {
    struct Case {
        const char* name;
        std::string script;
        int pick_c, pick_r;
    };
    // The drag starts at cell (10, 10), pixel (86, 50).
    const Case cases[] = {
        {"drag and release", "press 86 50\nmove 110 60\nmove 94 57\nrelease 94 57\n", 12, 13},
        {"up and left", "press 86 50\nmove 71 41\nrelease 71 41\n", 5, 5},
        {"clamped to the last cell", "press 86 50\nmove 719 0\nrelease 719 0\n", 200, 1},
        {"clamped to the first cell", "press 86 50\nmove 0 347\nrelease 0 347\n", 1, 140},
        {"button already up", "move 140 100\n", 10, 10},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        HerculesDrag d(tc.script, true);
        ASSERT_EQ(d.drag(10, 10), -1);
        EXPECT_EQ(d.t.g().pick_c, tc.pick_c);
        EXPECT_EQ(d.t.g().pick_r, tc.pick_r);
        screen::MouseDriver& mouse = d.t.s.m().mouse_driver();
        EXPECT_FALSE(mouse.pointer_shown());
        EXPECT_EQ(mouse.pointer_page(), 0);
        // The whole Hercules screen is the pointer's range again.
        mouse.call({4, 0, 2000, 2000});
        const screen::MouseRegs at = mouse.call({3, 0, 0, 0});
        EXPECT_EQ(at.cx, 719);
        EXPECT_EQ(at.dx, 349);
        d.expect_outline_then_erase();
    }
}

}  // namespace
