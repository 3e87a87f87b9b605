// Copy/move and the box drag in the two-colour builds. CGA: the cloth picture drawn in the
// four-colour mode with the design screen saved, drawn again at the end instead of being
// kept up to date; the drag one pixel a cell from (c + 60, r + 10), the mouse reporting x
// doubled. Hercules: the cloth picture on page 1, rebuilt at the start and again at the end;
// the drag in steps of 3 by 2 pixels from (3c + 56, 2r + 30).
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "design/cloth.h"
#include "design/keys/keys.h"
#include "design/movebox/copymove.h"
#include "design/movebox/dragbox.h"
#include "tests/design/support/mono_copymove.h"
#include "tests/design/support/pixels.h"

namespace {

using namespace design;
using namespace mono_copymove;
using screen::ModeId;

constexpr int E = kEmpty;

// A mouse drag from cell (10, 10); script positions are screen pixels.
struct MouseCase {
    const char* name;
    std::string script;
    int pick_c, pick_r;
};

// What differs between the two builds.
struct Build {
    const char* name;
    const profiles::Profile& profile;
    ModeId design_mode;
    int panel_x;          // the side panel's first column of pixels
    bool rebuilds_cloth;  // the cloth page is rebuilt from the grid at the end (Hercules)
    int cloth_page;       // the page the cloth picture is on
    int x_scale, x0;      // the drag's pixel of cell (c, r): (x_scale c + x0, y_scale r + y0)
    int y_scale, y0;
    int last_row;  // the last pixel row of the cloth picture
    std::vector<Stitch> drag_stitches;
    std::vector<MouseCase> mouse_cases;
    std::optional<int> pointer_page_set;  // a pointer page set before the drag
    int pointer_page_after;
    int max_x, max_y;  // the pointer's whole range as the driver counts
};

void PrintTo(const Build& b, std::ostream* os) {
    *os << b.name;
}

std::vector<Stitch> grid_rows(int columns, int rows, int row_step, int (*code)(int, int)) {
    std::vector<Stitch> out;
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; r += row_step) out.push_back({c, r, code(c, r)});
    return out;
}

Build cga() {
    return {
        "Cga",
        profiles::cga_profile(),
        ModeId::Cga,
        446,
        false,
        0,
        1,
        60,
        1,
        10,
        175,
        grid_rows(12, 12, 2, [](int c, int r) { return (c * r) % 16; }),
        {
            {"drag and release", "press 70 20\nmove 80 25\nmove 75 27\nrelease 75 27\n", 15, 17},
            {"up and left", "press 70 20\nmove 65 15\nrelease 65 15\n", 5, 5},
            {"clamped to the last cell", "press 70 20\nmove 319 0\nrelease 319 0\n", 200, 1},
            {"clamped to the first cell", "press 70 20\nmove 0 199\nrelease 0 199\n", 1, 140},
            {"button already up", "move 100 100\nkey Enter\n", 10, 10},
        },
        1,  // a page the drag must leave alone: this build has one
        1,
        639,  // 0..639 as the driver counts x, 0..199
        199};
}

Build hercules() {
    return {
        "Hercules",
        profiles::hercules_profile(),
        ModeId::Hercules,
        500,
        true,
        1,
        3,
        56,
        2,
        30,
        347,
        grid_rows(30, 30, 3, [](int c, int r) { return (c + r) % 16; }),
        {
            {"drag and release", "press 86 50\nmove 110 60\nmove 94 57\nrelease 94 57\n", 12, 13},
            {"up and left", "press 86 50\nmove 71 41\nrelease 71 41\n", 5, 5},
            {"clamped to the last cell", "press 86 50\nmove 719 0\nrelease 719 0\n", 200, 1},
            {"clamped to the first cell", "press 86 50\nmove 0 347\nrelease 0 347\n", 1, 140},
            {"button already up", "move 140 100\nkey Enter\n", 10, 10},
        },
        std::nullopt,
        0,
        719,
        349};
}

// ENTER on the first corner, the outline stretched by (w, h) cells, the box moved by
// (dx, dy), the answer.
std::string until_wait(int w, int h, int dx, int dy, const std::string& answer) {
    return "key Enter\n" + steps(w, h) + "key Enter\n" + steps(dx, dy) + "key Enter\nkey " +
           answer + "\n";
}

// The cloth page is exactly the cloth picture rebuilt from the grid: no outline, arrow or
// text left.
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

// Every end: one beep, the design screen again with its panel as it was, the cursor on the
// view's top-left cell and the counts true; on Hercules page 0 active and shown and the
// cloth page rebuilt.
void ExpectEnding(const Build& b, Laid& t) {
    EXPECT_TRUE(OneBeep(t.s.tones(), t.tones_before));
    EXPECT_EQ(t.s.m().display().mode(), b.design_mode);
    if (b.rebuilds_cloth) {
        EXPECT_EQ(t.s.m().display().active(), 0);
        EXPECT_EQ(t.s.m().display().visible(), 0);
    }
    EXPECT_EQ(t.g().cursor_c, 1);
    EXPECT_EQ(t.g().cursor_r, 1);
    EXPECT_TRUE(SameFrom(t.design_before, t.s.page(0), b.panel_x)) << "the side panel";
    EXPECT_TRUE(testing_support::CountsMatchGrid(t.g()));
    if (b.rebuilds_cloth) {
        EXPECT_TRUE(ClothIsRebuilt(t));
    }
    EXPECT_EQ(t.s.call([](Program& p) { GETMOVE(p); }), 3) << "input left over";
}

std::vector<int> row_codes(const Program& g, int r, int c1, int c2) {
    std::vector<int> out;
    for (int c = c1; c <= c2; ++c) out.push_back(g.grid.at(c, r));
    return out;
}

class MonoCopyMove : public ::testing::TestWithParam<Build> {};

TEST_P(MonoCopyMove, WorkedRowsWithKeys) {
    const Build& b = GetParam();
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
        const std::string script =
            until_wait(tc.c2 - tc.c1, 0, tc.tc - tc.c1, 0, tc.answer) + "key Space\n";
        Laid t(b.profile, script, stitches, tc.c1, 7);
        ASSERT_EQ(t.s.call([](Program& g) { COPYMOVE(g); }), -1);
        EXPECT_EQ(row_codes(t.g(), 7, 1, 4), tc.after);
        ExpectEnding(b, t);
    }
}

TEST_P(MonoCopyMove, BoxDraggedUpAndLeftMovesABlock) {
    // A 3 x 3 block of mixed codes at 20..22 x 30..32, boxed from its lower-right corner and
    // moved 4 right, 2 down over itself.
    const Build& b = GetParam();
    std::vector<Stitch> stitches;
    for (int c = 20; c <= 22; ++c)
        for (int r = 30; r <= 32; ++r) stitches.push_back({c, r, (c + r) % 16});
    const Cells before = cells_of(stitches);
    const Cells want = expected_after(before, 20, 30, 22, 32, 4, 2, true);
    Laid t(b.profile, until_wait(-2, -2, 4, 2, "m") + "key Space\n", stitches, 22, 32);
    ASSERT_EQ(t.g().grid.cells, before) << "the block as laid";
    ASSERT_EQ(t.s.call([](Program& g) { COPYMOVE(g); }), -1);
    EXPECT_EQ(t.g().grid.cells, want);
    ExpectEnding(b, t);
}

TEST_P(MonoCopyMove, EscapeAtEachStepChangesNothing) {
    const Build& b = GetParam();
    std::vector<Stitch> stitches;
    for (int c = 8; c <= 16; ++c) stitches.push_back({c, c, c % 16});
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
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Laid t(b.profile, tc.script, stitches, 12, 12);
        const Cells before = t.g().grid.cells;
        ASSERT_EQ(t.s.call([](Program& g) { COPYMOVE(g); }), -1);
        EXPECT_EQ(t.g().grid.cells, before);
        ExpectEnding(b, t);
    }
}

// The inside of the CGA cloth frame shows the design outline of the grid and nothing else:
// one black pixel at (c + 60, r + 10) per marked cell, colour 3 everywhere else.
::testing::AssertionResult CgaClothShowsOutline(const screen::Page& page, const Program& g) {
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r) {
            const int want = outline_marked(g, c, r) ? 0 : 3;
            if (page.at(c + 60, r + 10) != want)
                return ::testing::AssertionFailure() << "cell (" << c << "," << r << "): pixel is "
                                                     << int(page.at(c + 60, r + 10));
        }
    return ::testing::AssertionSuccess();
}

TEST(CgaCopyMove, WaitShowsItsTextOnTheRedrawnCloth) {
    // The script ends while "Press any key to continue" waits: the cloth is drawn again for
    // the moved pair, without the outlines of the drag and the placement.
    const Build b = cga();
    const std::vector<Stitch> stitches = {{10, 10, 3}, {11, 10, 3}, {30, 20, 5}};
    const std::vector<Stitch> after = {{15, 14, 3}, {16, 14, 3}, {30, 20, 5}};
    Laid t(profiles::cga_profile(), until_wait(1, 0, 5, 4, "m"), stitches, 10, 10);
    ASSERT_EQ(t.s.call([](Program& g) { COPYMOVE(g); }), 3);
    EXPECT_EQ(t.g().grid.cells, cells_of(after));
    EXPECT_EQ(t.s.m().display().mode(), ModeId::CgaFour);
    const screen::Page& cloth = t.s.page(0);
    EXPECT_TRUE(TextInMode(cloth, ModeId::CgaFour, 24, 7, "Press any key to continue"));
    EXPECT_TRUE(CgaClothShowsOutline(cloth, t.g()));
}

TEST(HerculesCopyMove, WaitShowsItsTextOnTheRebuiltPicture) {
    // The script ends while "Press any key to continue" waits: the moved stitch's new outline
    // is already on the shown cloth page, and the old outlines are gone.
    const Build b = hercules();
    Laid t(profiles::hercules_profile(), until_wait(1, 0, 5, 4, "m"), {{10, 10, 3}, {11, 10, 3}},
           10, 10);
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

// DRAGBOX on its own, on the build's cloth picture.
class Drag {
  public:
    Drag(const Build& build, const std::string& script, bool mouse)
        : b(build), t(b.profile, script, b.drag_stitches, 1, 1, mouse) {
        Program& g = t.g();
        g.mouse_present = mouse ? 1 : 0;
        show_cloth(g);
        cloth_before = t.s.page(b.cloth_page);
        if (mouse) t.s.idle_key_poll();
    }
    int drag(int c, int r, std::string_view message = "Box it") {
        fx = b.x_scale * c + b.x0;
        fy = b.y_scale * r + b.y0;
        return t.s.call([&](Program& g) { DRAGBOX(g, fx, fy, message); });
    }
    // The cloth shows the dashed outline from the fixed corner to the picked corner's pixel
    // and nothing else new; erasing the outline gives the picture back.
    void expect_outline_then_erase() {
        Program& g = t.g();
        const int mx = b.x_scale * std::abs(g.pick_c) + b.x0, my = b.y_scale * g.pick_r + b.y0;
        const screen::Page& page = t.s.page(b.cloth_page);
        EXPECT_TRUE(
            SameRows(with_dashed_outline(cloth_before, fx, fy, mx, my), page, 0, b.last_row));
        erase_drag_outline(g, fx, fy, mx, my);
        EXPECT_TRUE(SameRows(cloth_before, page, 0, b.last_row));
    }

    const Build b;
    Laid t;
    screen::Page cloth_before;
    int fx = 0, fy = 0;
};

class MonoDragBox : public ::testing::TestWithParam<Build> {};

TEST_P(MonoDragBox, KeysStepACellAndStopAtTheGrid) {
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
        Drag d(GetParam(), tc.keys, false);
        ASSERT_EQ(d.drag(tc.c, tc.r), -1);
        EXPECT_EQ(d.t.g().pick_c, tc.pick_c);
        EXPECT_EQ(d.t.g().pick_r, tc.pick_r);
        d.expect_outline_then_erase();
    }
}

TEST_P(MonoDragBox, MouseIsMappedToCellsAndKeptOnTheGrid) {
    const Build& b = GetParam();
    for (const MouseCase& tc : b.mouse_cases) {
        SCOPED_TRACE(tc.name);
        Drag d(b, tc.script, true);
        screen::MouseDriver& mouse = d.t.s.m().mouse_driver();
        if (b.pointer_page_set) {
            mouse.call({29, *b.pointer_page_set, 0, 0});
        }
        ASSERT_EQ(d.drag(10, 10), -1);
        EXPECT_EQ(d.t.g().pick_c, tc.pick_c);
        EXPECT_EQ(d.t.g().pick_r, tc.pick_r);
        EXPECT_FALSE(mouse.pointer_shown());
        EXPECT_EQ(mouse.pointer_page(), b.pointer_page_after);
        // The whole screen is the pointer's range again.
        mouse.call({4, 0, 2000, 2000});
        const screen::MouseRegs at = mouse.call({3, 0, 0, 0});
        EXPECT_EQ(at.cx, b.max_x);
        EXPECT_EQ(at.dx, b.max_y);
        d.expect_outline_then_erase();
    }
}

TEST(CgaDragBox, MessageHintAndTheirBlanking) {
    const Build b = cga();
    const std::string message = "Use keys to box the area to move/copy";
    {
        SCOPED_TRACE("while dragging");
        Drag d(b, "key Right\n", false);
        ASSERT_EQ(d.drag(5, 5, message), 3);
        const screen::Page& page = d.t.s.page(0);
        EXPECT_TRUE(TextInMode(page, ModeId::CgaFour, 23, (40 - 37) / 2, message));
        EXPECT_TRUE(TextInMode(page, ModeId::CgaFour, 24, 13, "(ENTER to save)"));
    }
    {
        SCOPED_TRACE("ENTER blanks both rows");
        Drag d(b, "key Right\nkey Enter\n", false);
        ASSERT_EQ(d.drag(5, 5, message), -1);
        EXPECT_TRUE(RowBlank(d.t.s.page(0), ModeId::CgaFour, 23));
        EXPECT_TRUE(RowBlank(d.t.s.page(0), ModeId::CgaFour, 24));
    }
    {
        SCOPED_TRACE("Escape blanks the message row only");
        Drag d(b, "key Right\nkey Esc\n", false);
        ASSERT_EQ(d.drag(5, 5, message), -1);
        EXPECT_TRUE(RowBlank(d.t.s.page(0), ModeId::CgaFour, 23));
        EXPECT_TRUE(TextInMode(d.t.s.page(0), ModeId::CgaFour, 24, 13, "(ENTER to save)"));
    }
    {
        SCOPED_TRACE("with the mouse, no hint");
        const std::string held = "Hold left button to box area.";
        Drag d(b, "press 70 20\nmove 75 25\n", true);
        ASSERT_EQ(d.drag(10, 10, held), 3);
        EXPECT_TRUE(TextInMode(d.t.s.page(0), ModeId::CgaFour, 23, (40 - 29) / 2, held));
        EXPECT_TRUE(RowBlank(d.t.s.page(0), ModeId::CgaFour, 24));
    }
}

TEST(HerculesDragBox, MessageAndHintWhileDraggingWithKeys) {
    // Centred as if the hint were 12 long; the hint follows the message without colours.
    const std::string message = "Use movement keys to box the area to move or copy";
    Drag d(hercules(), "key Right\n", false);
    ASSERT_EQ(d.t.s.call([&](Program& g) { DRAGBOX(g, 3 * 5 + 56, 2 * 5 + 30, message); }), 3);
    EXPECT_TRUE(TextInMode(d.t.s.page(1), ModeId::Hercules, 25, (80 - int(message.size()) - 12) / 2,
                           message + "  (ENTER to save)"));
}

TEST(HerculesDragBox, MessageWhileDraggingWithTheMouse) {
    const std::string message =
        "Hold down the left mouse button until box is around area to move or copy";
    Drag d(hercules(), "press 86 50\nmove 92 54\n", true);
    ASSERT_EQ(d.t.s.call([&](Program& g) { DRAGBOX(g, 86, 50, message); }), 3);
    EXPECT_TRUE(
        TextInMode(d.t.s.page(1), ModeId::Hercules, 25, (80 - int(message.size())) / 2, message));
    EXPECT_EQ(d.t.s.m().mouse_driver().pointer_page(), 1) << "the pointer is on the cloth page";
}

std::string build_name(const ::testing::TestParamInfo<Build>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Builds, MonoCopyMove, ::testing::Values(cga(), hercules()), build_name);
INSTANTIATE_TEST_SUITE_P(Builds, MonoDragBox, ::testing::Values(cga(), hercules()), build_name);

}  // namespace
