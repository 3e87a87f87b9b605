// The Print command: the chart of the pattern as a PDF file in the current folder, after the
// question before an older chart is replaced; the user's threads from THREADS.TXT.
#include <string>

#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "design/patfiles/module_trap.h"
#include "design/patfiles/name_taken.h"
#include "design/print/chart_module.h"
#include "design/print/print_chart.h"
#include "design/print/print_command.h"
#include "pattern/threads.h"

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

// THREADS.TXT from the folder, when there is one; a line that cannot be read is named on the
// message line and skipped.
pattern::ThreadList read_threads(Program& g) {
    pattern::ThreadList threads;
    if (!name_taken(g, pattern::kThreadsFile)) return threads;
    g.error_flag = 0;
    g.m.open_read(pattern::kThreadsFile);
    if (g.error_flag != 0) {
        g.error_flag = 0;
        return threads;
    }
    std::string text, line;
    while (!g.m.eof() && text.size() < 65536) {
        if (g.m.read_line(line) != 0) break;
        text += line + "\n";
    }
    g.m.close();
    g.error_flag = 0;
    threads = pattern::parse_threads(text);
    for (int bad : threads.bad_lines) {
        ERRBEEP(g);
        tell(g, "THREADS.TXT line " + std::to_string(bad) + " skipped  Press a key");
    }
    return threads;
}

}  // namespace

void PRINTPAT(Program& g) {
    const std::string name = chart_file_name(g.pattern_name);
    const char type = g.print_type.empty() ? print_types().front().code : g.print_type[0];
    ModuleTrap trap(g);
    if (name_taken(g, name) && YESNO(g, "Replace " + name + " ?") != "Y") return;
    const pattern::ThreadList threads = read_threads(g);
    SHOWMSG(g, fit("Printing " + name, "Printing"));
    std::string bytes;
    g.error_flag = 0;
    if (chart_pdf_from_module(g.grid, g.pattern_name, type, threads, chart_date(), bytes))
        g.m.write_atomic(name, bytes);
    else
        g.error_flag = 1;
    const bool failed = g.error_flag != 0;
    g.error_flag = 0;
    trap.leave();
    // One message at a time: where the message line saves the whole screen, showing the
    // next one over this would save this one with it.
    CLEARMSG(g);
    if (failed) {
        ERRBEEP(g);
        tell(g, fit("Error writing " + name, "Error writing the chart"));
        return;
    }
    tell(g, fit("Chart written to " + name + "  Press a key", "Chart written  Press a key"));
}

}  // namespace design
