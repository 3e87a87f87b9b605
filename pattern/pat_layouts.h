// The two layouts of a pattern file (NAME.PAT): the full-grid layout, recognised by its exact
// length, and the run-length layout over a range of the grid. Reading goes through an item
// source (the program's channel 1, or the bytes of a file in memory) and hands each stitched
// cell to a sink; writing gives the file's bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "pattern/grid.h"

namespace pattern {

// 200 records of a quote, 140 cells, a quote and CR LF.
constexpr std::int64_t kFullGridLength = 28800;

// Cell codes as files write them: colour 0 as 21, the empty cell as 20. The run-length layout
// adds this offset to run lengths and cell codes.
constexpr int kZeroCode = 21;
constexpr int kRunOffset = 36;

// Where the items of a pattern file come from. Each read returns 0 or the source's error
// number.
class ItemSource {
  public:
    virtual ~ItemSource() = default;
    virtual int read_int(int& value) = 0;
    virtual int read_string(std::string& value) = 0;
    virtual std::int64_t length() const = 0;
};

// The items of a file held in memory, read by the same rules as the program's item reader:
// an integer item ends at a comma or a line end (blanks around it skipped); a quoted string is
// everything between its quotes, and the separator after it is skipped.
class TextItems : public ItemSource {
  public:
    explicit TextItems(std::string_view text) : text_(text) {}
    int read_int(int& value) override;
    int read_string(std::string& value) override;
    std::int64_t length() const override { return std::int64_t(text_.size()); }

    static constexpr int kPastEnd = 62;  // the item reader's "input past end"
    static constexpr std::size_t kMaxItem = 4096;

  private:
    int peek() const { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1; }
    int get() { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_++]) : -1; }
    bool skip_separator();

    std::string_view text_;
    std::size_t pos_ = 0;
};

enum class ReadResult {
    Ok,
    SourceFailed,  // an item could not be read; the source's error stands
    Malformed,     // an item was read but cannot be a part of a pattern
};

// Receives one cell of the file that is not empty: column, row, grid code (0..15).
using CellSink = std::function<void(int c, int r, int k)>;

// Reads the file in the layout its length names and hands its stitches to `lay` in file
// order. Stops at the first item that cannot be read or that is malformed (wrong length, a run
// outside the covered columns, an unknown cell code): nothing of that item is laid.
ReadResult read_pattern_items(ItemSource& source, const CellSink& lay);

// Reads a whole pattern file's bytes into `grid` (emptied first). False when malformed.
bool read_pattern_text(std::string_view text, Grid& grid);

// The run-length layout over the extents: a header, then one record a row, each row's runs
// in a single record. Empty extents (all 0) give a header that covers no row.
std::string run_length_text(const Grid& grid, const Extents& extents);

// The full-grid layout: one record of 140 cells for each of the 200 columns.
std::string full_grid_text(const Grid& grid);

// What a save writes: the run-length layout, unless it would have the full-grid layout's
// length and so be read as that layout; then the full-grid layout.
std::string pattern_file_text(const Grid& grid, const Extents& extents);

}  // namespace pattern
