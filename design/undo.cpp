#include "design/undo.h"

#include <algorithm>
#include <cstring>

#include "design/getends/getends.h"
#include "design/state.h"
#include "design/stitch.h"
#include "design/view.h"

namespace design {

namespace {

constexpr char kUndoKey = 26;  // Ctrl+Z
constexpr char kRedoKey = 25;  // Ctrl+Y

// Commands that go on a pen stroke while the pen stays down: the moves (a refused one too),
// clicks in the design area, scroll-bar clicks, the drag, and a colour chosen.
bool goes_on_stroke(const std::string& command) {
    if (command == "*1" || command == "*2" || command == "*3" || command == "*5") return true;
    if (command.size() != 1) return false;
    return std::string_view("AQZDECWXO").find(command[0]) != std::string_view::npos;
}

// A stroke also starts with the pen lowered.
bool stroke_command(const std::string& command) {
    return goes_on_stroke(command) || command == "P";
}

void open_step(Program& g) {
    UndoHistory& h = g.undo;
    if (h.open) return;
    h.journal.changes.clear();
    g.grid.journal = &h.journal;
    h.open = true;
}

// One change per cell (the code before the first change and after the last), without the
// cells that ended as they were.
std::vector<CellChange> folded(UndoHistory& h, const std::vector<CellChange>& changes) {
    if (h.slot.empty()) h.slot.assign(Grid{}.cells.size(), -1);
    std::vector<CellChange> out;
    out.reserve(changes.size());
    for (const CellChange& ch : changes) {
        std::int32_t& s = h.slot[ch.index];
        if (s < 0) {
            s = std::int32_t(out.size());
            out.push_back(ch);
        } else {
            out[std::size_t(s)].after = ch.after;
        }
    }
    for (const CellChange& ch : out) h.slot[ch.index] = -1;
    std::erase_if(out, [](const CellChange& ch) { return ch.before == ch.after; });
    out.shrink_to_fit();
    return out;
}

void drop_redo(UndoHistory& h) {
    for (const UndoStep& s : h.undone) h.bytes -= step_bytes(s);
    h.undone.clear();
}

// The oldest steps go first once the history holds too many or too much.
void trim(UndoHistory& h) {
    while (!h.done.empty() &&
           (h.done.size() > UndoHistory::kMaxSteps || h.bytes > UndoHistory::kMaxBytes)) {
        h.bytes -= step_bytes(h.done.front());
        h.done.pop_front();
    }
}

int column_of(const CellChange& ch) {
    return ch.index % Grid::kStride;
}
int row_of(const CellChange& ch) {
    return ch.index / Grid::kStride;
}

// Lays the step's codes (after, or before when going back) through the counts, then shows
// the grid as stitching would have: the changed cloth marks on the kept EGA cloth page (the
// other builds draw their cloth picture when it is shown) and the design area redrawn at the
// current origin, the cursor kept in the view and within the limits.
void lay(Program& g, const UndoStep& step, bool forward) {
    for (const CellChange& ch : step.changes) {
        const int c = column_of(ch), r = row_of(ch);
        const int k = forward ? ch.after : ch.before;
        TALLYCELL(g, c, r, k);
        g.grid.store(c, r, std::uint8_t(k));
    }
    if (g.p.keeps_cloth_page()) {
        g.m.screen(g.p.design_mode, 1, 0);
        for (const CellChange& ch : step.changes)
            draw_cloth_mark(g, column_of(ch), row_of(ch), forward ? ch.after : ch.before);
        g.m.screen(g.p.design_mode, 0);
    }
    int c = std::clamp(g.cursor_c, g.origin_c, g.origin_c + g.p.view_columns - 1);
    int r = std::clamp(g.cursor_r, g.origin_r, g.origin_r + g.p.view_rows - 1);
    c = std::clamp(c, g.left_limit, g.right_limit);
    r = std::clamp(r, g.top_limit, g.bottom_limit);
    MOVEVIEW(g, g.origin_c, g.origin_r, c, r);
}

}  // namespace

std::size_t step_bytes(const UndoStep& step) {
    return sizeof(UndoStep) + step.changes.capacity() * sizeof(CellChange);
}

void begin_pass(Program& g, const std::string& command) {
    const bool goes_on = g.undo.stroke && g.pen == PenState::Down && goes_on_stroke(command);
    if (!goes_on) close_step(g);
    open_step(g);
}

void end_pass(Program& g, const std::string& command) {
    g.undo.stroke = g.pen == PenState::Down && stroke_command(command);
    if (!g.undo.stroke) close_step(g);
    update_title(g);
}

void close_step(Program& g) {
    UndoHistory& h = g.undo;
    h.stroke = false;
    if (!h.open) return;
    g.grid.journal = nullptr;
    h.open = false;
    UndoStep step{folded(h, h.journal.changes)};
    h.journal.changes.clear();
    if (step.changes.empty()) return;
    drop_redo(h);
    h.bytes += step_bytes(step);
    h.done.push_back(std::move(step));
    trim(h);
}

bool undo(Program& g) {
    close_step(g);
    UndoHistory& h = g.undo;
    if (h.done.empty()) return false;
    h.undone.push_back(std::move(h.done.back()));
    h.done.pop_back();
    lay(g, h.undone.back(), false);
    return true;
}

bool redo(Program& g) {
    close_step(g);
    UndoHistory& h = g.undo;
    if (h.undone.empty()) return false;
    h.done.push_back(std::move(h.undone.back()));
    h.undone.pop_back();
    lay(g, h.done.back(), true);
    return true;
}

bool is_history_key(const std::string& command) {
    return command.size() == 1 && (command[0] == kUndoKey || command[0] == kRedoKey);
}

bool is_undo_key(const std::string& command) {
    return command.size() == 1 && command[0] == kUndoKey;
}

void mark_saved(Program& g) {
    for (int r = 1; r <= kRows; ++r)
        std::memcpy(&g.undo.saved[std::size_t(r - 1) * kColumns], &g.grid.cells[Grid::index(1, r)],
                    kColumns);
}

bool differs_from_saved(const Program& g) {
    for (int r = 1; r <= kRows; ++r)
        if (std::memcmp(&g.undo.saved[std::size_t(r - 1) * kColumns],
                        &g.grid.cells[Grid::index(1, r)], kColumns) != 0)
            return true;
    return false;
}

std::string window_title(const Program& g) {
    std::string title = g.pattern_name.empty() ? "untitled" : g.pattern_name;
    if (differs_from_saved(g)) title += " *";
    return title + " - Needlepad";
}

void update_title(Program& g) {
    std::string title = window_title(g);
    if (title == g.undo.title) return;
    g.undo.title = std::move(title);
    g.m.set_title(g.undo.title);
}

}  // namespace design
