/*
 * Draws the parts of a chart with cairo: text, cells in three styles, tiles of the design with
 * rulings, numbers and centre marks, the legend with stitch counts and finished size, and the page
 * map of tiles. Colours come from the sixteen thread colours, with one unknown shade for other
 * codes. symbol_shapes converts each code's stitch symbol into line segments once, and draw_cell
 * scales them into each cell. Every function takes page coordinates in points and leaves the
 * context's current path empty.
 */
#include "design/patfiles/print_draw.h"

#include <algorithm>
#include <cstdio>

#include "design/patfiles/print_colours.h"
#include "profiles/symbols.h"

namespace design::print {

namespace {

// Channels from 0 to 1, the range cairo_set_source_rgb takes.
struct Rgb {
    double r, g, b;
};

Rgb rgb_of(const ThreadColour& t) {
    // 0xAA becomes 170/255, about 0.667.
    return {t.r / 255.0, t.g / 255.0, t.b / 255.0};
}

Rgb colour_of(int code) {
    // Codes outside 0..15 take the unknown shade instead of indexing past the table.
    return is_thread_code(code) ? rgb_of(kThreadColours[std::size_t(code)])
                                : rgb_of(kUnknownColour);
}

// Black symbols on light threads, white ones on dark threads.
Rgb symbol_ink(int code) {
    // Indexes the table directly, so it relies on draw_cell calling it only after is_thread_code
    // passed.
    const ThreadColour& t = kThreadColours[std::size_t(code)];
    // Weighted luma: blue (0,0,170) gives about 19, so white ink; yellow (255,255,85) gives about
    // 236, so black ink.
    const double luma = 0.299 * t.r + 0.587 * t.g + 0.114 * t.b;
    return luma < 128 ? Rgb{1, 1, 1} : Rgb{0, 0, 0};
}

void set_rgb(cairo_t* cr, Rgb c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void fill_rect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    set_rgb(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void stroke_rect(cairo_t* cr, double x, double y, double w, double h, double width, Rgb c) {
    set_rgb(cr, c);
    cairo_set_line_width(cr, width);
    cairo_rectangle(cr, x, y, w, h);
    cairo_stroke(cr);
}

// The symbol figure, whose pixels lie on columns 0..8 and rows 0..4 of the symbol box, spread
// over the middle three fifths of a square cell.
void draw_symbol(cairo_t* cr, const std::vector<screen::MacroSegment>& segments, double x, double y,
                 double s, Rgb ink) {
    if (segments.empty()) return;
    // The figure spans 0.6 of the cell after a 0.2 margin; x steps span/8 and y steps span/4, so
    // with s 10 the point (8,4) lands at x+8, y+8.
    const double pad = 0.2 * s;
    const double span = 0.6 * s;
    auto px = [&](int u) { return x + pad + u * span / 8; };
    auto py = [&](int v) { return y + pad + v * span / 4; };
    // Saving and restoring keeps the ink, width, caps and joins of the symbol from carrying into
    // later drawing.
    cairo_save(cr);
    set_rgb(cr, ink);
    // At least 0.25 points wide so symbols in small cells still show.
    cairo_set_line_width(cr, std::max(0.25, 0.08 * s));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // All segments form one path, stroked once.
    for (const auto& seg : segments) {
        cairo_move_to(cr, px(seg.x1), py(seg.y1));
        cairo_line_to(cr, px(seg.x2), py(seg.y2));
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

std::string format(const char* fmt, double a, double b) {
    char buf[64];
    // Output longer than the 64-byte buffer is cut off, not overrun.
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kThinLine{0.45, 0.45, 0.45};

}  // namespace

SymbolShapes symbol_shapes() {
    SymbolShapes shapes;
    for (std::size_t code = 0; code < shapes.size(); ++code) {
        // A fresh Pen for each code so no pen state carries from one symbol into the next.
        screen::Pen pen;
        shapes[code] = screen::macro_segments(pen, profiles::stitch_symbol(int(code)));
    }
    return shapes;
}

void draw_text(cairo_t* cr, double x, double y, const std::string& text, double size, bool bold,
               Align align) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    double left = x;
    // Alignment uses the text's advance width: Centre moves left by half of it, Right by all of
    // it; y is the baseline.
    if (align == Align::Centre) left = x - ext.x_advance / 2;
    if (align == Align::Right) left = x - ext.x_advance;
    set_rgb(cr, kBlack);
    cairo_move_to(cr, left, y);
    cairo_show_text(cr, text.c_str());
}

void draw_cell(cairo_t* cr, const ChartStyle& style, double x, double y, double s, int code) {
    // An empty cell draws nothing, so the paper shows; a code without a thread colour is a grey
    // square with no symbol.
    if (code == kEmpty) return;
    if (!is_thread_code(code)) {
        fill_rect(cr, x, y, s, s, colour_of(code));
        return;
    }
    const auto& symbol = style.symbols[std::size_t(code)];
    switch (style.cells) {
        case CellStyle::Symbol:
            draw_symbol(cr, symbol, x, y, s, kBlack);
            break;
        case CellStyle::ColourSymbol:
            fill_rect(cr, x, y, s, s, colour_of(code));
            draw_symbol(cr, symbol, x, y, s, symbol_ink(code));
            break;
        case CellStyle::ColourBlock:
            fill_rect(cr, x, y, s, s, colour_of(code));
            // White would not show against the paper, so a white block gets a black square a third
            // of the cell wide in its middle.
            if (code == 15) fill_rect(cr, x + s / 3, y + s / 3, s / 3, s / 3, kBlack);
            break;
    }
}

void draw_tile(cairo_t* cr, const ChartStyle& style, const Grid& grid, const ChartExtents& ext,
               const ChartTile& tile, const ChartLayout& layout) {
    const double s = layout.cell;
    const double x0 = layout.left;
    const double y0 = layout.top;
    const double x1 = x0 + tile.cols * s;
    const double y1 = y0 + tile.rows * s;

    for (int r = 0; r < tile.rows; ++r)
        for (int c = 0; c < tile.cols; ++c)
            draw_cell(cr, style, x0 + c * s, y0 + r * s, s,
                      grid.at(ext.left + tile.col + c, ext.top + tile.row + r));

    // Cells under 4 points get no thin lines, and their bold rulings are thinner, 0.6 against 1.1.
    const bool fine = s >= 4;
    if (fine) {
        set_rgb(cr, kThinLine);
        cairo_set_line_width(cr, 0.3);
        for (int c = 1; c < tile.cols; ++c) {
            cairo_move_to(cr, x0 + c * s, y0);
            cairo_line_to(cr, x0 + c * s, y1);
        }
        for (int r = 1; r < tile.rows; ++r) {
            cairo_move_to(cr, x0, y0 + r * s);
            cairo_line_to(cr, x1, y0 + r * s);
        }
        cairo_stroke(cr);
    }

    // Bold rulings and numbers every 10 cells, counted from the design's top-left corner.
    const double bold = fine ? 1.1 : 0.6;
    set_rgb(cr, kBlack);
    cairo_set_line_width(cr, bold);
    // Starts at the first multiple of 10 at or after the tile's first column: tile.col 55 gives
    // 60, drawn 5 cells in; a multiple at the tile's right edge is ruled too.
    for (int i = (tile.col + 9) / 10 * 10; i <= tile.col + tile.cols; i += 10) {
        const double x = x0 + (i - tile.col) * s;
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x, y1);
    }
    for (int i = (tile.row + 9) / 10 * 10; i <= tile.row + tile.rows; i += 10) {
        const double y = y0 + (i - tile.row) * s;
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    cairo_stroke(cr);
    stroke_rect(cr, x0, y0, x1 - x0, y1 - y0, bold, kBlack);

    for (int i = (tile.col + 9) / 10 * 10; i <= tile.col + tile.cols; i += 10)
        if (i > 0)
            draw_text(cr, x0 + (i - tile.col) * s, y0 - 8, std::to_string(i), 7, false,
                      Align::Centre);
    for (int i = (tile.row + 9) / 10 * 10; i <= tile.row + tile.rows; i += 10)
        if (i > 0)
            draw_text(cr, x0 - 8, y0 + (i - tile.row) * s + 2.5, std::to_string(i), 7, false,
                      Align::Right);

    // Centre marks: triangles on the edges pointing at the design's middle column and row.
    const double mark = 3.5;
    // Centre in cells from the design's left edge: width 41 gives 20.5, the middle of column 21; a
    // tile with that point inside or on its edge gets the marks.
    const double cx = ext.width() / 2.0;
    const double cy = ext.height() / 2.0;
    set_rgb(cr, kBlack);
    if (cx >= tile.col && cx <= tile.col + tile.cols) {
        const double x = x0 + (cx - tile.col) * s;
        cairo_move_to(cr, x - mark, y0 - 6);
        cairo_line_to(cr, x + mark, y0 - 6);
        cairo_line_to(cr, x, y0);
        cairo_close_path(cr);
        cairo_move_to(cr, x - mark, y1 + 6);
        cairo_line_to(cr, x + mark, y1 + 6);
        cairo_line_to(cr, x, y1);
        cairo_close_path(cr);
    }
    if (cy >= tile.row && cy <= tile.row + tile.rows) {
        const double y = y0 + (cy - tile.row) * s;
        cairo_move_to(cr, x0 - 6, y - mark);
        cairo_line_to(cr, x0 - 6, y + mark);
        cairo_line_to(cr, x0, y);
        cairo_close_path(cr);
        cairo_move_to(cr, x1 + 6, y - mark);
        cairo_line_to(cr, x1 + 6, y + mark);
        cairo_line_to(cr, x1, y);
        cairo_close_path(cr);
    }
    // One fill paints every triangle built above.
    cairo_fill(cr);
}

double draw_legend(cairo_t* cr, const ChartStyle& style, double x, double y,
                   const StitchTally& tally, const ChartExtents& ext) {
    constexpr double kRow = 16;
    constexpr double kBox = 12;
    // Fixed columns from x: sample cell, colour swatch 40 points in, name at 80, counts
    // right-aligned at 260.
    const double swatch_x = x + 40;
    const double name_x = x + 80;
    const double count_x = x + 260;

    draw_text(cr, x, y, "Legend", 12, true);
    y += 16;
    draw_text(cr, x, y, "Symbol", 8, true);
    draw_text(cr, swatch_x, y, "Colour", 8, true);
    draw_text(cr, name_x, y, "Name", 8, true);
    draw_text(cr, count_x, y, "Stitches", 8, true, Align::Right);
    y += 6;

    // Each call draws one row and moves the captured y down 16 points.
    auto row = [&](int code, const ThreadColour& colour, int count) {
        draw_cell(cr, style, x + 6, y, kBox, code);
        stroke_rect(cr, x + 6, y, kBox, kBox, 0.5, kBlack);
        fill_rect(cr, swatch_x, y, 2 * kBox, kBox, rgb_of(colour));
        stroke_rect(cr, swatch_x, y, 2 * kBox, kBox, 0.5, kBlack);
        draw_text(cr, name_x, y + 9.5, colour.name, 10);
        draw_text(cr, count_x, y + 9.5, std::to_string(count), 10, false, Align::Right);
        y += kRow;
    };
    // Only colours with at least one stitch get a row; cells without a thread colour share the one
    // unknown row.
    for (std::size_t code = 0; code < tally.thread.size(); ++code)
        if (tally.thread[code] > 0) row(int(code), kThreadColours[code], tally.thread[code]);
    if (tally.unknown > 0) row(255, kUnknownColour, tally.unknown);

    y += 14;
    draw_text(cr, x, y, "Total stitches: " + std::to_string(tally.total), 10, true);
    y += 15;
    // An empty design gets a notice instead of the size lines.
    if (ext.empty()) {
        draw_text(cr, x, y, "Nothing is stitched in this pattern.", 10);
        return y + 15;
    }
    const FinishedSize size = finished_size(ext.width(), ext.height());
    draw_text(cr, x, y,
              "Design size: " + std::to_string(ext.width()) + " x " + std::to_string(ext.height()) +
                  " stitches",
              10);
    y += 15;
    draw_text(cr, x, y,
              "Finished size on " + std::to_string(kClothCount) +
                  "-count cloth: " + format("%.2f x %.2f in", size.width_in, size.height_in) +
                  " (" + format("%.1f x %.1f cm", size.width_cm, size.height_cm) + ")",
              10);
    // Returns the y below the last line, where the caller continues.
    return y + 15;
}

void draw_page_map(cairo_t* cr, double x, double y, double w, double h, const ChartExtents& ext,
                   const std::vector<ChartTile>& tiles, int first_page) {
    if (ext.empty() || tiles.empty()) return;
    // The map fits both width and height and never exceeds 8 points a cell: 100 by 50 cells in 540
    // by 300 points gives min(5.4, 6, 8) = 5.4.
    const double scale = std::min({w / ext.width(), h / ext.height(), 8.0});
    fill_rect(cr, x, y, ext.width() * scale, ext.height() * scale, {0.93, 0.93, 0.93});
    stroke_rect(cr, x, y, ext.width() * scale, ext.height() * scale, 0.8, kBlack);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const ChartTile& t = tiles[i];
        const double tx = x + t.col * scale, ty = y + t.row * scale;
        const double tw = t.cols * scale, th = t.rows * scale;
        stroke_rect(cr, tx, ty, tw, th, 0.6, {0.25, 0.25, 0.25});
        // Page numbers are a third of the tile's shorter side, kept between 5 and 12 points.
        const double size = std::clamp(std::min(tw, th) / 3, 5.0, 12.0);
        draw_text(cr, tx + tw / 2, ty + th / 2 + size / 3, std::to_string(first_page + int(i)),
                  size, false, Align::Centre);
    }
}

}  // namespace design::print
