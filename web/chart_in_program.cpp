// The browser build has no modules to load: the chart writer (with the PDF writer of
// print_pdf.cpp behind it) is part of the program itself.
#include "design/print/chart_module.h"
#include "design/print/print_chart.h"

namespace design {

bool chart_pdf_from_module(const Grid& grid, const std::string& pattern_name, char print_type,
                           const pattern::ThreadList& threads, const std::string& date,
                           std::string& bytes) {
    return chart_pdf(grid, pattern_name, print_type, threads, date, bytes);
}

}  // namespace design
