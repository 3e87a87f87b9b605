// The browser build has no PDF writer behind the chart's canvas yet (cairo cannot be built
// for it): the chart cannot be made, so the Print command shows its error message, and the
// page says why.
#include "design/patfiles/print_canvas.h"

namespace design::print {

bool render_pdf(const std::string&, const std::function<void(Canvas&)>&, std::string& bytes) {
    bytes.clear();
    return false;
}

}  // namespace design::print
