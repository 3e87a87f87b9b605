// Which build of the design program fits the detected adapter.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "launcher/detect.h"

namespace launcher {

enum class Build { Color, Lores, Hires };

// The build's file name, which is also its program name: "NPCOLOR", "NPLORES", "NPHIRES".
std::string_view build_name(Build build);

// The builds that fit the flags, in the order they are tried: NPCOLOR for an active VGA or
// EGA, then NPLORES for an active CGA, then NPHIRES for an active Hercules card.
std::vector<Build> candidates(const Flags& flags);

// The build started, or none when nothing fits or every start failed.
using Choice = std::optional<Build>;

// Tries the candidates in order; `start` tells whether a build could be started, and a
// build that could not is passed over.
Choice choose(const Flags& flags, const std::function<bool(Build)>& start);

}  // namespace launcher
