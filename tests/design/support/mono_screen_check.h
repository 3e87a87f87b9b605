// Shared checks of the design screen, pencils, menus and colour selection of the two-colour
// builds: a session of the build with its design screen drawn, text compared with the same
// text printed in that mode, and the pixel count of every stitch symbol.
#pragma once

#include "tests/design/support/text_check.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "design/design_screen.h"
#include "screen/display.h"
#include "screen/mode.h"
#include "screen/page.h"
#include "tests/design/support/session.h"

namespace testing_support {

// Black pixels of each stitch symbol, counted from its figure (codes 0..15; none above).
inline constexpr int kSymbolPixels[21] = {3, 5, 7, 2, 21, 5, 5, 16, 5, 5, 9, 9, 25, 25, 10, 9};
// Black pixels of the letter E of the erase swatch and of each E of the word ERASE.
inline constexpr int kLetterEPixels = 18;

inline SessionOptions mono_options(const profiles::Profile& profile, screen::Adapter adapter) {
    SessionOptions o;
    o.profile = &profile;
    o.adapter = adapter;
    return o;
}

// A session of a two-colour build whose design screen has just been drawn by DRAWSCREEN on
// page 0 of the design mode (no title, no view drawn over it).
struct DrawnScreen {
    DrawnScreen(const profiles::Profile& profile, screen::Adapter adapter,
                const std::string& script = "", int colour = 0)
        : s(script, mono_options(profile, adapter)) {
        s.g().colour = colour;
        s.m().screen(profile.design_mode, 0, 0);
        design::DRAWSCREEN(s.g());
    }
    const screen::Page& page() const { return s.page(0); }
    Session s;
};

}  // namespace testing_support
