// Copy and move of a boxed region on the cloth picture, with the keys and with the mouse, and
// the outline drag that boxes the region.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "design/getends/getends.h"
#include "design/keys/keys.h"
#include "design/movebox/copymove.h"
#include "design/movebox/dragbox.h"
#include "design/program.h"
#include "design/stitch.h"
#include "design/view.h"
#include "tests/design/support/picture_check.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::ClothMatchesGrid;
using testing_support::CountsMatchGrid;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::SessionOptions;
using testing_support::ViewMatchesGrid;

std::string repeat(const std::string& key, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "key " + key + "\n";
    return s;
}

// Arrow keys that step dc columns and dr rows.
std::string steps(int dc, int dr) {
    return repeat(dc < 0 ? "Left" : "Right", std::abs(dc)) +
           repeat(dr < 0 ? "Up" : "Down", std::abs(dr));
}

// A whole copy/move with the keys: ENTER on the first corner (the cursor cell), the outline
// stretched by (w, h) cells, the box moved by (dx, dy), the answer, a key to end the wait.
std::string keyed(int w, int h, int dx, int dy, const std::string& answer) {
    return "key Enter\n" + steps(w, h) + "key Enter\n" + steps(dx, dy) + "key Enter\nkey " +
           answer + "\nkey Space\n";
}

// The pixel of cell (c, r) on the cloth picture, as a script coordinate pair.
std::string at_cell(int c, int r) {
    return std::to_string(3 * c + 16) + " " + std::to_string(2 * r + 30);
}

// The pointer goes to cell (c, r) and rests there: placing the box reads the key poll, then
// the pointer; the second move keeps the click that follows from being handed over within
// the same pass, so the box follows the pointer before the button goes down.
std::string rest_on(int c, int r) {
    return "move " + at_cell(c, r) + "\nmove " + at_cell(c, r) + "\n";
}

struct Stitch {
    int c, r, k;
};

// A varied patch: every colour, white stitches and empty cells, over columns c1..c2, rows
// r1..r2.
std::vector<Stitch> patch(int c1, int r1, int c2, int r2) {
    std::vector<Stitch> out;
    for (int c = c1; c <= c2; ++c)
        for (int r = r1; r <= r2; ++r)
            if ((c * 7 + r * 3) % 5 != 0) out.push_back({c, r, (c + 2 * r) % 16});
    return out;
}

using Cells = decltype(Grid::cells);

// A session past start-up with the stitches laid, the view at `origin` and the cursor on the
// first corner; run() performs COPYMOVE.
class CopyMove {
  public:
    CopyMove(const std::string& script, const std::vector<Stitch>& stitches, int c, int r,
             int origin_c = 1, int origin_r = 1, SessionOptions options = {})
        : s(testing_support::kSkipTitle + script, options) {
        s.startup();
        Program& g = s.g();
        for (auto st : stitches) PLACESTITCH(g, st.c, st.r, st.k);
        MOVEVIEW(g, origin_c, origin_r, c, r);
        cells_before = g.grid.cells;
        cloth_before = s.page(1).px;
        tones_before = s.tones().size();
    }

    void run() {
        ASSERT_EQ(s.call([](Program& g) { COPYMOVE(g); }), -1) << "the script ran out";
    }

    Program& g() { return s.g(); }

    Session s;
    Cells cells_before{};
    std::vector<std::uint8_t> cloth_before;
    std::size_t tones_before = 0;
};

// What every copy/move ends with: one beep and no other, exactly one key read after it, the
// design screen shown again with the view unchanged and the cursor on its top-left cell, the
// cloth page's prompt line blank, and both pictures and the counts true to the grid.
void ExpectEnding(CopyMove& t, int origin_c, int origin_r) {
    testing_support::ExpectBackFromTheCloth(t.s, t.tones_before, origin_c, origin_r, origin_c,
                                            origin_r);
}

// The grid a copy or move must give: every stitched source cell of the box written at the
// offset, the source stitches emptied first for a move; empty source cells carry nothing.
Cells expected_after(const Cells& before, int c1, int r1, int c2, int r2, int dx, int dy,
                     bool move) {
    Grid in, out;
    in.cells = before;
    out.cells = before;
    for (int c = c1; c <= c2; ++c)
        for (int r = r1; r <= r2; ++r)
            if (move && in.at(c, r) != kEmpty) out.store(c, r, kEmpty);
    for (int c = c1; c <= c2; ++c)
        for (int r = r1; r <= r2; ++r)
            if (in.at(c, r) != kEmpty) out.store(c + dx, r + dy, in.at(c, r));
    return out.cells;
}

std::vector<int> row_codes(const Program& g, int r, int c1, int c2) {
    std::vector<int> out;
    for (int c = c1; c <= c2; ++c) out.push_back(g.grid.at(c, r));
    return out;
}

constexpr int E = kEmpty;

TEST(CopyMove, WorkedRows) {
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
        CopyMove t(keyed(tc.c2 - tc.c1, 0, tc.tc - tc.c1, 0, tc.answer), stitches, tc.c1, 7);
        t.run();
        EXPECT_EQ(row_codes(t.g(), 7, 1, 4), tc.after);
        ExpectEnding(t, 1, 1);
    }
}

TEST(CopyMove, OverlappingBoxesInEveryDirection) {
    // Box columns 20..25, rows 30..34 inside a patch that also covers the targets.
    struct Case {
        int dx, dy;
    };
    const Case cases[] = {{1, 0},   {0, 1},  {-1, 0}, {0, -1}, {1, 1},
                          {-1, -1}, {3, -2}, {-2, 3}, {6, 0},  {-4, 4}};
    const auto stitches = patch(14, 24, 31, 40);
    for (const Case& tc : cases) {
        for (const bool move : {true, false}) {
            SCOPED_TRACE(std::to_string(tc.dx) + "," + std::to_string(tc.dy) +
                         (move ? " move" : " copy"));
            CopyMove t(keyed(5, 4, tc.dx, tc.dy, move ? "m" : "c"), stitches, 20, 30);
            t.run();
            EXPECT_EQ(t.g().grid.cells,
                      expected_after(t.cells_before, 20, 30, 25, 34, tc.dx, tc.dy, move));
            ExpectEnding(t, 1, 1);
        }
    }
}

TEST(CopyMove, CopyKeepsTargetStitchesUnderEmptySourceCells) {
    // Row 5 holds [3, empty]; row 6 [11, 12]; the box is copied one row down.
    CopyMove t(keyed(1, 0, 0, 1, "c"), {{1, 5, 3}, {1, 6, 11}, {2, 6, 12}}, 1, 5);
    t.run();
    EXPECT_EQ(row_codes(t.g(), 5, 1, 2), (std::vector<int>{3, E}));
    EXPECT_EQ(row_codes(t.g(), 6, 1, 2), (std::vector<int>{3, 12}));
    ExpectEnding(t, 1, 1);
}

TEST(CopyMove, ZeroOffsetChangesNothing) {
    for (const char* answer : {"m", "c"}) {
        SCOPED_TRACE(answer);
        CopyMove t(keyed(4, 3, 0, 0, answer), patch(8, 8, 16, 14), 10, 10);
        const auto columns = t.g().column_count;
        const auto rows = t.g().row_count;
        t.run();
        EXPECT_EQ(t.g().grid.cells, t.cells_before);
        EXPECT_EQ(t.g().column_count, columns);
        EXPECT_EQ(t.g().row_count, rows);
        EXPECT_EQ(t.s.page(1).px, t.cloth_before) << "the cloth picture is as it was";
        ExpectEnding(t, 1, 1);
    }
}

TEST(CopyMove, OutlineDraggedAnyWayFromTheFirstCornerGivesTheSameBox) {
    // All four drags box columns 10..12, rows 10..12; the copy goes 5 right, 3 down.
    struct Case {
        const char* name;
        int c, r, w, h;
    };
    const Case cases[] = {{"down and right", 10, 10, 2, 2},
                          {"up and left", 12, 12, -2, -2},
                          {"up and right", 10, 12, 2, -2},
                          {"down and left", 12, 10, -2, 2}};
    const auto stitches = patch(6, 6, 20, 18);
    for (const char* answer : {"c", "m"}) {
        for (const Case& tc : cases) {
            SCOPED_TRACE(std::string(tc.name) + " " + answer);
            CopyMove t(keyed(tc.w, tc.h, 5, 3, answer), stitches, tc.c, tc.r);
            t.run();
            EXPECT_EQ(t.g().grid.cells,
                      expected_after(t.cells_before, 10, 10, 12, 12, 5, 3, *answer == 'm'));
            ExpectEnding(t, 1, 1);
        }
    }
}

TEST(CopyMove, OneCellBoxCarriesOneStitch) {
    for (const bool move : {true, false}) {
        SCOPED_TRACE(move ? "move" : "copy");
        // ENTER at once ends the drag with the first corner's cell alone.
        CopyMove t(keyed(0, 0, 2, 3, move ? "m" : "c"), {{5, 5, 15}, {6, 5, 4}, {5, 6, 4}}, 5, 5);
        t.run();
        EXPECT_EQ(t.g().grid.at(7, 8), 15);
        EXPECT_EQ(t.g().grid.at(5, 5), move ? E : 15);
        EXPECT_EQ(t.g().grid.at(6, 5), 4);
        EXPECT_EQ(t.g().grid.at(5, 6), 4);
        // The white stitch's mark keeps its two black pixels.
        EXPECT_EQ(t.s.page(1).at(3 * 7 + 16, 2 * 8 + 29), 0);
        EXPECT_EQ(t.s.page(1).at(3 * 7 + 17, 2 * 8 + 30), 0);
        ExpectEnding(t, 1, 1);
    }
}

TEST(CopyMove, BoxOfEmptyCellsChangesNothing) {
    for (const char* answer : {"m", "c"}) {
        SCOPED_TRACE(answer);
        // The empty box 50..55 x 50..55 lands on the stitches at 53..60 x 52..58.
        CopyMove t(keyed(5, 5, 3, 2, answer), patch(56, 52, 63, 60), 50, 50);
        t.run();
        EXPECT_EQ(t.g().grid.cells, t.cells_before);
        EXPECT_EQ(t.s.page(1).px, t.cloth_before);
        ExpectEnding(t, 1, 1);
    }
}

TEST(CopyMove, EscapeAtAnyStepLeavesThePatternAndStillEnds) {
    // First corner (12, 12); the view is at (5, 6) and the cursor elsewhere in it.
    const std::string enter = "key Enter\n";
    const std::string esc_end = "key Esc\nkey Space\n";
    struct Case {
        const char* name;
        std::string script;
    };
    const Case cases[] = {
        {"marking the corner", steps(3, 1) + esc_end},
        {"stretching the outline", enter + steps(2, 1) + esc_end},
        {"stretching it up and left", enter + steps(-3, -2) + esc_end},
        {"placing the box", enter + steps(2, 1) + enter + steps(3, 3) + esc_end},
        {"placing a box dragged up and left",
         enter + steps(-2, -3) + enter + steps(3, 3) + esc_end},
        {"at the question", enter + steps(2, 1) + enter + steps(3, 3) + enter + esc_end},
        {"at the question, dragged up and left",
         enter + steps(-2, -3) + enter + steps(-1, 4) + enter + esc_end},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        CopyMove t(tc.script, patch(4, 4, 22, 22), 12, 12, 5, 6);
        const auto columns = t.g().column_count;
        t.run();
        EXPECT_EQ(t.g().grid.cells, t.cells_before);
        EXPECT_EQ(t.g().column_count, columns);
        EXPECT_EQ(t.s.page(1).px, t.cloth_before) << "outlines, arrow and prompts are gone";
        ExpectEnding(t, 5, 6);
    }
}

TEST(CopyMove, MouseDragPlacesAndCopies) {
    // Press on (20, 30), drag to (23, 32), release; the box goes to (40, 45), the answer and
    // the end of the wait are clicks.
    struct Case {
        const char* name;
        std::string drag;
    };
    const Case cases[] = {
        {"down and right", "press " + at_cell(20, 30) + "\nmove " + at_cell(22, 31) + "\nmove " +
                               at_cell(23, 32) + "\nrelease " + at_cell(23, 32) + "\n"},
        {"up and left", "press " + at_cell(23, 32) + "\nmove " + at_cell(21, 30) + "\nmove " +
                            at_cell(20, 30) + "\nrelease " + at_cell(20, 30) + "\n"},
        // Positions between cell pixels snap to the cell the pointer lies in.
        {"off the cell pixels", "press " + at_cell(20, 30) + "\nmove 87 95\nrelease 87 95\n"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const std::string script = tc.drag + rest_on(40, 45) + "click " + at_cell(40, 45) +
                                   "\nclick 480 160\nclick 300 200\n";
        CopyMove t(script, patch(18, 28, 26, 35), 1, 1);
        t.run();
        EXPECT_EQ(t.g().grid.cells, expected_after(t.cells_before, 20, 30, 23, 32, 20, 15, false));
        EXPECT_EQ(t.g().mouse_present, 1);
        ExpectEnding(t, 1, 1);
    }
}

TEST(CopyMove, MouseButtonAlreadyUpBoxesOneCell) {
    // A click on the first corner: the button is up when the drag starts.
    const std::string script = "click " + at_cell(30, 40) + "\n" + rest_on(33, 41) + "click " +
                               at_cell(33, 41) + "\nkey m\nkey Space\n";
    CopyMove t(script, {{30, 40, 6}, {31, 40, 7}, {30, 41, 8}}, 1, 1);
    t.run();
    EXPECT_EQ(t.g().grid.at(33, 41), 6);
    EXPECT_EQ(t.g().grid.at(30, 40), E);
    EXPECT_EQ(t.g().grid.at(31, 40), 7);
    EXPECT_EQ(t.g().grid.at(30, 41), 8);
    ExpectEnding(t, 1, 1);
}

TEST(CopyMove, FirstCornerTakenWithEnterMakesTheRestKeysEvenWithAMouse) {
    for (const bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse present" : "no mouse");
        SessionOptions options;
        options.mouse = mouse;
        CopyMove t(keyed(3, 2, -4, 5, "c"), patch(8, 8, 20, 20), 12, 12, 1, 1, options);
        t.run();
        EXPECT_EQ(t.g().grid.cells, expected_after(t.cells_before, 12, 12, 15, 14, -4, 5, false));
        EXPECT_EQ(t.g().mouse_present, mouse ? 1 : 0) << "the flag is restored";
        ExpectEnding(t, 1, 1);
    }
}

TEST(CopyMove, PlacementRefusesABoxBeyondTheGrid) {
    // A 3-column box from column 196 can go no further right than column 198.
    CopyMove t("key Enter\n" + steps(2, 0) + "key Enter\n" + steps(3, 0) + "key Enter\nkey c\n" +
                   "key Space\n",
               {{196, 10, 3}, {198, 10, 5}}, 196, 10);
    const auto before = t.tones_before;
    t.run();
    // Two steps go through, the third is refused with a beep.
    EXPECT_EQ(t.g().grid.at(198, 10), 3);
    EXPECT_EQ(t.g().grid.at(200, 10), 5);
    const auto tones = t.s.tones();
    ASSERT_EQ(tones.size(), before + 6);
    EXPECT_TRUE(CountsMatchGrid(t.g()));
    EXPECT_TRUE(ClothMatchesGrid(t.s.page(1), t.g()));
}

TEST(CopyMove, FromTheMainLoopWithThePenDown) {
    // Pen down stitches (1..3, 1) in black; N lifts the pen, and the row is copied two down.
    const std::string script = std::string(testing_support::kSkipTitle) +
                               "key p\nkey Right\nkey Right\nkey n\nkey Enter\n" + steps(-2, 0) +
                               "key Enter\n" + steps(0, 2) + "key Enter\nkey c\nkey Space\n";
    Session s(script);
    EXPECT_EQ(s.run(), 3);
    Program& g = s.g();
    EXPECT_EQ(g.pen, PenState::Up);
    EXPECT_EQ(row_codes(g, 1, 1, 4), (std::vector<int>{0, 0, 0, E}));
    EXPECT_EQ(row_codes(g, 3, 1, 4), (std::vector<int>{0, 0, 0, E}));
    EXPECT_EQ(g.cursor_c, 1);
    EXPECT_EQ(g.cursor_r, 1);
    EXPECT_TRUE(CountsMatchGrid(g));
    EXPECT_TRUE(ClothMatchesGrid(s.page(1), g));
    for (int c = 1; c <= 3; ++c) {
        const CellBox b = cell_box(g, c, 3);
        EXPECT_TRUE(RectIs(s.page(0), b.x1, b.y1, b.x2, b.y2, 0)) << "column " << c;
    }
}

// DRAGBOX on its own, on the cloth page.
class DragBox {
  public:
    DragBox(const std::string& script, int mouse_present)
        : s(testing_support::kSkipTitle + script) {
        s.startup();
        for (auto st : patch(1, 1, 30, 30)) PLACESTITCH(s.g(), st.c, st.r, st.k);
        for (auto st : patch(185, 125, 200, 140)) PLACESTITCH(s.g(), st.c, st.r, st.k);
        s.g().mouse_present = mouse_present;
        s.m().screen(s.g().p.design_mode, 1, 1);
        cloth_before = s.page(1).px;
        if (mouse_present == 1) s.idle_key_poll();
    }
    // Drags from cell (c, r); false when the script ran out.
    bool drag(int c, int r) {
        fx = 3 * c + 16;
        fy = 2 * r + 30;
        return s.call([this](Program& g) { DRAGBOX(g, fx, fy, "Box it"); }) == -1;
    }
    // The outline from the fixed corner to the picked corner is on the cloth page, and erasing
    // it gives back the page as it was.
    void expect_outline_then_erase() {
        Program& g = s.g();
        const int mx = 3 * std::abs(g.pick_c) + 16, my = 2 * g.pick_r + 30;
        const auto& page = s.page(1);
        const int left = std::min(fx, mx), right = std::max(fx, mx);
        const int top = std::min(fy, my), bottom = std::max(fy, my);
        const int black = testing_support::count_colour(page, fx, top, fx, bottom, 0) +
                          testing_support::count_colour(page, left, fy, right, fy, 0);
        EXPECT_GT(black, 0) << "dashes along the edges through the fixed corner";
        for (int y : {fy, my})
            for (int x = left; x <= right; ++x)
                EXPECT_TRUE(page.at(x, y) == 0 || page.at(x, y) == 15) << x << "," << y;
        for (int x : {fx, mx})
            for (int y = top; y <= bottom; ++y)
                EXPECT_TRUE(page.at(x, y) == 0 || page.at(x, y) == 15) << x << "," << y;
        erase_drag_outline(g, fx, fy, mx, my);
        EXPECT_TRUE(RectIs(page, 0, 336, 639, 349, 0)) << "the message line is blank";
        EXPECT_EQ(page.px, cloth_before);
    }

    Session s;
    std::vector<std::uint8_t> cloth_before;
    int fx = 0, fy = 0;
};

TEST(DragBox, KeysStepACellAndStopAtTheGrid) {
    struct Case {
        const char* name;
        int c, r;
        std::string keys;
        int pick_c, pick_r;
    };
    const Case cases[] = {
        {"right and down", 5, 5, "key Right\nkey Right\nkey Down\nkey Enter\n", 7, 6},
        {"diagonals up-left, down-left", 5, 5, "key Home\nkey Q\nkey End\nkey Enter\n", 2, 4},
        {"diagonals up-right, down-right", 5, 5, "key PgUp\nkey e\nkey c\nkey Enter\n", 8, 4},
        {"other keys do nothing", 5, 5, "key 5\nkey F1\nkey Space\nkey Enter\n", 5, 5},
        {"top-left limit", 1, 1, "key Left\nkey Up\nkey Home\nkey Enter\n", 1, 1},
        {"bottom-right limit", 200, 140, "key Right\nkey Down\nkey PgDn\nkey Enter\n", 200, 140},
        {"Escape negates the column", 5, 5, "key Right\nkey Right\nkey Down\nkey Esc\n", -7, 6},
        {"Escape after going up and left", 9, 9, "key Home\nkey Left\nkey Esc\n", -7, 8},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        DragBox t(tc.keys, 0);
        ASSERT_TRUE(t.drag(tc.c, tc.r));
        EXPECT_EQ(t.s.g().pick_c, tc.pick_c);
        EXPECT_EQ(t.s.g().pick_r, tc.pick_r);
        t.expect_outline_then_erase();
    }
}

TEST(DragBox, MouseFollowsTheHeldButton) {
    struct Case {
        const char* name;
        std::string script;
        int pick_c, pick_r;
    };
    const Case cases[] = {
        {"drag and release", "press 46 50\nmove 70 60\nmove 52 57\nrelease 52 57\n", 12, 13},
        {"up and left", "press 46 50\nmove 31 41\nrelease 31 41\n", 5, 5},
        {"clamped to the last cell", "press 46 50\nmove 700 0\nrelease 700 0\n", 200, 1},
        {"clamped to the first cell", "press 46 50\nmove 0 349\nrelease 0 349\n", 1, 140},
        {"button already up", "move 100 100\nkey Enter\n", 10, 10},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        DragBox t(tc.script, 1);
        ASSERT_TRUE(t.drag(10, 10));
        EXPECT_EQ(t.s.g().pick_c, tc.pick_c);
        EXPECT_EQ(t.s.g().pick_r, tc.pick_r);
        const auto& mouse = t.s.m().mouse_driver();
        EXPECT_FALSE(mouse.pointer_shown());
        EXPECT_EQ(mouse.pointer_page(), 0);
        t.expect_outline_then_erase();
    }
}

}  // namespace
