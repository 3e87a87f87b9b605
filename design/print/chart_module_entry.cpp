// The entry of the chart module (needlepad_chart.so): the chart writer with cairo, for a
// program that loaded the module (see chart_module.h).
#include "design/print/print_chart.h"

extern "C" bool needlepad_chart_pdf(const design::Grid& grid, const std::string& pattern_name,
                                    char print_type, const pattern::ThreadList& threads,
                                    const std::string& date, std::string& bytes) {
    return design::chart_pdf(grid, pattern_name, print_type, threads, date, bytes);
}
