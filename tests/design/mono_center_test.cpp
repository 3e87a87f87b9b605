// Centering in the two-colour builds. CGA: the cloth picture drawn in the four-colour mode and
// drawn again after the move, the texts on row 24, and the design screen put back at the end.
// Hercules: the cloth picture rebuilt on page 1 at the start and after the move, no cell
// marks of their own, the EGA texts, page 0 shown again at the end.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "design/center.h"
#include "design/getends/getends.h"
#include "design/keys/keys.h"
#include "design/view.h"
#include "tests/design/support/mono_cloth_check.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using cloth_check::BlankIn;
using cloth_check::box_of;
using cloth_check::Build;
using cloth_check::Cells;
using cloth_check::edge_of;
using cloth_check::lay;
using cloth_check::ShowsOutline;
using cloth_check::Span;
using cloth_check::Stitch;
using cloth_check::TextOnCloth;
using screen::ModeId;
using testing_support::CountsMatchGrid;
using testing_support::Session;

// Column c, rows t..b, a different code on every row, so every cell is on the outline.
std::vector<Stitch> column_of(int c, int t, int b) {
    std::vector<Stitch> out;
    for (int r = t; r <= b; ++r) out.push_back({c, r, r % 16});
    return out;
}

Cells cells_of(const std::vector<Stitch>& stitches) {
    Cells out;
    for (const Stitch& s : stitches) out.insert({s.c, s.r});
    return out;
}

// A centering move: the answers to the two questions and what they do to the design.
struct MoveCase {
    const char* answers;
    std::vector<Stitch> before;
    int dx, dy;
    Cells marked;  // the outline of the moved design
};

// What differs between the two builds.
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
};

void PrintTo(const CenterBuild& cb, std::ostream* os) {
    *os << cb.b.name;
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
            {0, 0, 0}};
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
            {25, 25, 52}};
}

// A session past start-up with the stitches in the grid, the view at (1, 1).
struct Laid {
    Laid(const Build& b, const std::string& script, const std::vector<Stitch>& stitches)
        : s(testing_support::kSkipTitle + script, b.options()) {
        s.startup();
        lay(s.g(), stitches);
        MOVEVIEW(s.g(), 1, 1, 1, 1);
        design_screen = s.page(0);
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
    screen::Page design_screen;
    decltype(Grid::cells) cells{};
    std::size_t tones = 0;
};

// The mode and pages of the design screen, or of the cloth picture.
void ExpectShowing(Laid& l, ModeId mode, int page) {
    EXPECT_EQ(l.mode(), mode);
    EXPECT_EQ(l.active(), page);
    EXPECT_EQ(l.visible(), page);
}

class MonoCenter : public ::testing::TestWithParam<CenterBuild> {};

TEST_P(MonoCenter, TheMovedDesignIsShownAgainOnTheCloth) {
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

TEST_P(MonoCenter, FinishShowsTheDesignScreenWithTheViewMoved) {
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

TEST_P(MonoCenter, EscapeShowsTheDesignScreenUnchanged) {
    const CenterBuild& cb = GetParam();
    const Build& b = cb.b;
    for (const char* answers : cb.escape_answers) {
        SCOPED_TRACE(answers);
        Laid l(b, answers, column_of(50, 10, 19));
        ASSERT_EQ(l.center(), -1);
        ExpectShowing(l, b.design_mode, 0);
        EXPECT_TRUE(cloth_check::SamePicture(l.s.page(0), l.design_screen));
        EXPECT_EQ(l.s.g().grid.cells, l.cells);
        EXPECT_EQ(l.s.tones().size(), l.tones) << "no beep";
        EXPECT_EQ(l.s.g().origin_c, 1);
        EXPECT_EQ(l.s.g().cursor_c, 1);
        if (cb.question_gone.count > 0) {
            EXPECT_TRUE(BlankIn(l.s.page(b.cloth_page), b.cloth_mode, cb.question_gone.row,
                                cb.question_gone.col, cb.question_gone.count));
        }
        if (b.cloth_page != 0) {
            // The picture shown was rebuilt from the grid.
            EXPECT_TRUE(
                ShowsOutline(l.s.page(b.cloth_page), b.outline, cells_of(column_of(50, 10, 19))));
        }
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

INSTANTIATE_TEST_SUITE_P(Builds, MonoCenter, ::testing::Values(cga(), hercules()),
                         center_build_name);

}  // namespace
