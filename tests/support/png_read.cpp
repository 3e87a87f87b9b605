/*
 * Loads a PNG through libpng's simplified interface: it reads the header, asks for 8-bit RGB, and
 * then decodes into the vector.
 */
#include "tests/support/png_read.h"

#include <png.h>

#include <cstring>

namespace testsupport {

std::optional<PngPicture> read_png(const std::string& path) {
    png_image png;
    // The simplified interface needs a zeroed struct with its version set before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    // The format is set after the header read so that the finish step converts to RGB.
    // PNG_IMAGE_SIZE depends on it, so it must come first.
    png.format = PNG_FORMAT_RGB;
    PngPicture picture;
    picture.width = int(png.width);
    picture.height = int(png.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(png));
    // Stride 0 means rows packed one after another.
    if (!png_image_finish_read(&png, nullptr, picture.rgb.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return picture;
}

}  // namespace testsupport
