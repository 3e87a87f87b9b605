// The sixteen thread colours as a printed chart names and paints them: the pattern layer's.
#pragma once

#include "pattern/colours.h"

namespace design {

using pattern::is_thread_code;
using pattern::kThreadColours;
using pattern::ThreadColour;

// Cells holding a code without a thread colour are printed in this shade, with no symbol.
constexpr ThreadColour kUnknownColour = {"unknown", 0xDD, 0xDD, 0xDD};

}  // namespace design
