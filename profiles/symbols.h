// The stitch symbols that stand for the sixteen thread colours on two-colour displays:
// drawing-macro strings drawn from the top-left pixel of a 9 x 5 cell box.
#pragma once

#include <array>
#include <string_view>

namespace profiles {

constexpr int kSymbolCount = 21;  // colour codes 0..20; 16..20 draw nothing

// The symbol of a colour code; codes without a symbol (16..20 and any other) give "".
std::string_view stitch_symbol(int code);

}  // namespace profiles
