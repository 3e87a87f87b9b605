// Arbitrary bytes as the logo file, drawn by the title's logo reader on the EGA design page
// from memory. Whatever the bytes, the reader must stop by itself, and only inside the
// picture's frame may anything be drawn.
#include <cstdint>
#include <string>

#include "design/state.h"
#include "design/title.h"
#include "profiles/profile.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz_support::Headless title(profiles::ega_profile(), true);
    design::Program& g = title.g;
    title.machine.cls();
    const screen::Page& page = title.machine.display().page(0);
    g.error_flag = 0;
    if (g.m.files().open_bytes(std::string(reinterpret_cast<const char*>(data), size)) != 0)
        fuzz_support::fault("the bytes did not open");
    design::draw_logo(g);
    g.m.close();
    // Cells go at (3c + 16, 2r + 30), three by two pixels: columns 1..200, rows 1..140.
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const bool inside = x >= 19 && x < 3 * 201 + 16 && y >= 31 && y < 2 * 141 + 30;
            const std::size_t i = std::size_t(y) * std::size_t(page.width) + std::size_t(x);
            if (!inside && page.px[i] != 0) fuzz_support::fault("drawn outside", x, y);
        }
    return 0;
}
