// Bitmap console fonts in the code page 437 layout (codes 24 to 27 are the arrows).
#pragma once

#include <cstdint>

namespace screen {

struct Font {
    int width;   // glyph width in pixels (at most 8; wider cells leave the extra columns unlit)
    int height;  // glyph height in pixels
    const std::uint8_t* bits;  // 256 glyphs, `height` bytes each, top bit = leftmost pixel

    bool lit(std::uint8_t ch, int col, int row) const {
        return col < 8 && ((bits[ch * height + row] >> (7 - col)) & 1) != 0;
    }
};

const Font& font_8x14();
const Font& font_8x8();

}  // namespace screen
