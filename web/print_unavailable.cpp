// The browser build until the chart has a drawing back end of its own there: the print
// types and file names as in the native build, and a chart that cannot be written (the
// Print command then shows its error message, and the page says why).
#include <cctype>

#include "design/patfiles/print_chart.h"
#include "screen/errors.h"

namespace design {

const std::vector<PrintType>& print_types() {
    static const std::vector<PrintType> types = {
        {'L', "Large symbol chart"},
        {'C', "Colour chart"},
        {'S', "Small overview chart"},
    };
    return types;
}

std::string chart_file_name(const std::string& pattern_name) {
    const auto first = pattern_name.find_first_not_of(' ');
    if (first == std::string::npos) return "PATTERN.PDF";
    std::string name = pattern_name.substr(first, pattern_name.find_last_not_of(' ') + 1 - first);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    for (char& ch : name) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return name + ".PDF";
}

int write_chart_pdf(const std::string&, const Grid&, const std::string&, char) {
    return screen::err::kIllegalCall;
}

}  // namespace design
