/*
 * Builds the text of a pattern file from the grid in one of two layouts: row records of run-length
 * pairs inside the stitched extents, or every cell written column by column. pattern_file_text
 * uses the run-length text unless its length equals the full-grid length, because the reader picks
 * the layout by the file's length.
 */
#include "design/patfiles/pattern_writer.h"

#include "design/patfiles/pattern_reader.h"

namespace design {

namespace {

// Colour 0 is written as its own code so that no file holds a character of code 0.
char file_code(int k) {
    return char(k == 0 ? kZeroCode : k);
}

}  // namespace

std::string run_length_text(const Grid& grid, const Extents& e) {
    // Left 0 means nothing is stitched; with top 2 past bottom 1 the header stands alone and the
    // row loop writes no records.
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
            // Each run is two characters, its count and its file code, both shifted by kRunOffset;
            // cells 3,3,3,5 give the runs (3,3) then (1,5).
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

}  // namespace design
