// The pattern grid of the design program: the grid of the pattern layer, with every change
// made through store() recorded while an undo step has a journal attached.
#pragma once

#include <cstdint>
#include <vector>

#include "pattern/grid.h"

namespace design {

using pattern::kColumns;
using pattern::kEmpty;
using pattern::kRows;

// One cell changed: its index in Grid::cells and its code before and after.
struct CellChange {
    std::uint16_t index;
    std::uint8_t before, after;
};

// Every change made through Grid::store while the journal is attached to the grid, in order.
struct Journal {
    std::vector<CellChange> changes;
};

struct Grid : pattern::Grid {
    static constexpr int kStride = kColumns + 2;

    // Attached while an undo step is open, so that no way of changing a cell goes unrecorded.
    Journal* journal = nullptr;

    void store(int c, int r, std::uint8_t code) {
        const std::size_t i = index(c, r);
        if (journal && cells[i] != code)
            journal->changes.push_back({std::uint16_t(i), cells[i], code});
        cells[i] = code;
    }

    // Every cell of the pattern empty, the ring 0.
    void empty() {
        if (!journal) cells.fill(kEmpty);  // nothing to record: every cell in one go
        for (int c = 0; c < kStride; ++c) cells[index(c, 0)] = cells[index(c, kRows + 1)] = 0;
        for (int r = 1; r <= kRows; ++r) {
            cells[index(0, r)] = cells[index(kColumns + 1, r)] = 0;
            if (journal)
                for (int c = 1; c <= kColumns; ++c) store(c, r, kEmpty);
        }
    }
};

static_assert(sizeof(CellChange) == 4);
static_assert(Grid::kStride * (kRows + 2) <= 65536, "a cell index fits 16 bits");

}  // namespace design
