// Readable test failure output for the launcher's types.
#pragma once

#include <ostream>

#include "launcher/detect.h"
#include "launcher/select.h"

namespace launcher {

// gtest finds these PrintTo overloads through the launcher namespace and uses them in failure
// messages. Only set flags are listed, so vga_active and ega_active alone print as "{ vga_active
// ega_active }" and all-false prints "{ }".
inline void PrintTo(const Flags& f, std::ostream* os) {
    *os << "{";
    const auto show = [&](bool on, const char* name) {
        if (on) *os << " " << name;
    };
    show(f.combination_supported, "combination_supported");
    show(f.vga_active, "vga_active");
    show(f.ega_present, "ega_present");
    show(f.ega_active, "ega_active");
    show(f.ega_colour, "ega_colour");
    show(f.cga_present, "cga_present");
    show(f.cga_active, "cga_active");
    show(f.mda_present, "mda_present");
    show(f.mda_active, "mda_active");
    show(f.hercules_present, "hercules_present");
    show(f.hercules_active, "hercules_active");
    *os << " }";
}

// A Build prints as its file name from build_name, e.g. NPLORES.
inline void PrintTo(Build b, std::ostream* os) {
    *os << build_name(b);
}

}  // namespace launcher
