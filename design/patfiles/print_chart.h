// The printed chart: a PDF a stitcher can work from, made from the pattern grid.
#pragma once

#include <string>
#include <vector>

#include "design/grid.h"

namespace design {

// A kind of chart the Print command can make; the setup command cycles through them.
struct PrintType {
    char code;
    const char* name;
};

// The kinds of chart, the start value 'L' first.
const std::vector<PrintType>& print_types();

// Writes the chart of `grid` (its stitched extents only) to `path`, titled with the pattern
// name ("PATTERN" while it has none). Returns 0 on success or a non-zero error number; the
// chart is written beside `path` first and renamed over it, so on failure no partial file is
// left at `path` and an older chart there is kept.
int write_chart_pdf(const std::string& path, const Grid& grid, const std::string& pattern_name,
                    char print_type);

// The chart's file name for a pattern name: "FLOWER.PAT" or "FLOWER" -> "FLOWER.PDF",
// "" -> "PATTERN.PDF".
std::string chart_file_name(const std::string& pattern_name);

}  // namespace design
