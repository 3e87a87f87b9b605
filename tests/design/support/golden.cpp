/*
 * Renders a display page to RGB and compares it pixel by pixel with a PNG kept under the source
 * folder's tests/design/golden. When the reference is missing, the rendering is written in its
 * place and the check fails. On a size or pixel mismatch, the rendering goes to the build folder
 * and the message names its path. A passing check deletes any such picture, so only current
 * failures leave one behind.
 */
#include "tests/design/support/golden.h"

#include <filesystem>

#include "screen/png_write.h"
#include "tests/support/png_read.h"

namespace testing_support {

::testing::AssertionResult MatchesGolden(const screen::Display& display, int page,
                                         const std::string& name) {
    const std::string dir = std::string(NEEDLEPAD_SOURCE_DIR) + "/tests/design/golden/";
    const std::string path = dir + name + ".png";
    const screen::RgbImage actual = screen::render_display_page(display, page);
    const auto golden = testsupport::read_png(path);
    if (!golden) {
        screen::write_png(path, actual);
        return ::testing::AssertionFailure()
               << "no reference " << path << "; written now: check it by eye, then commit it";
    }
    // The picture of a failed check goes to the build folder, never into the sources.
    const std::filesystem::path actual_dir = std::filesystem::path(NEEDLEPAD_BINARY_DIR) / "golden";
    // create_directories does nothing when the folder already exists, so every failing check can
    // call it.
    std::filesystem::create_directories(actual_dir);
    const std::string actual_path = (actual_dir / (name + "-ACTUAL.png")).string();
    // Sizes are compared before the pixel loop, so golden->at is never read outside the reference
    // picture.
    if (golden->width != actual.width || golden->height != actual.height) {
        screen::write_png(actual_path, actual);
        return ::testing::AssertionFailure() << "size differs from " << path;
    }
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x) {
            const screen::Rgb c = actual.at(x, y);
            // Packs the rendered pixel as 0xRRGGBB to match the form the PNG reader returns; for
            // example r 0xAA, g 0x55, b 0 gives 0xAA5500.
            const std::uint32_t a = (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
            if (a != golden->at(x, y)) {
                screen::write_png(actual_path, actual);
                return ::testing::AssertionFailure()
                       << "pixel (" << x << "," << y << ") differs from " << path
                       << "; the picture is in " << actual_path;
            }
        }
    // Removes an ACTUAL picture left by an earlier failing run; when there is none, remove returns
    // false and the check still passes.
    std::filesystem::remove(actual_path);
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
