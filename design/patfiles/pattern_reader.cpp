#include "design/patfiles/pattern_reader.h"

#include <array>
#include <string>

#include "design/getends/getends.h"
#include "design/stitch.h"
#include "screen/errors.h"

namespace design {

namespace {

// The grid code of a cell code as written in a file, or -1 when no cell has that code.
int grid_code(int code) {
    if (code == kZeroCode) return 0;
    if ((code >= 0 && code <= 15) || code == kEmpty) return code;
    return -1;
}

int byte_at(const std::string& item, std::size_t i) {
    return static_cast<unsigned char>(item[i]);
}

// Lays one cell of the file. The CGA build only keeps the counts and stores the code; its
// design area is redrawn once the whole file is read.
void lay_cell(Program& g, int c, int r, int k) {
    if (g.p.kind == profiles::Kind::Cga) {
        TALLYCELL(g, c, r, k);
        g.grid.store(c, r, std::uint8_t(k));
        return;
    }
    PLACESTITCH(g, c, r, k);
}

// An item that was read but cannot be a part of a pattern: a read failure like any other.
bool malformed(Program& g) {
    g.error_flag = screen::err::kInputPastEnd;
    return false;
}

bool read_full_grid(Program& g) {
    std::string record;
    std::array<int, kRows> codes{};
    for (int c = 1; c <= kColumns; ++c) {
        if (g.m.read_string(record) != screen::err::kOk) return false;
        if (record.size() != std::size_t(kRows)) return malformed(g);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            codes[i] = grid_code(byte_at(record, i));
            if (codes[i] < 0) return malformed(g);
        }
        for (int r = 1; r <= kRows; ++r) {
            const int k = codes[std::size_t(r - 1)];
            if (k != kEmpty) lay_cell(g, c, r, k);
        }
    }
    return true;
}

bool in_range(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Checks that the runs of one row item are whole pairs of a run length of at least 1 and a
// known cell code, and that they end at or before column `last` when they start at `first`.
bool runs_fit(const std::string& item, int first, int last) {
    if (item.size() % 2 != 0) return false;
    int next = first;
    for (std::size_t i = 0; i < item.size(); i += 2) {
        const int n = byte_at(item, i) - kRunOffset;
        const int k = grid_code(byte_at(item, i + 1) - kRunOffset);
        if (n < 1 || k < 0 || n > last - next + 1) return false;
        next += n;
    }
    return true;
}

bool read_run_length(Program& g) {
    int first_c = 0, last_c = 0, first_r = 0, last_r = 0;
    for (int* v : {&first_c, &last_c, &first_r, &last_r})
        if (g.m.read_int(*v) != screen::err::kOk) return false;
    if (!in_range(first_c, 1, kColumns) || !in_range(last_c, 1, kColumns) ||
        !in_range(first_r, 1, kRows) || !in_range(last_r, 1, kRows))
        return malformed(g);
    std::string item;
    for (int r = first_r; r <= last_r; ++r) {
        int c = first_c;
        while (c <= last_c) {
            if (g.m.read_string(item) != screen::err::kOk) return false;
            if (!runs_fit(item, c, last_c)) return malformed(g);
            for (std::size_t i = 0; i < item.size(); i += 2) {
                const int n = byte_at(item, i) - kRunOffset;
                const int k = grid_code(byte_at(item, i + 1) - kRunOffset);
                if (k != kEmpty)
                    for (int j = c; j < c + n; ++j) lay_cell(g, j, r, k);
                c += n;
            }
            // A record that ends before the last column leaves one column out; the next
            // record of the same row starts after it.
            ++c;
        }
    }
    return true;
}

}  // namespace

bool read_pattern(Program& g) {
    if (g.m.length() == kFullGridLength) return read_full_grid(g);
    return read_run_length(g);
}

}  // namespace design
