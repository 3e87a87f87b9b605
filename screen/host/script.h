// The headless host's input script: one command a line (key, type, click, press, release,
// move, wait, shot), parsed into the steps the host hands over one at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/keyboard.h"

namespace screen {

enum class StepKind { Key, Press, Release, Move, Wait, Shot };

// One step of a script. `type TEXT` gives one Key step a character, `click X Y` a Press and
// a Release step; every step keeps the number of the line it came from.
struct ScriptStep {
    StepKind kind = StepKind::Key;
    int line = 0;
    KeyStroke key;  // Key
    int x = 0;      // Press, Release, Move: screen pixels
    int y = 0;
    double seconds = 0.0;  // Wait
    std::string file;      // Shot
    int page = -1;         // Shot: the display page, or -1 for the visible one
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::optional<ScriptError> error;  // the first bad line; `steps` is then incomplete
};

ParsedScript parse_script(std::string_view text);

// The key stroke a `key` line names: one printable character as typed, or one of Enter,
// Esc, Space, Backspace, Tab, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
// F1..F10, Ctrl+A..Ctrl+Z (names are matched exactly).
std::optional<KeyStroke> key_from_name(std::string_view name);

}  // namespace screen
