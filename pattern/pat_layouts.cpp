#include "pattern/pat_layouts.h"

#include <algorithm>
#include <array>
#include <climits>

namespace pattern {

namespace {

bool is_blank(int c) {
    return c == ' ' || c == '\t';
}
bool is_line_end(int c) {
    return c == '\r' || c == '\n';
}
bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

// The grid code of a cell code as written in a file, or -1 when no cell has that code.
int grid_code(int code) {
    if (code == kZeroCode) return 0;
    if ((code >= 0 && code <= 15) || code == kEmpty) return code;
    return -1;
}

int byte_at(const std::string& item, std::size_t i) {
    return static_cast<unsigned char>(item[i]);
}

ReadResult read_full_grid(ItemSource& src, const CellSink& lay) {
    std::string record;
    std::array<int, kRows> codes{};
    for (int c = 1; c <= kColumns; ++c) {
        if (src.read_string(record) != 0) return ReadResult::SourceFailed;
        if (record.size() != std::size_t(kRows)) return ReadResult::Malformed;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            codes[i] = grid_code(byte_at(record, i));
            if (codes[i] < 0) return ReadResult::Malformed;
        }
        for (int r = 1; r <= kRows; ++r) {
            const int k = codes[std::size_t(r - 1)];
            if (k != kEmpty) lay(c, r, k);
        }
    }
    return ReadResult::Ok;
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

ReadResult read_run_length(ItemSource& src, const CellSink& lay) {
    int first_c = 0, last_c = 0, first_r = 0, last_r = 0;
    for (int* v : {&first_c, &last_c, &first_r, &last_r})
        if (src.read_int(*v) != 0) return ReadResult::SourceFailed;
    if (!in_range(first_c, 1, kColumns) || !in_range(last_c, 1, kColumns) ||
        !in_range(first_r, 1, kRows) || !in_range(last_r, 1, kRows))
        return ReadResult::Malformed;
    std::string item;
    for (int r = first_r; r <= last_r; ++r) {
        int c = first_c;
        while (c <= last_c) {
            if (src.read_string(item) != 0) return ReadResult::SourceFailed;
            if (!runs_fit(item, c, last_c)) return ReadResult::Malformed;
            for (std::size_t i = 0; i < item.size(); i += 2) {
                const int n = byte_at(item, i) - kRunOffset;
                const int k = grid_code(byte_at(item, i + 1) - kRunOffset);
                if (k != kEmpty)
                    for (int j = c; j < c + n; ++j) lay(j, r, k);
                c += n;
            }
            // A record that ends before the last column leaves one column out; the next
            // record of the same row starts after it.
            ++c;
        }
    }
    return ReadResult::Ok;
}

// Colour 0 is written as its own code so that no file holds a character of code 0.
char file_code(int k) {
    return char(k == 0 ? kZeroCode : k);
}

}  // namespace

bool TextItems::skip_separator() {
    int c = peek();
    while (is_blank(c)) {
        get();
        c = peek();
    }
    if (c == ',' || c == '\n') {
        get();
        return true;
    }
    if (c == '\r') {
        get();
        if (peek() == '\n') get();
        return true;
    }
    return false;
}

int TextItems::read_int(int& value) {
    int c = peek();
    while (is_blank(c) || is_line_end(c)) {
        get();
        c = peek();
    }
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        get();
        c = peek();
    }
    if (!is_digit(c)) return kPastEnd;
    std::int64_t number = 0;
    while (is_digit(c)) {
        number = number * 10 + (c - '0');
        if (number > std::int64_t{INT_MAX} + 1) return kPastEnd;
        get();
        c = peek();
    }
    if (negative) number = -number;
    if (number > INT_MAX) return kPastEnd;
    if (!skip_separator() && peek() != -1) return kPastEnd;
    value = static_cast<int>(number);
    return 0;
}

int TextItems::read_string(std::string& value) {
    int c = peek();
    while (is_blank(c) || is_line_end(c)) {
        get();
        c = peek();
    }
    if (get() != '"') return kPastEnd;
    // The closing quote within kMaxItem characters, found without copying character by
    // character; a failure leaves the reader where that copying would have stopped.
    const std::string_view rest = text_.substr(pos_);
    const std::size_t quote = rest.substr(0, kMaxItem + 1).find('"');
    if (quote == std::string_view::npos) {
        pos_ += std::min(rest.size(), kMaxItem + 1);
        return kPastEnd;
    }
    value.assign(rest.data(), quote);
    pos_ += quote + 1;
    skip_separator();
    return 0;
}

ReadResult read_pattern_items(ItemSource& source, const CellSink& lay) {
    if (source.length() == kFullGridLength) return read_full_grid(source, lay);
    return read_run_length(source, lay);
}

bool read_pattern_text(std::string_view text, Grid& grid) {
    grid.empty();
    TextItems items(text);
    return read_pattern_items(items, [&](int c, int r, int k) {
               grid.store(c, r, std::uint8_t(k));
           }) == ReadResult::Ok;
}

std::string run_length_text(const Grid& grid, const Extents& e) {
    if (e.left == 0) return "1,1,2,1\r\n";  // first row after the last: no records
    std::string out = std::to_string(e.left) + "," + std::to_string(e.right) + "," +
                      std::to_string(e.top) + "," + std::to_string(e.bottom) + "\r\n";
    for (int r = e.top; r <= e.bottom; ++r) {
        out += '"';
        int c = e.left;
        while (c <= e.right) {
            const int k = grid.at(c, r);
            int n = 1;
            while (c + n <= e.right && grid.at(c + n, r) == k) ++n;
            out += char(n + kRunOffset);
            out += char(file_code(k) + kRunOffset);
            c += n;
        }
        out += "\"\r\n";
    }
    return out;
}

std::string full_grid_text(const Grid& grid) {
    std::string out;
    out.reserve(std::size_t(kFullGridLength));
    for (int c = 1; c <= kColumns; ++c) {
        out += '"';
        for (int r = 1; r <= kRows; ++r) out += file_code(grid.at(c, r));
        out += "\"\r\n";
    }
    return out;
}

std::string pattern_file_text(const Grid& grid, const Extents& extents) {
    std::string text = run_length_text(grid, extents);
    if (std::int64_t(text.size()) == kFullGridLength) return full_grid_text(grid);
    return text;
}

}  // namespace pattern
