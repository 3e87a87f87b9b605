#include "design/paint.h"

#include <vector>

#include "design/stitch.h"

namespace design {

namespace {

// One pending level of the fill: its start cell and the next of its four phases
// (right, left, down, up).
struct Level {
    int c, r;
    int phase;
};

struct RunEnd {
    bool ran;
    int x, y;
};

// The code across a cell at the grid edge counts as 1, so only the other side stops a run.
int across(const Program& g, int c, int r, bool at_edge) {
    return at_edge ? 1 : g.grid.at(c, r);
}

// One straight run from (c, r) in direction (dx, dy): lays stitches while the next cell is
// empty and the two cells across it keep the codes they had across the previous one.
RunEnd run(Program& g, int c, int r, int dx, int dy) {
    if (g.grid.at(c + dx, r + dy) != kEmpty) return {false, c, r};
    int x = c, y = r;
    const bool horizontal = dy == 0;
    int side1 = 0, side2 = 0, next1 = 0, next2 = 0;
    auto read_sides = [&](int& s1, int& s2) {
        if (horizontal) {
            s1 = across(g, x + dx, y - 1, y == 1);
            s2 = across(g, x + dx, y + 1, y == kRows);
        } else {
            s1 = across(g, x - 1, y + dy, x == 1);
            s2 = across(g, x + 1, y + dy, x == kColumns);
        }
    };
    do {
        read_sides(side1, side2);
        x += dx;
        y += dy;
        PLACESTITCH(g, x, y, g.colour);
        read_sides(next1, next2);
    } while (g.grid.at(x + dx, y + dy) == kEmpty && next1 == side1 && next2 == side2);
    return {true, x, y};
}

constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

void PAINTFROM(Program& g, int c, int r) {
    if (g.colour == kEmpty) return;
    // The nesting lives on this stack, not the machine's: a level resumes with its next
    // phase once every level started from its runs has finished.
    std::vector<Level> pending;
    pending.push_back({c, r, 0});
    while (!pending.empty()) {
        Level& level = pending.back();
        if (level.phase == 4) {
            pending.pop_back();
            continue;
        }
        const int phase = level.phase++;
        const RunEnd end = run(g, level.c, level.r, kSteps[phase][0], kSteps[phase][1]);
        if (end.ran) pending.push_back({end.x, end.y, 0});
    }
}

}  // namespace design
