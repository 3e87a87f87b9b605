/*
 * Fetches the chart writer from its module when needed and calls it with the caller's arguments.
 */
#include <cstdio>

#include "design/print/chart_module.h"
#include "screen/modules.h"

namespace design {

bool chart_pdf_from_module(const Grid& grid, const std::string& pattern_name, char print_type,
                           const pattern::ThreadList& threads, const std::string& date,
                           std::string& bytes) {
    using Make = bool (*)(const Grid&, const std::string&, char, const pattern::ThreadList&,
                          const std::string&, std::string&);
    std::string error;
    // The Make type must match needlepad_chart_pdf's parameters exactly, because the symbol comes
    // back only as an untyped address.
    void* make = screen::module_symbol("needlepad_chart", "needlepad_chart_pdf", error);
    if (make == nullptr) {
        std::fprintf(stderr, "needlepad: cannot load the chart writer: %s\n", error.c_str());
        // On this path nothing is rendered and bytes is left untouched.
        return false;
    }
    return reinterpret_cast<Make>(make)(grid, pattern_name, print_type, threads, date, bytes);
}

}  // namespace design
