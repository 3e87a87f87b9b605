// Arbitrary text as a headless input script. The parser must end with steps or the first bad
// line; every step keeps a line number in order, within the text's lines.
#include <cstdint>
#include <string_view>

#include "screen/host/script.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const screen::ParsedScript parsed = screen::parse_script(text);
    const int lines = int(std::count(text.begin(), text.end(), '\n')) + 1;
    int last = 0;
    for (const screen::ScriptStep& step : parsed.steps) {
        if (step.line < last || step.line < 1 || step.line > lines)
            fuzz_support::fault("step line out of order", step.line, last);
        last = step.line;
    }
    if (parsed.error && (parsed.error->line < last || parsed.error->line > lines))
        fuzz_support::fault("error line", parsed.error->line, lines);
    return 0;
}
