/*
 * Maps palette indices to RGB colours for each mode. EGA and text use the sixteen standard
 * colours, and EGA shows the background through index 0. The two-colour modes show index 0 as
 * black and every other index as white. The four-colour mode shows the background, cyan, magenta
 * and then white.
 */
#include "screen/palette.h"

#include "screen/display.h"

namespace screen {

namespace {

constexpr std::array<Rgb, 16> kEga = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

constexpr Rgb kBlack{0x00, 0x00, 0x00};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};

}  // namespace

Rgb ega_rgb(int index) {
    // The mask keeps any int in 0..15: 17 gives 1, and -1 gives 15.
    return kEga[std::size_t(index & 15)];
}

std::array<Rgb, 16> mode_palette(ModeId mode, int background) {
    std::array<Rgb, 16> pal{};
    switch (mode) {
        case ModeId::Ega:
        case ModeId::Text:
            pal = kEga;
            // Text mode keeps standard black at index 0 and ignores the background.
            if (mode == ModeId::Ega) pal[0] = ega_rgb(background);
            break;
        case ModeId::Cga:
        case ModeId::Hercules:
            // Filling with white first makes every unused index show the mode's highest colour.
            pal.fill(kWhite);
            pal[0] = kBlack;
            break;
        case ModeId::CgaFour:
            // Palette 1 at high intensity: cyan, magenta, white over the chosen background.
            pal.fill(kWhite);
            pal[0] = ega_rgb(background);
            pal[1] = {0x55, 0xFF, 0xFF};
            pal[2] = {0xFF, 0x55, 0xFF};
            break;
    }
    return pal;
}

std::array<Rgb, 16> display_palette(const Display& display) {
    return mode_palette(display.mode(), display.background());
}

}  // namespace screen
