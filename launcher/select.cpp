/*
 * Lists the builds that fit the adapter flags, in a fixed order, and starts the first one that
 * will.
 */
#include "launcher/select.h"

namespace launcher {

std::string_view build_name(Build build) {
    switch (build) {
        case Build::Color:
            return "NPCOLOR";
        case Build::Lores:
            return "NPLORES";
        case Build::Hires:
            return "NPHIRES";
    }
    return "";
}

std::vector<Build> candidates(const Flags& flags) {
    std::vector<Build> builds;
    // VGA and EGA both take the colour build, pushed first so it is tried first.
    if (flags.vga_active || flags.ega_active) builds.push_back(Build::Color);
    if (flags.cga_active) builds.push_back(Build::Lores);
    if (flags.hercules_active) builds.push_back(Build::Hires);
    return builds;
}

Choice choose(const Flags& flags, const std::function<bool(Build)>& start) {
    for (Build build : candidates(flags)) {
        // Later candidates are tried only after a failed start.
        if (start(build)) return build;
    }
    return std::nullopt;
}

}  // namespace launcher
