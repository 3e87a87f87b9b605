// Arbitrary text as a drawing-macro string, drawn on an EGA page and turned into segments.
// Both walks must end, agree on where the pen ends, and stay within the page when drawing.
#include <cstdint>
#include <string_view>

#include "screen/draw_macro.h"
#include "screen/page.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Long strings add nothing new and only slow the search down.
    if (size > 512) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static screen::Page page(640, 350, 15);
    screen::Pen drawn{320, 175, 15, 4};
    screen::draw_macro(page, drawn, text);
    screen::Pen listed{320, 175, 15, 4};
    screen::macro_segments(listed, text);
    if (drawn.x != listed.x || drawn.y != listed.y || drawn.colour != listed.colour ||
        drawn.scale != listed.scale)
        fuzz_support::fault("the two walks disagree", drawn.x - listed.x, drawn.y - listed.y);
    return 0;
}
