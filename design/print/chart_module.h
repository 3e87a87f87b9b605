// The chart writer, loaded from its module (needlepad_chart.so, which holds cairo) when a
// chart is first printed, so the programs start without cairo.
#pragma once

#include <string>

#include "design/grid.h"
#include "pattern/threads.h"

namespace design {

// chart_pdf() from the module; false (with a line on standard error) when the module cannot
// be loaded.
bool chart_pdf_from_module(const Grid& grid, const std::string& pattern_name, char print_type,
                           const pattern::ThreadList& threads, const std::string& date,
                           std::string& bytes);

}  // namespace design
