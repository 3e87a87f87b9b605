// Tones played in turn; a clock tick is 65536 / 1193180 seconds (about 18.2065 a second).
#pragma once

namespace screen {
constexpr double kTicksPerSecond = 1193180.0 / 65536.0;
}  // namespace screen
