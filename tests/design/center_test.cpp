// Centering the design on the grid, on the cloth picture, on every build. EGA: the cloth
// picture on page 1 in the stitches' colours. CGA: the cloth picture drawn in the four-colour
// mode and drawn again after the move, the texts on row 24, and the design screen put back at
// the end. Hercules: the cloth picture rebuilt on page 1 at the start and after the move, no
// cell marks of their own, the EGA texts, page 0 shown again at the end.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "design/center.h"
#include "design/getends/getends.h"
#include "design/keys/keys.h"
#include "design/program.h"
#include "design/stitch.h"
#include "design/view.h"
#include "tests/design/support/mono_cloth_check.h"
#include "tests/design/support/picture_check.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using cloth_check::BlankIn;
using cloth_check::box_of;
using cloth_check::Build;
using cloth_check::edge_of;
using cloth_check::lay;
using cloth_check::ShowsOutline;
using cloth_check::Span;
using cloth_check::Stitch;
using cloth_check::TextOnCloth;
using screen::ModeId;
using testing_support::ClothMatchesGrid;
using testing_support::CountsMatchGrid;
using testing_support::RectIs;
using testing_support::Session;
using testing_support::ViewMatchesGrid;

using Cells = decltype(Grid::cells);

// A session past start-up with the stitches laid and the view and cursor set; run()
// performs CENTER.
class Centering {
  public:
    Centering(const std::string& script, const std::vector<Stitch>& stitches, int origin_c = 1,
              int origin_r = 1, int cursor_c = 1, int cursor_r = 1)
        : s(testing_support::kSkipTitle + script) {
        s.startup();
        Program& g = s.g();
        for (auto st : stitches) PLACESTITCH(g, st.c, st.r, st.k);
        MOVEVIEW(g, origin_c, origin_r, cursor_c, cursor_r);
        before = FINDENDS(g);
        cells_before = g.grid.cells;
        cloth_before = s.page(1).px;
        tones_before = s.tones().size();
    }

    void run() {
        ASSERT_EQ(s.call([](Program& g) { CENTER(g); }), -1) << "the script ran out";
    }

    // The grid with every stitch shifted by (dx, dy).
    Cells shifted(int dx, int dy) const {
        Grid in, out;
        in.cells = cells_before;
        out.empty();
        for (int c = 1; c <= kColumns; ++c)
            for (int r = 1; r <= kRows; ++r)
                if (in.at(c, r) != kEmpty) out.store(c + dx, r + dy, in.at(c, r));
        return out.cells;
    }

    Program& g() { return s.g(); }

    Session s;
    Extents before;
    Cells cells_before{};
    std::vector<std::uint8_t> cloth_before;
    std::size_t tones_before = 0;
};

// The finish every answered centering has: one beep, one key read, the design screen shown
// with the view and cursor at (view_c, view_r), the prompt line blank, pictures and counts
// true to the grid.
void ExpectFinish(Centering& t, int view_c, int view_r, int cursor_c, int cursor_r) {
    testing_support::ExpectBackFromTheCloth(t.s, t.tones_before, view_c, view_r, cursor_c,
                                            cursor_r);
}

void ExpectExtents(const Extents& e, int left, int right, int top, int bottom) {
    EXPECT_EQ(e.left, left);
    EXPECT_EQ(e.right, right);
    EXPECT_EQ(e.top, top);
    EXPECT_EQ(e.bottom, bottom);
}

// A column of stitches in rows t..b (every colour in turn, white included), at column c: a
// different code on every row, so every cell is on the outline.
std::vector<Stitch> column_of(int c, int t, int b) {
    std::vector<Stitch> out;
    for (int r = t; r <= b; ++r) out.push_back({c, r, r % 16});
    return out;
}

std::vector<Stitch> row_of(int r, int l, int rr) {
    std::vector<Stitch> out;
    for (int c = l; c <= rr; ++c) out.push_back({c, r, c % 16});
    return out;
}

TEST(EgaCenter, TopToBottom) {
    struct Case {
        int t, b, nt, nb;
    };
    const Case cases[] = {
        {10, 19, 66, 75}, {5, 5, 70, 70},     {30, 100, 35, 105}, {1, 140, 1, 140},
        {1, 139, 1, 139}, {140, 140, 70, 70}, {120, 135, 63, 78},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::to_string(tc.t) + ".." + std::to_string(tc.b));
        Centering t("key y\nkey n\nkey Space\n", column_of(50, tc.t, tc.b));
        t.run();
        ExpectExtents(FINDENDS(t.g()), 50, 50, tc.nt, tc.nb);
        EXPECT_EQ(t.g().grid.cells, t.shifted(0, tc.nt - tc.t));
        ExpectFinish(t, 51, std::min(tc.nt + 1, 95), 51, tc.nt + 1);
    }
}

TEST(EgaCenter, LeftToRightOnlyKeepsTheRows) {
    struct Case {
        int l, r, nl, nr;
    };
    const Case cases[] = {
        {10, 10, 100, 100}, {50, 149, 51, 150},  {1, 200, 1, 200},
        {1, 199, 1, 199},   {180, 200, 90, 110},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::to_string(tc.l) + ".." + std::to_string(tc.r));
        auto stitches = row_of(20, tc.l, tc.r);
        stitches.push_back({tc.l, 30, 15});
        Centering t("key n\nkey Y\nkey Space\n", stitches);
        t.run();
        ExpectExtents(FINDENDS(t.g()), tc.nl, tc.nr, 20, 30);
        EXPECT_EQ(t.g().grid.cells, t.shifted(tc.nl - tc.l, 0));
        ExpectFinish(t, std::min(tc.nl + 1, 151), 21, tc.nl + 1, 21);
    }
}

TEST(EgaCenter, BothWaysMovesTheWholeDesign) {
    // Columns 10..30 and rows 5..12: 21 columns go to 90..110, 8 rows to 67..74.
    std::vector<Stitch> stitches;
    for (int c = 10; c <= 30; ++c)
        for (int r = 5; r <= 12; ++r)
            if ((c * 7 + r * 3) % 5 != 0 || c == 10 || c == 30 || r == 5 || r == 12)
                stitches.push_back({c, r, (c + 2 * r) % 16});
    Centering t("key y\nkey y\nkey Space\n", stitches, 30, 40, 33, 44);
    ExpectExtents(t.before, 10, 30, 5, 12);
    t.run();
    ExpectExtents(FINDENDS(t.g()), 90, 110, 67, 74);
    EXPECT_EQ(t.g().grid.cells, t.shifted(80, 62));
    ExpectFinish(t, 91, 68, 91, 68);
}

TEST(EgaCenter, WhiteStitchesKeepTheirBlackPixels) {
    Centering t("key y\nkey y\nkey Space\n", {{3, 4, 15}, {5, 4, 15}, {4, 4, 2}});
    t.run();
    // The row of three goes to columns 99..101, row 70.
    EXPECT_EQ(t.g().grid.at(99, 70), 15);
    const auto& cloth = t.s.page(1);
    EXPECT_EQ(cloth.at(3 * 99 + 16, 2 * 70 + 29), 0);
    EXPECT_EQ(cloth.at(3 * 99 + 17, 2 * 70 + 30), 0);
    EXPECT_EQ(cloth.at(3 * 99 + 18, 2 * 70 + 29), 15);
    EXPECT_TRUE(RectIs(cloth, 3 * 3 + 16, 2 * 4 + 29, 3 * 5 + 18, 2 * 4 + 30, 15))
        << "the old marks are cloth again";
    ExpectFinish(t, 100, 71, 100, 71);
}

TEST(EgaCenter, AlreadyCentredMovesNothingYetMovesTheView) {
    Centering t("key y\nkey y\nkey Space\n", column_of(100, 66, 75), 5, 5, 7, 9);
    t.run();
    EXPECT_EQ(t.g().grid.cells, t.cells_before);
    EXPECT_EQ(t.s.page(1).px, t.cloth_before);
    ExpectFinish(t, 101, 67, 101, 67);
}

TEST(EgaCenter, EmptyPatternMovesTheViewToTheMiddle) {
    Centering t("key y\nkey y\nkey Space\n", {}, 5, 5, 7, 9);
    t.run();
    ExpectExtents(FINDENDS(t.g()), 0, 0, 0, 0);
    ExpectFinish(t, 101, 71, 101, 71);
}

TEST(EgaCenter, NeitherYesLeavesPatternViewAndCursor) {
    Centering t("key n\nkey N\nkey Space\n", column_of(40, 10, 20), 20, 30, 25, 35);
    t.run();
    EXPECT_EQ(t.g().grid.cells, t.cells_before);
    EXPECT_EQ(t.s.page(1).px, t.cloth_before);
    ExpectFinish(t, 20, 30, 25, 35);
}

TEST(EgaCenter, ViewStopsAtTheLastOriginWhenTheDesignStaysAtTheEdge) {
    struct Case {
        const char* name;
        std::vector<Stitch> stitches;
        const char* answers;
        int view_c, view_r, cursor_c, cursor_r;
    };
    const Case cases[] = {
        // Rows centred, the design stays at column 200: origin column 201 is past the last.
        {"right edge", column_of(200, 10, 19), "key y\nkey n\n", 151, 67, 200, 67},
        // Columns centred, the design stays in row 140.
        {"bottom edge", row_of(140, 10, 12), "key n\nkey y\n", 100, 95, 100, 140},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Centering t(std::string(tc.answers) + "key Space\n", tc.stitches);
        t.run();
        ExpectFinish(t, tc.view_c, tc.view_r, tc.cursor_c, tc.cursor_r);
    }
}

TEST(EgaCenter, FromTheMainLoopLeavesMirrorAndPen) {
    // Pen down lays a black stitch at (1, 1); mirror mode on at column 1; K centres it.
    Session s(std::string(testing_support::kSkipTitle) +
              "key p\nkey v\nkey k\nkey y\nkey y\nkey Space\n");
    EXPECT_EQ(s.run(), 3);
    Program& g = s.g();
    EXPECT_EQ(g.pen, PenState::Up);
    EXPECT_FALSE(g.mirror);
    EXPECT_EQ(g.right_limit, kColumns);
    ExpectExtents(FINDENDS(g), 100, 100, 70, 70);
    EXPECT_EQ(g.grid.at(100, 70), 0);
    EXPECT_EQ(g.origin_c, 101);
    EXPECT_EQ(g.origin_r, 71);
    EXPECT_EQ(g.cursor_c, 101);
    EXPECT_EQ(g.cursor_r, 71);
    EXPECT_TRUE(CountsMatchGrid(g));
    EXPECT_TRUE(ClothMatchesGrid(s.page(1), g));
}

cloth_check::Cells cells_of(const std::vector<Stitch>& stitches) {
    cloth_check::Cells out;
    for (const Stitch& s : stitches) out.insert({s.c, s.r});
    return out;
}

// A centering move: the answers to the two questions and what they do to the design.
struct MoveCase {
    const char* answers;
    std::vector<Stitch> before;
    int dx, dy;
    cloth_check::Cells marked;  // the outline of the moved design
};

// What differs between the builds. The moves shown on the cloth are checked on the
// two-colour builds' outlines (the EGA's centering cases follow below).
struct CenterBuild {
    Build b;
    int prompt_row, prompt_col;
    const char* prompt;  // the wait after the move
    Span note;           // blanked by the time of the wait
    std::vector<MoveCase> moves;
    const char* finish_answers;  // for column_of(50, 10, 19)
    int moved_c, moved_top;      // where that column ends up, rows moved_top..moved_top + 9
    Span prompt_gone;            // the prompt removed from the cloth page at the end
    std::vector<const char*> escape_answers;
    Span question_gone;  // the question removed from the cloth page after Escape
    // After Escape the cloth page is as it was (it was only shown), or shows the outline of
    // the design rebuilt from the grid.
    bool cloth_kept, cloth_rebuilt;
};

void PrintTo(const CenterBuild& cb, std::ostream* os) {
    *os << cb.b.name;
}

CenterBuild ega() {
    return {cloth_check::ega_build(),
            0,
            0,
            "",
            {0, 0, 0},
            {},
            "key y\nkey n\n",
            50,
            66,
            {25, 1, 80},  // the prompt line
            {"key Esc\n", "key y\nkey Esc\n", "key n\nkey Esc\n"},
            {0, 0, 0},
            true,
            false};
}

CenterBuild cga() {
    return {cloth_check::cga_build(),
            24,
            8,
            "Press any key to continue ",
            {0, 0, 0},
            {
                {"key y\nkey n\n", column_of(50, 10, 19), 0, 56, cells_of(column_of(50, 66, 75))},
                {"key n\nkey y\n", box_of(10, 20, 12, 22, 4), 89, 0, edge_of(99, 20, 101, 22)},
                {"key Y\nkey Y\n", box_of(10, 20, 12, 22, 4), 89, 49, edge_of(99, 69, 101, 71)},
            },
            "key y\nkey n\n",
            50,
            66,
            {0, 0, 0},
            {"key Esc\n", "key y\nkey Esc\n"},
            {0, 0, 0},
            false,
            false};
}

CenterBuild hercules() {
    return {cloth_check::hercules_build(),
            25,
            23,
            " Please press any key to continue ",
            {25, 57, 20},
            {
                {"key y\nkey n\n", column_of(50, 10, 19), 0, 56, cells_of(column_of(50, 66, 75))},
                {"key y\nkey y\n", box_of(10, 20, 12, 22, 4), 89, 49, edge_of(99, 69, 101, 71)},
            },
            "key n\nkey y\n",
            100,
            10,
            {25, 23, 34},
            {"key Esc\n", "key n\nkey Esc\n"},
            {25, 25, 52},
            false,
            true};
}

// A session past start-up with the stitches in the grid, the view at (origin_c, origin_r)
// and the cursor at (cursor_c, cursor_r).
struct Laid {
    Laid(const Build& b, const std::string& script, const std::vector<Stitch>& stitches,
         int origin_c = 1, int origin_r = 1, int cursor_c = 1, int cursor_r = 1)
        : s(testing_support::kSkipTitle + script, b.options()) {
        s.startup();
        lay(s.g(), stitches);
        MOVEVIEW(s.g(), origin_c, origin_r, cursor_c, cursor_r);
        design_screen = s.page(0);
        cloth = s.page(b.cloth_page);
        cells = s.g().grid.cells;
        tones = s.tones().size();
    }
    int center() {
        return s.call([](Program& g) { CENTER(g); });
    }
    ModeId mode() { return s.m().display().mode(); }
    int active() { return s.m().display().active(); }
    int visible() { return s.m().display().visible(); }
    Session s;
    screen::Page design_screen, cloth;
    decltype(Grid::cells) cells{};
    std::size_t tones = 0;
};

// The mode and pages of the design screen, or of the cloth picture.
void ExpectShowing(Laid& l, ModeId mode, int page) {
    EXPECT_EQ(l.mode(), mode);
    EXPECT_EQ(l.active(), page);
    EXPECT_EQ(l.visible(), page);
}

class CenterOnEachBuild : public ::testing::TestWithParam<CenterBuild> {};
class TwoColourCenter : public ::testing::TestWithParam<CenterBuild> {};

TEST_P(TwoColourCenter, TheMovedDesignIsShownAgainOnTheCloth) {
    const CenterBuild& cb = GetParam();
    const Build& b = cb.b;
    for (const MoveCase& tc : cb.moves) {
        SCOPED_TRACE(tc.answers);
        Laid l(b, tc.answers, tc.before);
        EXPECT_EQ(l.center(), 3) << "waits for the last key";
        ExpectShowing(l, b.cloth_mode, b.cloth_page);
        Grid want;
        want.empty();
        for (const Stitch& st : tc.before)
            want.store(st.c + tc.dx, st.r + tc.dy, std::uint8_t(st.k));
        EXPECT_EQ(l.s.g().grid.cells, want.cells);
        EXPECT_TRUE(CountsMatchGrid(l.s.g()));
        const screen::Page& cloth = l.s.page(b.cloth_page);
        EXPECT_TRUE(ShowsOutline(cloth, b.outline, tc.marked));
        EXPECT_TRUE(TextOnCloth(b, cloth, cb.prompt_row, cb.prompt_col, cb.prompt));
        if (cb.note.count > 0) {
            EXPECT_TRUE(BlankIn(cloth, b.cloth_mode, cb.note.row, cb.note.col, cb.note.count))
                << "note blanked";
        }
        if (b.cloth_page != 0) {
            EXPECT_TRUE(cloth_check::SamePicture(l.s.page(0), l.design_screen))
                << "page 0 waits untouched";
        }
        EXPECT_EQ(l.s.tones().size(), l.tones + 3) << "the beep before the wait";
    }
}

TEST_P(CenterOnEachBuild, FinishShowsTheDesignScreenWithTheViewMoved) {
    const CenterBuild& cb = GetParam();
    const Build& b = cb.b;
    Laid l(b, std::string(cb.finish_answers) + "key Space\n", column_of(50, 10, 19));
    ASSERT_EQ(l.center(), -1);
    Program& g = l.s.g();
    ExpectShowing(l, b.design_mode, 0);
    const Extents e = FINDENDS(g);
    EXPECT_EQ(e.left, cb.moved_c);
    EXPECT_EQ(e.right, cb.moved_c);
    EXPECT_EQ(e.top, cb.moved_top);
    EXPECT_EQ(e.bottom, cb.moved_top + 9);
    EXPECT_EQ(g.origin_c, cb.moved_c + 1);
    EXPECT_EQ(g.origin_r, cb.moved_top + 1);
    EXPECT_EQ(g.cursor_c, cb.moved_c + 1);
    EXPECT_EQ(g.cursor_r, cb.moved_top + 1);
    EXPECT_TRUE(CountsMatchGrid(g));
    if (cb.prompt_gone.count > 0) {
        EXPECT_TRUE(BlankIn(l.s.page(b.cloth_page), b.cloth_mode, cb.prompt_gone.row,
                            cb.prompt_gone.col, cb.prompt_gone.count))
            << "prompt removed";
    }
    // The screen is the saved design screen with the view redrawn at the new origin.
    Laid ref(b, "", column_of(cb.moved_c, cb.moved_top, cb.moved_top + 9));
    MOVEVIEW(ref.s.g(), cb.moved_c + 1, cb.moved_top + 1, cb.moved_c + 1, cb.moved_top + 1);
    EXPECT_TRUE(cloth_check::SamePicture(l.s.page(0), ref.s.page(0)));
    EXPECT_EQ(l.s.call([](Program& p) { GETMOVE(p); }), 3) << "input left over";
}

TEST_P(CenterOnEachBuild, EscapeAtEitherQuestionShowsTheDesignScreenUnchanged) {
    const CenterBuild& cb = GetParam();
    const Build& b = cb.b;
    for (const char* answers : cb.escape_answers) {
        SCOPED_TRACE(answers);
        Laid l(b, answers, column_of(50, 10, 19), 20, 30, 25, 35);
        ASSERT_EQ(l.center(), -1);
        ExpectShowing(l, b.design_mode, 0);
        EXPECT_TRUE(cloth_check::SamePicture(l.s.page(0), l.design_screen));
        EXPECT_EQ(l.s.g().grid.cells, l.cells);
        EXPECT_TRUE(CountsMatchGrid(l.s.g()));
        EXPECT_EQ(l.s.tones().size(), l.tones) << "no beep";
        EXPECT_EQ(l.s.g().origin_c, 20);
        EXPECT_EQ(l.s.g().origin_r, 30);
        EXPECT_EQ(l.s.g().cursor_c, 25);
        EXPECT_EQ(l.s.g().cursor_r, 35);
        if (cb.question_gone.count > 0) {
            EXPECT_TRUE(BlankIn(l.s.page(b.cloth_page), b.cloth_mode, cb.question_gone.row,
                                cb.question_gone.col, cb.question_gone.count));
        }
        if (cb.cloth_kept) {
            EXPECT_TRUE(cloth_check::SamePicture(l.s.page(b.cloth_page), l.cloth))
                << "the cloth picture was only shown";
        }
        if (cb.cloth_rebuilt) {
            // The picture shown was rebuilt from the grid.
            EXPECT_TRUE(
                ShowsOutline(l.s.page(b.cloth_page), b.outline, cells_of(column_of(50, 10, 19))));
        }
        EXPECT_EQ(l.s.call([](Program& p) { GETMOVE(p); }), 3) << "no wait for a key";
    }
}

TEST(CgaCenter, ADesignInPlaceIsNotMovedOrDrawnAgain) {
    // Already centred top to bottom: the cloth picture drawn at the start stays as it is.
    const Build b = cloth_check::cga_build();
    Laid l(b, "key y\nkey n\n", column_of(50, 66, 75));
    EXPECT_EQ(l.center(), 3);
    EXPECT_EQ(l.s.g().grid.cells, l.cells);
    EXPECT_TRUE(
        ShowsOutline(l.s.page(0), cloth_check::kCgaOutline, cells_of(column_of(50, 66, 75))));
    EXPECT_TRUE(TextOnCloth(b, l.s.page(0), 24, 8, "Press any key to continue "));
}

std::string center_build_name(const ::testing::TestParamInfo<CenterBuild>& info) {
    return info.param.b.name;
}

INSTANTIATE_TEST_SUITE_P(Builds, CenterOnEachBuild, ::testing::Values(ega(), cga(), hercules()),
                         center_build_name);
INSTANTIATE_TEST_SUITE_P(Builds, TwoColourCenter, ::testing::Values(cga(), hercules()),
                         center_build_name);

}  // namespace
