/*
 * Turns a grid into a chart PDF for one of three print types. chart_pdf looks up the type and
 * hands render_chart to render_pdf as the drawing step. render_chart works out the extents, tally,
 * layout and tiles, then draws either one page with the design and the legend under it, or a first
 * page with the legend and page map followed by one page per tile. write_chart_pdf adds the date
 * and writes the bytes to a file.
 */
#include "design/print/print_chart.h"

#include <cctype>
#include <ctime>
#include <filesystem>

#include "design/print/print_canvas.h"
#include "design/print/print_draw.h"
#include "design/print/print_plan.h"
#include "screen/errors.h"
#include "screen/files.h"

namespace design {

namespace {

using print::Align;
using print::Canvas;

// Null for a code not in print_types(); both chart_pdf and write_chart_pdf check for it before
// anything is drawn.
const PrintType* find_type(char code) {
    for (const PrintType& t : print_types())
        if (t.code == code) return &t;
    return nullptr;
}

// The pattern's base name in capitals: "flower.pat" -> "FLOWER"; "" -> "PATTERN".
std::string base_name(const std::string& pattern_name) {
    // Outer spaces are trimmed and only the last extension is dropped. A name whose only dot is
    // its first character, such as ".pat", keeps it because dot is 0.
    const auto first = pattern_name.find_first_not_of(' ');
    if (first == std::string::npos) return "PATTERN";
    std::string name = pattern_name.substr(first, pattern_name.find_last_not_of(' ') + 1 - first);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    for (char& ch : name) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return name;
}

std::string span_text(int first, int last) {
    return std::to_string(first) + "-" + std::to_string(last);
}

struct Header {
    std::string title;
    std::string date;
    // The total shown in every page's header.
    int pages;
};

void begin_page(Canvas& c, const ChartLayout& layout, const Header& h, int page) {
    c.begin_page(layout.page_width, layout.page_height);
    // The title and the date line share a baseline 12 points below the 36-point top margin.
    c.text(36, 36 + 12, h.title, 12, true, Align::Left, {0, 0, 0});
    c.text(layout.page_width - 36, 36 + 12,
           h.date + "    Page " + std::to_string(page) + " of " + std::to_string(h.pages), 9, false,
           Align::Right, {0, 0, 0});
}

void draw_tile_page(Canvas& c, print::CellStyle style, const Grid& grid, const ChartExtents& ext,
                    const ChartTile& tile, const ChartLayout& layout, const Header& h, int page) {
    // The span is given in grid columns and rows, both ends included: ext.left 5 with a tile at
    // col 44 of 47 cells reads Columns 49-95.
    begin_page(c, layout, h, page);
    // Columns and rows as the screen's status line counts them.
    c.text(36, 36 + 26,
           "Columns " + span_text(ext.left + tile.col, ext.left + tile.col + tile.cols - 1) +
               ", rows " + span_text(ext.top + tile.row, ext.top + tile.row + tile.rows - 1),
           9, false, Align::Left, {0, 0, 0});
    print::draw_tile(c, style, grid, ext, tile, layout);
}

void render_chart(Canvas& c, const Grid& grid, const std::string& name, const PrintType& type,
                  const pattern::ThreadList& threads, const std::string& date) {
    const ChartExtents ext = chart_extents(grid);
    const StitchTally tally = tally_stitches(grid);
    const ChartLayout layout = chart_layout(type.code, grid);
    const auto tiles =
        plan_tiles(ext.width(), ext.height(), layout.page_cols, layout.page_rows, kTileOverlap);
    // Only L charts use plain symbols; C and S tint each cell with its thread colour.
    const auto style = type.code == 'L' ? print::CellStyle::Symbol : print::CellStyle::ColourSymbol;
    // The page count is the pages before the first chart page plus one per tile, or plus one when
    // there are no tiles: four tiles starting on page 2 make 5 pages.
    const Header header{name + " - " + type.name, date,
                        layout.first_chart_page - 1 + std::max<int>(1, int(tiles.size()))};

    if (layout.legend_below) {
        // One page: the whole design with the legend under it.
        double y = 36 + 50;
        // An empty design has no tiles, so the page gets only its header, and the legend is drawn
        // at the default height.
        if (!tiles.empty()) {
            draw_tile_page(c, style, grid, ext, tiles.front(), layout, header, 1);
            // The legend starts 40 points under the tile's last row.
            y = layout.top + tiles.front().rows * layout.cell + 40;
        } else {
            begin_page(c, layout, header, 1);
        }
        print::draw_legend(c, style, 36, y, tally, ext, threads);
        return;
    }

    begin_page(c, layout, header, 1);
    double y = print::draw_legend(c, style, 36, 36 + 50, tally, ext, threads);
    // The page map goes beside the legend on a landscape page, below it on a portrait one.
    double x = 36;
    // On a landscape page the map takes the right half, level with the legend's top. Otherwise it
    // starts 16 points under the legend, at the y that draw_legend returned.
    if (layout.page_width > layout.page_height) {
        x = layout.page_width / 2;
        y = 36 + 50;
    } else {
        y += 16;
    }
    c.text(x, y, "Page map", 12, true, Align::Left, {0, 0, 0});
    y += 10;
    // The box reaches the right and bottom 36-point margins. Tile i is labelled first_chart_page +
    // i, the page it is drawn on in the loop below.
    print::draw_page_map(c, x, y, layout.page_width - 36 - x, layout.page_height - 36 - y, ext,
                         tiles, layout.first_chart_page);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        draw_tile_page(c, style, grid, ext, tiles[i], layout, header,
                       layout.first_chart_page + int(i));
}

}  // namespace

const std::vector<PrintType>& print_types() {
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

std::string chart_date() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the local copy instead of shared static storage.
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%d %b %Y", &local);
    return buf;
}

bool chart_pdf(const Grid& grid, const std::string& pattern_name, char print_type,
               const pattern::ThreadList& threads, const std::string& date, std::string& bytes) {
    const PrintType* type = find_type(print_type);
    if (type == nullptr) return false;
    const std::string name = base_name(pattern_name);
    // The drawing step captures by reference, and render_pdf may run it a second time with cairo's
    // own compression, so render_chart must only read its inputs.
    return print::render_pdf(
        name, [&](Canvas& c) { render_chart(c, grid, name, *type, threads, date); }, bytes);
}

int write_chart_pdf(const std::string& path, const Grid& grid, const std::string& pattern_name,
                    char print_type, const pattern::ThreadList& threads) {
    // The type is checked first so that an unknown code is told apart from a PDF that fails to
    // render.
    if (find_type(print_type) == nullptr) return screen::err::kIllegalCall;
    std::string bytes;
    if (!chart_pdf(grid, pattern_name, print_type, threads, chart_date(), bytes))
        return screen::err::kDeviceIo;
    const std::filesystem::path p(path);
    // A bare file name is written in the current folder.
    screen::FileSystem folder(p.has_parent_path() ? p.parent_path().string() : ".");
    return folder.write_atomic(p.filename().string(), bytes);
}

}  // namespace design
