#include "profiles/symbols.h"

namespace profiles {

namespace {
constexpr std::array<std::string_view, 16> kSymbols = {
    "C0 BR4 BD1 D2",                   // 0 black: vertical bar
    "C0 BD2 BR2 R4",                   // 1 blue: minus
    "C0 BD2 BR2 R4 BL2 U1 D2",         // 2 green: plus
    "C0 BD2 BR3 R1",                   // 3 cyan: dash
    "C0 BD1 BR1 R6 D1 L6 D1 R6",       // 4 red: solid bar
    "C0 BR2 F4",                       // 5 magenta: falling diagonal
    "C0 BR6 G4",                       // 6 brown: rising diagonal
    "C0 BF1 R6 D2 L6 U1",              // 7 light grey: hollow rectangle
    "C0 BR3 F2 G2",                    // 8 dark grey: right chevron
    "C0 BR6 G2 F2",                    // 9 light blue: left chevron
    "C0 F4 E4",                        // 10 light green: V
    "C0 BD4 E4 F4",                    // 11 light cyan: inverted V
    "C0 R2 F4 L6 U4 R1 F3 L3 U2 F1",   // 12 light red: wedge on the left
    "C0 BR6 G4 R6 U4 L1 G3 R3 U2 G1",  // 13 light magenta: wedge on the right
    "C0 BF1 BR1 R4 BD2 L4",            // 14 yellow: equals
    "C0 BR2 F4 BU4 G4",                // 15 white: X
};
}  // namespace

std::string_view stitch_symbol(int code) {
    if (code < 0 || code >= int(kSymbols.size())) return {};
    return kSymbols[std::size_t(code)];
}

}  // namespace profiles
