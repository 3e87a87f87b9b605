// The part of libpng's simplified writing interface the machine's PNG writer uses, for the
// browser build (no libpng there): 8-bit RGB pictures written as stored, uncompressed PNG.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

using png_uint_32 = std::uint32_t;
using png_int_32 = std::int32_t;

constexpr png_uint_32 PNG_IMAGE_VERSION = 1;
constexpr png_uint_32 PNG_FORMAT_RGB = 2;

// Only format, width and height are read by the writer below.
struct png_image {
    void* opaque;
    png_uint_32 version;
    png_uint_32 width;
    png_uint_32 height;
    png_uint_32 format;
    png_uint_32 flags;
    png_uint_32 colormap_entries;
    png_uint_32 warning_or_error;
    char message[64];
};

namespace png_stored {

// Bitwise CRC-32 with the reflected polynomial; 0u - (c & 1u) is all ones when the low bit is set
// and zero otherwise, so the polynomial is XORed without a branch. The caller inverts the result.
inline std::uint32_t crc(const std::uint8_t* data, std::size_t size, std::uint32_t c = ~0u) {
    for (std::size_t i = 0; i < size; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c;
}

// Big-endian, as PNG and zlib both store integers.
inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// The CRC covers type and body but not the length, hence start is taken after the length.
inline void chunk(std::vector<std::uint8_t>& out, const char* type,
                  const std::vector<std::uint8_t>& body) {
    put32(out, std::uint32_t(body.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put32(out, ~crc(&out[start], out.size() - start));
}

}  // namespace png_stored

// Only 8-bit RGB without a colour map is supported; anything else fails.
inline int png_image_write_to_file(png_image* image, const char* path, int, const void* buffer,
                                   png_int_32 row_stride, const void* colormap) {
    using namespace png_stored;
    // Zero is the failure value, as in libpng.
    if (image->format != PNG_FORMAT_RGB || colormap != nullptr) return 0;
    const auto* pixels = static_cast<const std::uint8_t*>(buffer);
    // Rows with filter byte 0, then zlib with stored blocks and the Adler-32 check.
    std::vector<std::uint8_t> raw;
    for (png_uint_32 y = 0; y < image->height; ++y) {
        raw.push_back(0);
        const std::uint8_t* row = pixels + std::size_t(y) * std::size_t(row_stride);
        raw.insert(raw.end(), row, row + std::size_t(image->width) * 3);
    }
    // zlib header 0x78 0x01: deflate, 32 KB window, and 0x7801 is a multiple of 31 as the check
    // bits require.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    // Adler-32 over the uncompressed rows.
    for (std::uint8_t v : raw) a = (a + v) % 65521, b = (b + a) % 65521;
    // Stored blocks hold at most 65535 bytes; the at == 0 case still emits one empty final block
    // when there are no rows. A 100×100 picture gives 100 × 301 = 30100 bytes, one final block.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        // BFINAL set on the last block, BTYPE 00 for stored.
        z.push_back(at + n >= raw.size() ? 1 : 0);
        // LEN little-endian, then NLEN as its one's complement.
        z.push_back(std::uint8_t(n));
        z.push_back(std::uint8_t(n >> 8));
        z.push_back(std::uint8_t(~n));
        z.push_back(std::uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        if (n == 0) break;
    }
    // Adler-32 big-endian, b in the high half.
    put32(z, (b << 16) | a);

    std::vector<std::uint8_t> header;
    put32(header, image->width);
    put32(header, image->height);
    // Bit depth 8, colour type 2 (RGB), default compression and filter, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return 0;
    const bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // Success needs every byte written and the close to succeed.
    return std::fclose(file) == 0 && ok ? 1 : 0;
}

// Nothing is allocated, so there is nothing to free.
inline void png_image_free(png_image*) {}
