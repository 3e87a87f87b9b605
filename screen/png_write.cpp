/*
 * Turns what the display holds into RGB pictures and writes them with libpng's simplified API. A
 * text-mode display is drawn glyph by glyph in the 8 x 14 font. A graphics page is expanded pixel
 * by pixel through the current mode's palette. write_png reports failure as a message and returns
 * an empty string on success.
 */
#include "screen/png_write.h"

#include <png.h>

#include <cstring>

#include "screen/display.h"
#include "screen/font.h"

namespace screen {

RgbImage render_page(const Page& page, const std::array<Rgb, 16>& palette) {
    RgbImage image(page.width, page.height);
    std::uint8_t* out = image.rgb.data();
    // The image has the page's size and the same row-major order, so out ends exactly at the end
    // of rgb.
    for (std::uint8_t index : page.px) {
        // The mask keeps any stored byte inside the 16-entry palette.
        const Rgb& c = palette[index & 15];
        *out++ = c.r;
        *out++ = c.g;
        *out++ = c.b;
    }
    return image;
}

RgbImage render_text_screen(const TextScreen& text) {
    const Font& font = font_8x14();
    constexpr int kCellW = 8;
    constexpr int kCellH = 14;
    constexpr Rgb kLit{0xAA, 0xAA, 0xAA};
    // 80 * 8 by 25 * 14 gives 640 x 350.
    RgbImage image(TextScreen::kColumns * kCellW, TextScreen::kRows * kCellH);
    // Rows and columns are 1-based, as TextScreen::at takes them, so cell (1,1) starts at pixel
    // (0,0).
    for (int row = 1; row <= TextScreen::kRows; ++row) {
        for (int col = 1; col <= TextScreen::kColumns; ++col) {
            const auto ch = static_cast<std::uint8_t>(text.at(row, col));
            // If the font is shorter than 14 rows, the rest of the cell stays black.
            for (int gy = 0; gy < kCellH && gy < font.height; ++gy) {
                for (int gx = 0; gx < kCellW; ++gx) {
                    if (font.lit(ch, gx, gy))
                        image.set((col - 1) * kCellW + gx, (row - 1) * kCellH + gy, kLit);
                }
            }
        }
    }
    return image;
}

RgbImage render_display_page(const Display& display, int page) {
    if (display.mode() == ModeId::Text) return render_text_screen(display.text());
    return render_page(display.page(page), display_palette(display));
}

RgbImage render_visible(const Display& display) {
    return render_display_page(display, display.visible());
}

std::string write_png(const std::string& path, const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0) return "empty picture";
    png_image png;
    // The simplified API expects the structure zeroed before the version is set.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGB;
    // The row stride is width * 3 bytes with no padding, matching RgbImage's layout.
    const int ok = png_image_write_to_file(&png, path.c_str(), 0, image.rgb.data(),
                                           png_int_32(image.width * 3), nullptr);
    std::string error;
    if (!ok) error = png.message[0] != '\0' ? png.message : "cannot write the file";
    // Frees libpng's internal state whether or not the write succeeded.
    png_image_free(&png);
    return error;
}

}  // namespace screen
