// Module GETKEGA: keys and clicks turned into command codes.
#pragma once

#include <string>

#include "design/state.h"

namespace design {

constexpr char kEnter = 13;
constexpr char kEscape = 27;
inline const std::string kEnterKey(1, kEnter);
inline const std::string kEscapeKey(1, kEscape);

// Waits for one key or left click on the design screen and returns its command code.
std::string GETCOMMAND(Program& g);
// Waits for one key, or a click ("*1" with the pixel in the click column and row), while
// the cloth page is shown.
std::string GETMOVE(Program& g);

// A key poll's result with the movement keys of the keypad mapped to letters, upper-cased.
std::string map_key(const std::string& key);

}  // namespace design
