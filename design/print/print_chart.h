// The printed chart: a PDF a stitcher can work from, made from the pattern grid.
#pragma once

#include <string>
#include <vector>

#include "design/grid.h"
#include "pattern/threads.h"

namespace design {

// A kind of chart the Print command can make; the setup command cycles through them.
struct PrintType {
    char code;
    const char* name;
};

// The kinds of chart, the start value 'L' first.
const std::vector<PrintType>& print_types();

// The PDF of the chart of `grid` (its stitched extents only), titled with the pattern name
// ("PATTERN" while it has none) and dated `date`; the legend names the user's threads where
// `threads` names them. False for an unknown print type or when the PDF cannot be made.
bool chart_pdf(const Grid& grid, const std::string& pattern_name, char print_type,
               const pattern::ThreadList& threads, const std::string& date, std::string& bytes);

// Writes the chart, dated today, to `path` atomically (FileSystem::write_atomic): on failure
// no partial file is left at `path` and an older chart there is kept. Returns 0 on success or
// a non-zero error number.
int write_chart_pdf(const std::string& path, const Grid& grid, const std::string& pattern_name,
                    char print_type, const pattern::ThreadList& threads = {});

// Today's date as page headers show it: "13 Dec 2026".
std::string chart_date();

// The chart's file name for a pattern name: "FLOWER.PAT" or "FLOWER" -> "FLOWER.PDF",
// "" -> "PATTERN.PDF".
std::string chart_file_name(const std::string& pattern_name);

}  // namespace design
