// The Print command: the chart of the pattern as a PDF file in the current folder.
#include <filesystem>
#include <string>

#include "design/commands.h"
#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "design/patfiles/print_chart.h"

namespace design {

namespace {

// The message line holds 45 characters.
constexpr std::size_t kMessageWidth = 45;

// `text`, or `shorter` when `text` does not fit the message line.
std::string fit(std::string text, std::string_view shorter) {
    return text.size() <= kMessageWidth ? text : std::string(shorter);
}

// Shows the message until a key or click, then clears the message line.
void tell(Program& g, const std::string& text) {
    SHOWMSG(g, text);
    GETCOMMAND(g);
    CLEARMSG(g);
}

}  // namespace

void PRINTPAT(Program& g) {
    const std::string name = chart_file_name(g.pattern_name);
    const std::string path = (std::filesystem::path(g.m.files().folder()) / name).string();
    const char type = g.print_type.empty() ? print_types().front().code : g.print_type[0];
    SHOWMSG(g, fit("Printing " + name, "Printing"));
    const int error = write_chart_pdf(path, g.grid, g.pattern_name, type);
    if (error != 0) {
        ERRBEEP(g);
        tell(g, fit("Error writing " + name, "Error writing the chart"));
        return;
    }
    tell(g, fit("Chart written to " + name + "  Press a key", "Chart written  Press a key"));
}

}  // namespace design
