/*
 * Makes the printed chart as a PDF through a cairo stream written into a temporary file beside the
 * target, then renamed over it. render_chart derives extents, stitch counts, layout and tiles from
 * the grid, then draws either one page with the legend under the design, or a page of legend and
 * page map followed by one page per tile. The Sink carries the output file and records any short
 * write, and write_chart_pdf checks it with cairo's status before renaming.
 */
#include "design/patfiles/print_chart.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>

#include "design/patfiles/print_draw.h"
#include "design/patfiles/print_plan.h"
#include "screen/errors.h"

namespace design {

namespace {

// Linear search by code; a null result makes write_chart_pdf fail with kIllegalCall before any
// file is created.
const PrintType* find_type(char code) {
    for (const PrintType& t : print_types())
        if (t.code == code) return &t;
    return nullptr;
}

// The pattern's base name in capitals: "flower.pat" -> "FLOWER"; "" -> "PATTERN".
std::string base_name(const std::string& pattern_name) {
    // Surrounding spaces are trimmed: "  flower.pat " gives first 2 and "flower.pat", then
    // "flower", then "FLOWER"; a blank name gives "PATTERN".
    const auto first = pattern_name.find_first_not_of(' ');
    if (first == std::string::npos) return "PATTERN";
    std::string name = pattern_name.substr(first, pattern_name.find_last_not_of(' ') + 1 - first);
    const auto dot = name.rfind('.');
    // Only the last dot is cut, and not a dot at position 0, so ".pat" stays ".PAT" rather than
    // becoming empty.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    for (char& ch : name) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return name;
}

std::string span_text(int first, int last) {
    return std::to_string(first) + "-" + std::to_string(last);
}

void draw_page_header(cairo_t* cr, const std::string& title, int page, int pages) {
    print::draw_text(cr, 36, 36 + 12, title, 12, true);
    // The page count is right-aligned so it ends at the right margin, 36 points in from the page
    // edge.
    print::draw_text(cr, kPageWidth - 36, 36 + 12,
                     "Page " + std::to_string(page) + " of " + std::to_string(pages), 9, false,
                     print::Align::Right);
}

void draw_tile_page(cairo_t* cr, const print::ChartStyle& style, const Grid& grid,
                    const ChartExtents& ext, const ChartTile& tile, const ChartLayout& layout,
                    const std::string& title, int page, int pages) {
    draw_page_header(cr, title, page, pages);
    // Tile offsets are 0-based, the printed spans 1-based: tile.col 0 with 60 columns prints
    // "Columns 1-60".
    print::draw_text(cr, 36, 36 + 26,
                     "Columns " + span_text(tile.col + 1, tile.col + tile.cols) + ", rows " +
                         span_text(tile.row + 1, tile.row + tile.rows),
                     9);
    print::draw_tile(cr, style, grid, ext, tile, layout);
}

// All pages of the chart, each ended with show_page.
void render_chart(cairo_t* cr, const Grid& grid, const std::string& name, const PrintType& type) {
    const ChartExtents ext = chart_extents(grid);
    const StitchTally tally = tally_stitches(grid);
    const ChartLayout layout = chart_layout(type.code, ext.width(), ext.height());
    const auto tiles =
        plan_tiles(ext.width(), ext.height(), layout.page_cols, layout.page_rows, kTileOverlap);

    print::ChartStyle style;
    // 'L' draws symbols only, 'C' symbols on colour, and any other code, such as 'S', plain colour
    // blocks.
    style.cells = type.code == 'L'   ? print::CellStyle::Symbol
                  : type.code == 'C' ? print::CellStyle::ColourSymbol
                                     : print::CellStyle::ColourBlock;
    style.symbols = print::symbol_shapes();
    const std::string title = name + " - " + type.name;

    if (layout.legend_below) {
        // One page: the whole design with the legend under it.
        double y = 36 + 50;
        if (!tiles.empty()) {
            draw_tile_page(cr, style, grid, ext, tiles.front(), layout, title, 1, 1);
            // The legend starts 40 points below the bottom of the tile's cells.
            y = layout.top + tiles.front().rows * layout.cell + 40;
        } else {
            draw_page_header(cr, title, 1, 1);
        }
        print::draw_legend(cr, style, 36, y, tally, ext);
        cairo_show_page(cr);
        return;
    }

    // Tile i is numbered first_chart_page + i; with first_chart_page 2 and four tiles the pages
    // run 1 of 5 to 5 of 5.
    const int pages = layout.first_chart_page - 1 + int(tiles.size());
    draw_page_header(cr, title, 1, pages);
    // draw_legend returns the y below its last line, and the page map takes the space left down to
    // the bottom margin.
    double y = print::draw_legend(cr, style, 36, 36 + 50, tally, ext);
    if (!tiles.empty()) {
        y += 16;
        print::draw_text(cr, 36, y, "Page map", 12, true);
        y += 10;
        print::draw_page_map(cr, 36, y, kPageWidth - 72, kPageHeight - 36 - y, ext, tiles,
                             layout.first_chart_page);
    }
    cairo_show_page(cr);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        draw_tile_page(cr, style, grid, ext, tiles[i], layout, title,
                       layout.first_chart_page + int(i), pages);
        cairo_show_page(cr);
    }
}

// failed records a short write in the callback, since cairo only reports an error status, which is
// checked after rendering.
struct Sink {
    std::FILE* file = nullptr;
    bool failed = false;
};

// Cairo's write callback; returning a write error makes the surface's status an error too.
cairo_status_t write_to_sink(void* closure, const unsigned char* data, unsigned int length) {
    auto* sink = static_cast<Sink*>(closure);
    if (std::fwrite(data, 1, length, sink->file) != length) {
        sink->failed = true;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

// Creates a new file beside `path` for writing; empty name when none could be made.
std::string open_temporary(const std::string& path, int& fd) {
    // Names such as "FLOWER.PDF.part1234-0"; O_EXCL creates only a file not already there, EEXIST
    // moves on to the next number, and any other error stops at once.
    const std::string stem = path + ".part" + std::to_string(::getpid()) + "-";
    for (int n = 0; n < 100; ++n) {
        std::string name = stem + std::to_string(n);
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return name;
        if (errno != EEXIST) break;
    }
    fd = -1;
    return {};
}

}  // namespace

const std::vector<PrintType>& print_types() {
    // Built once; the first entry is the default Print uses while no type is chosen.
    static const std::vector<PrintType> types = {
        {'L', "Large symbol chart"},
        {'C', "Colour chart"},
        {'S', "Small overview chart"},
    };
    return types;
}

std::string chart_file_name(const std::string& pattern_name) {
    return base_name(pattern_name) + ".PDF";
}

int write_chart_pdf(const std::string& path, const Grid& grid, const std::string& pattern_name,
                    char print_type) {
    const PrintType* type = find_type(print_type);
    if (type == nullptr) return screen::err::kIllegalCall;

    int fd = -1;
    const std::string temporary = open_temporary(path, fd);
    if (fd < 0) return screen::err::kPathAccess;
    // On failure fdopen does not take the descriptor, so it is closed here and the empty temporary
    // removed.
    Sink sink{::fdopen(fd, "wb")};
    if (sink.file == nullptr) {
        ::close(fd);
        std::remove(temporary.c_str());
        return screen::err::kPathAccess;
    }

    const std::string name = base_name(pattern_name);
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(write_to_sink, &sink, kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, name.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Needlepad");
    cairo_t* cr = cairo_create(surface);
    render_chart(cr, grid, name, *type);
    // The context's status is read before cairo_destroy; cairo_surface_finish writes the rest of
    // the PDF through the sink, so the surface status is only final after it.
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);

    // Flushed and synced before the rename so the renamed file holds all its data; fclose runs
    // whatever the flush gave.
    const bool flushed = std::fflush(sink.file) == 0 && ::fsync(::fileno(sink.file)) == 0;
    const bool closed = std::fclose(sink.file) == 0;
    // Any failure removes the temporary and leaves `path` as it was.
    if (sink.failed || status != CAIRO_STATUS_SUCCESS || !flushed || !closed) {
        std::remove(temporary.c_str());
        return screen::err::kDeviceIo;
    }
    // rename replaces an older chart in one step.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return screen::err::kPathAccess;
    }
    return screen::err::kOk;
}

}  // namespace design

#if defined(__SANITIZE_ADDRESS__)
// Defined under AddressSanitizer, detected by GCC's macro or Clang's feature test.
#define NEEDLEPAD_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NEEDLEPAD_LEAK_CHECKED 1
#endif
#endif

#if defined(NEEDLEPAD_LEAK_CHECKED)
// fontconfig, which cairo asks for the fonts of the chart's text, keeps what it loads for the
// life of the process and never frees it; the leak checker is told so it does not report it
// when a program that printed ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
// The list of suppressions used is not news at every exit.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
