// Reads a PNG file back as 8-bit RGB, so tests can check the pixels a program wrote.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // row by row from the top

    // The pixel as 0xRRGGBB.
    std::uint32_t at(int x, int y) const {
        const std::uint8_t* p = &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
        return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
};

// The picture in the file, converted to RGB; nothing when the file is missing or not a PNG.
std::optional<PngPicture> read_png(const std::string& path);

}  // namespace testsupport
