// PNG through libpng's simplified reader, JPEG through libjpeg(-turbo) with an error manager
// that turns its errors and its "premature end" warnings into a failure.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>

#include "pattern/picture.h"

namespace pattern {

namespace {

// Checks the size from the header before any pixel memory is allocated. The sizes arrive as int64,
// so a PNG's 32-bit width compares without overflow. Both limits apply: 20000 x 20000 passes the
// side test, but its 400 000 000 pixels exceed kMaxPicturePixels.
bool size_allowed(std::int64_t w, std::int64_t h, std::string& error) {
    if (w <= 0 || h <= 0) {
        error = "the picture is empty (0 pixels)";
        return false;
    }
    if (w > kMaxPictureSide || h > kMaxPictureSide || w * h > kMaxPicturePixels) {
        error = "the picture is too large (" + std::to_string(w) + " x " + std::to_string(h) +
                " pixels)";
        return false;
    }
    return true;
}

// Each format is recognised by its fixed leading signature bytes; read_picture tries PNG first.
bool is_png(std::string_view b) {
    return b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
}
bool is_jpeg(std::string_view b) {
    return b.size() >= 3 && std::memcmp(b.data(), "\xFF\xD8\xFF", 3) == 0;
}

// The PNG header's size, read by hand so that a huge size is refused before libpng allocates.
bool png_header_size(std::string_view b, std::int64_t& w, std::int64_t& h) {
    // The IHDR chunk follows the 8-byte signature and a 4-byte chunk length. Its type sits at
    // offset 12, and the width and height follow as big-endian 32-bit values at 16 and 20.
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
    auto be32 = [&](std::size_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
        return (std::int64_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    };
    w = be32(16);
    h = be32(20);
    return true;
}

bool read_png(std::string_view bytes, Picture& out, std::string& error) {
    std::int64_t w = 0, h = 0;
    if (!png_header_size(bytes, w, h)) {
        error = "the PNG picture has no header";
        return false;
    }
    if (!size_allowed(w, h, error)) return false;
    // libpng's simplified reader needs a zeroed png_image with its version set before begin_read.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("the PNG picture is damaged or cut short (") + image.message + ")";
        return false;
    }
    // The format is set after begin_read, so libpng converts any colour type to 8-bit RGBA.
    // PNG_IMAGE_SIZE then counts 4 bytes a pixel, with the rows packed because finish_read gets a
    // stride of 0.
    image.format = PNG_FORMAT_RGBA;
    out.width = int(image.width);
    out.height = int(image.height);
    out.rgba.assign(std::size_t(PNG_IMAGE_SIZE(image)), 0);
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = std::string("the PNG picture is damaged or cut short (") + image.message + ")";
        png_image_free(&image);
        return false;
    }
    // Looks at the alpha byte of each pixel (offsets 3, 7, 11, ...) and stops at the first one
    // under 128.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4)
        if (out.rgba[i] < 128) {
            out.has_transparency = true;
            break;
        }
    return true;
}

// mgr must be the first member: info->err points at it, and jpeg_fail casts that pointer back to
// the whole JpegError.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Takes the place of libjpeg's exit. It formats the message into the buffer and jumps back to the
// setjmp in read_jpeg, which reports the error and destroys the decompressor.
void jpeg_fail(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// A warning (a picture cut short, a damaged segment) fails the read too: the picture would
// otherwise come out partly grey.
void jpeg_message(j_common_ptr info, int level) {
    // libjpeg passes -1 for a warning and 0 or more for trace messages, which are ignored.
    if (level < 0) jpeg_fail(info);
}

bool read_jpeg(std::string_view bytes, Picture& out, std::string& error, int want_w, int want_h,
               const Progress& progress) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_fail;
    err.mgr.emit_message = jpeg_message;
    std::vector<std::uint8_t> row;
    // Every libjpeg failure from here on lands back here with a nonzero value.
    if (setjmp(err.jump)) {
        error = std::string("the JPEG picture is damaged or cut short (") + err.message + ")";
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    // Reading the header only parses markers, so the size is checked before jpeg_start_decompress
    // allocates anything.
    jpeg_read_header(&info, TRUE);
    if (!size_allowed(info.image_width, info.image_height, error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    // Decoding at a smaller scale averages blocks of pixels and is much faster.
    info.scale_num = 1;
    info.scale_denom = 1;
    // The largest denominator is tried first, so the smallest decode that still covers the wanted
    // size wins. For 4000 x 3000 with 800 x 600 wanted, an eighth gives 500 x 375, which is too
    // small. A quarter gives 1000 x 750, so scale_denom becomes 4.
    if (want_w > 0 && want_h > 0)
        for (unsigned d : {8u, 4u, 2u})
            if (info.image_width / d >= unsigned(want_w) &&
                info.image_height / d >= unsigned(want_h)) {
                info.scale_denom = d;
                break;
            }
    jpeg_start_decompress(&info);
    out.width = int(info.output_width);
    out.height = int(info.output_height);
    // Filled with 255 so that the alpha byte, which the loop never writes, is opaque;
    // has_transparency stays false.
    out.rgba.assign(std::size_t(out.width) * std::size_t(out.height) * 4, 255);
    row.resize(std::size_t(out.width) * 3);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        std::uint8_t* dst = out.rgba.data() + std::size_t(y) * std::size_t(out.width) * 4;
        for (int x = 0; x < out.width; ++x) {
            dst[4 * x] = row[std::size_t(3 * x)];
            dst[4 * x + 1] = row[std::size_t(3 * x + 1)];
            dst[4 * x + 2] = row[std::size_t(3 * x + 2)];
        }
        // Reports on every 64th row, as the fraction of rows already decoded.
        if (progress && (y & 63) == 0) progress(double(y) / out.height);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool read_picture(std::string_view bytes, Picture& out, std::string& error, int want_w, int want_h,
                  const Progress& progress) {
    // Cleared so that no field of an earlier picture survives into this one.
    out = Picture{};
    if (is_png(bytes)) return read_png(bytes, out, error);
    if (is_jpeg(bytes)) return read_jpeg(bytes, out, error, want_w, want_h, progress);
    error = "not a PNG or JPEG picture";
    return false;
}

}  // namespace pattern
