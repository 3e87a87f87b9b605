/*
 * Turns a design into pictures: draw_design paints an RGB raster, png_bytes encodes that raster
 * with libpng's simplified writer, and svg_text writes the same drawing as SVG rectangles. Both
 * drawings take their area from drawn_box and each cell's code from code_in. A margin cell that
 * lies beyond the grid's edge therefore reads as empty and shows as white cloth.
 */
#include <png.h>

#include <cstring>

#include "pattern/colours.h"
#include "pattern/picture.h"

namespace pattern {

namespace {

constexpr std::uint8_t kGridGrey = 0xC0;

struct Rgb8 {
    std::uint8_t r, g, b;
};

// Codes that are not thread codes come out light grey; callers handle the empty code themselves
// before asking for a colour.
Rgb8 cell_colour(int code) {
    if (!is_thread_code(code)) return {0xDD, 0xDD, 0xDD};
    const ThreadColour& t = kThreadColours[std::size_t(code)];
    return {t.r, t.g, t.b};
}

// The box drawn: the stitched extents with one cell of cloth all round; an empty design is
// one cell of cloth.
struct Box {
    int left, top, cols, rows;
};
Box drawn_box(const Grid& grid) {
    const Extents e = stitched_extents(grid);
    if (e.empty()) return {1, 1, 1, 1};
    return {e.left - 1, e.top - 1, e.width() + 2, e.height() + 2};
}

int code_in(const Grid& grid, int c, int r) {
    if (c < 1 || c > kColumns || r < 1 || r > kRows) return kEmpty;
    return grid.at(c, r);
}

std::string hex(Rgb8 c) {
    // Eight bytes hold '#', the six hex digits and the terminator.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

}  // namespace

DesignPicture draw_design(const Grid& grid, int cell, bool grid_lines) {
    const Box box = drawn_box(grid);
    DesignPicture p;
    p.width = box.cols * cell;
    p.height = box.rows * cell;
    p.rgb.assign(std::size_t(p.width) * std::size_t(p.height) * 3, 0xFF);
    for (int y = 0; y < p.height; ++y) {
        std::uint8_t* row = p.rgb.data() + std::size_t(y) * std::size_t(p.width) * 3;
        const int r = box.top + y / cell;
        for (int x = 0; x < p.width; ++x) {
            const int code = code_in(grid, box.left + x / cell, r);
            Rgb8 c = code == kEmpty ? Rgb8{0xFF, 0xFF, 0xFF} : cell_colour(code);
            // The line takes the first pixel column and the first pixel row of every cell, so the
            // picture's right and bottom edges get no line. It needs a cell of at least 3 pixels,
            // because at a cell of 1 every pixel would be grey.
            if (grid_lines && cell >= 3 && (x % cell == 0 || y % cell == 0))
                c = {kGridGrey, kGridGrey, kGridGrey};
            row[3 * x] = c.r;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.b;
        }
    }
    return p;
}

std::string png_bytes(const DesignPicture& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // Asks libpng for a size bound first, writes into a buffer that large, then shrinks it to the
    // bytes actually written. A row stride of 0 means the rows are packed.
    if (!png_image_write_get_memory_size(image, size, 0, picture.rgb.data(), 0, nullptr)) return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.rgb.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

std::string svg_text(const Grid& grid, int cell, bool grid_lines) {
    const Box box = drawn_box(grid);
    const int w = box.cols * cell, h = box.rows * cell;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\" shape-rendering=\"crispEdges\">\n";
    // This white rectangle is the cloth; empty cells draw nothing, so it shows through.
    out += "<rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" fill=\"#FFFFFF\"/>\n";
    for (int row = 0; row < box.rows; ++row) {
        int col = 0;
        while (col < box.cols) {
            const int code = code_in(grid, box.left + col, box.top + row);
            int n = 1;
            // A run of equal codes along the row becomes one rectangle n cells wide.
            while (col + n < box.cols && code_in(grid, box.left + col + n, box.top + row) == code)
                ++n;
            if (code != kEmpty)
                out += "<rect x=\"" + std::to_string(col * cell) + "\" y=\"" +
                       std::to_string(row * cell) + "\" width=\"" + std::to_string(n * cell) +
                       "\" height=\"" + std::to_string(cell) + "\" fill=\"" +
                       hex(cell_colour(code)) + "\"/>\n";
            col += n;
        }
    }
    // Unlike draw_design, the lines come at any cell size and include both outer edges: 3 columns
    // at a cell of 4 give vertical lines at 0, 4, 8 and 12.
    if (grid_lines) {
        out += "<path stroke=\"#C0C0C0\" stroke-width=\"1\" fill=\"none\" d=\"";
        for (int c = 0; c <= box.cols; ++c)
            out += "M" + std::to_string(c * cell) + " 0V" + std::to_string(h);
        for (int r = 0; r <= box.rows; ++r)
            out += "M0 " + std::to_string(r * cell) + "H" + std::to_string(w);
        out += "\"/>\n";
    }
    out += "</svg>\n";
    return out;
}

}  // namespace pattern
