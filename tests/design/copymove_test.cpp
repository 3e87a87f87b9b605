// Copy and move of a boxed region on the cloth picture, with the keys and with the mouse, and
// the outline drag that boxes the region, on every build. EGA: the cloth picture on page 1
// kept true to the grid. CGA: the cloth picture drawn in the four-colour mode with the design
// screen saved, drawn again at the end instead of being kept up to date; the drag one pixel a
// cell from (c + 60, r + 10), the mouse reporting x doubled. Hercules: the cloth picture on
// page 1, rebuilt at the start and again at the end; the drag in steps of 3 by 2 pixels from
// (3c + 56, 2r + 30).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "design/cloth.h"
#include "design/getends/getends.h"
#include "design/keys/keys.h"
#include "design/movebox/copymove.h"
#include "design/movebox/dragbox.h"
#include "design/program.h"
#include "design/stitch.h"
#include "design/view.h"
#include "tests/design/support/copymove_helpers.h"
#include "tests/design/support/picture_check.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using namespace copymove_helpers;
using screen::ModeId;
using testing_support::ClothMatchesGrid;
using testing_support::CountsMatchGrid;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::SessionOptions;
using testing_support::ViewMatchesGrid;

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

// A varied patch: every colour, white stitches and empty cells, over columns c1..c2, rows
// r1..r2.
std::vector<Stitch> patch(int c1, int r1, int c2, int r2) {
    std::vector<Stitch> out;
    for (int c = c1; c <= c2; ++c)
        for (int r = r1; r <= r2; ++r)
            if ((c * 7 + r * 3) % 5 != 0) out.push_back({c, r, (c + 2 * r) % 16});
    return out;
}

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

std::vector<int> row_codes(const Program& g, int r, int c1, int c2) {
    std::vector<int> out;
    for (int c = c1; c <= c2; ++c) out.push_back(g.grid.at(c, r));
    return out;
}

constexpr int E = kEmpty;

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
        const screen::Rect b = cell_box(g, c, 3);
        EXPECT_TRUE(RectIs(s.page(0), b.x1, b.y1, b.x2, b.y2, 0)) << "column " << c;
    }
}

// A mouse drag from cell (10, 10); script positions are screen pixels.
struct MouseCase {
    const char* name;
    std::string script;
    int pick_c, pick_r;
};

struct Build;
void ExpectEnding(const Build& b, Laid& t);

// What differs between the builds.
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
    // The end of every copy/move.
    void (*expect_ending)(const Build&, Laid&) = ExpectEnding;
    // The drag's outline checked pixel for pixel against a dashed box; the EGA row checks
    // the dashes' colours along its edges instead.
    bool exact_outline = true;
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

// The EGA keeps its cloth picture true to the grid on page 1: it ends as every command back
// from the cloth does.
void ExpectEgaEnding(const Build&, Laid& t) {
    testing_support::ExpectBackFromTheCloth(t.s, t.tones_before, 1, 1, 1, 1);
}

std::vector<Stitch> operator+(std::vector<Stitch> a, const std::vector<Stitch>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Build ega() {
    return {
        "Ega",
        profiles::ega_profile(),
        ModeId::Ega,
        432,
        false,
        1,
        3,
        16,
        2,
        30,
        349,
        patch(1, 1, 30, 30) + patch(185, 125, 200, 140),
        {
            {"drag and release", "press 46 50\nmove 70 60\nmove 52 57\nrelease 52 57\n", 12, 13},
            {"up and left", "press 46 50\nmove 31 41\nrelease 31 41\n", 5, 5},
            {"clamped to the last cell", "press 46 50\nmove 700 0\nrelease 700 0\n", 200, 1},
            {"clamped to the first cell", "press 46 50\nmove 0 349\nrelease 0 349\n", 1, 140},
            {"button already up", "move 100 100\nkey Enter\n", 10, 10},
        },
        std::nullopt,
        0,
        639,
        349,
        ExpectEgaEnding,
        false};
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

class CopyMoveOnEachBuild : public ::testing::TestWithParam<Build> {};
class TwoColourCopyMove : public ::testing::TestWithParam<Build> {};

TEST_P(CopyMoveOnEachBuild, WorkedRowsWithKeys) {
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
        std::vector<Stitch> stitches;
        for (int c = 1; c <= 4; ++c)
            if (tc.before[std::size_t(c - 1)] != E)
                stitches.push_back({c, 7, tc.before[std::size_t(c - 1)]});
        const std::string script =
            until_wait(tc.c2 - tc.c1, 0, tc.tc - tc.c1, 0, tc.answer) + "key Space\n";
        Laid t(b.profile, script, stitches, tc.c1, 7);
        ASSERT_EQ(t.s.call([](Program& g) { COPYMOVE(g); }), -1);
        EXPECT_EQ(row_codes(t.g(), 7, 1, 4), tc.after);
        b.expect_ending(b, t);
    }
}

TEST_P(TwoColourCopyMove, BoxDraggedUpAndLeftMovesABlock) {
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
    b.expect_ending(b, t);
}

TEST_P(TwoColourCopyMove, EscapeAtEachStepChangesNothing) {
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
        b.expect_ending(b, t);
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
        if (b.exact_outline) {
            EXPECT_TRUE(
                SameRows(with_dashed_outline(cloth_before, fx, fy, mx, my), page, 0, b.last_row));
        } else {
            expect_dashes(page, mx, my);
        }
        erase_drag_outline(g, fx, fy, mx, my);
        EXPECT_TRUE(SameRows(cloth_before, page, 0, b.last_row));
    }

    // Black dashes along the edges through the fixed corner, and only black and white along
    // every edge.
    void expect_dashes(const screen::Page& page, int mx, int my) const {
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
    }

    const Build b;
    Laid t;
    screen::Page cloth_before;
    int fx = 0, fy = 0;
};

class DragBoxOnEachBuild : public ::testing::TestWithParam<Build> {};

TEST_P(DragBoxOnEachBuild, KeysStepACellAndStopAtTheGrid) {
    struct Case {
        const char* name;
        int c, r;
        std::string keys;
        int pick_c, pick_r;
    };
    const Case cases[] = {
        {"right and down", 5, 5, "key Right\nkey Right\nkey Down\nkey Enter\n", 7, 6},
        {"diagonals", 5, 5, "key Home\nkey Home\nkey PgDn\nkey Enter\n", 4, 4},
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
        Drag d(GetParam(), tc.keys, false);
        ASSERT_EQ(d.drag(tc.c, tc.r), -1);
        EXPECT_EQ(d.t.g().pick_c, tc.pick_c);
        EXPECT_EQ(d.t.g().pick_r, tc.pick_r);
        d.expect_outline_then_erase();
    }
}

TEST_P(DragBoxOnEachBuild, MouseIsMappedToCellsAndKeptOnTheGrid) {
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

INSTANTIATE_TEST_SUITE_P(Builds, CopyMoveOnEachBuild, ::testing::Values(ega(), cga(), hercules()),
                         build_name);
INSTANTIATE_TEST_SUITE_P(Builds, TwoColourCopyMove, ::testing::Values(cga(), hercules()),
                         build_name);
INSTANTIATE_TEST_SUITE_P(Builds, DragBoxOnEachBuild, ::testing::Values(ega(), cga(), hercules()),
                         build_name);

}  // namespace
