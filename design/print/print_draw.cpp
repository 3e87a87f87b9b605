/*
 * Turns a grid, its tiles, its stitch tally and a page layout into canvas paths: draw_tile paints
 * one page's cells, draw_legend the table of colours used and the design's sizes, and
 * draw_page_map a small plan of how the pages cover the design. Shapes of one colour are gathered
 * into a single path and filled or stroked once, so the canvas gets a few large paths rather than
 * one per cell. Codes without a thread colour are shaded grey and get no symbol. Symbols come from
 * add_symbol_fills and add_symbol_strokes, filled first and stroked after.
 */
#include "design/print/print_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "design/print/print_colours.h"
#include "design/print/print_symbols.h"

namespace design::print {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kThinLine{0.45, 0.45, 0.45};
// kShade is the page map's background; kOverlap marks the strips that neighbouring pages share.
constexpr Rgb kShade{0.93, 0.93, 0.93};
constexpr Rgb kOverlap{0.78, 0.78, 0.78};

Rgb rgb_of(const ThreadColour& t) {
    // Scales 0..255 channels to the 0..1 range Rgb uses here, e.g. 0xDD (221) becomes about 0.867.
    return {t.r / 255.0, t.g / 255.0, t.b / 255.0};
}

Rgb colour_of(int code) {
    return is_thread_code(code) ? rgb_of(kThreadColours[std::size_t(code)])
                                : rgb_of(kUnknownColour);
}

// Black symbols on light threads, white ones on dark threads.
Rgb symbol_ink(CellStyle style, int code) {
    // The Symbol style always inks black, since its cells are never tinted.
    if (style == CellStyle::Symbol) return kBlack;
    // In the ColourSymbol style the code must be a thread code because it indexes kThreadColours
    // directly; every caller checks is_thread_code first.
    const ThreadColour& t = kThreadColours[std::size_t(code)];
    // Luma with BT.601 weights: (0, 0, 128) gives 14.6, under 128, so white ink; (255, 255, 0)
    // gives 226, so black ink.
    const double luma = 0.299 * t.r + 0.587 * t.g + 0.114 * t.b;
    return luma < 128 ? kWhite : kBlack;
}

void text(Canvas& c, double x, double y, const std::string& s, double size, bool bold = false,
          Align align = Align::Left) {
    c.text(x, y, s, size, bold, align, kBlack);
}

void outline(Canvas& c, double x, double y, double w, double h, double width, Rgb colour) {
    c.rect(x, y, w, h);
    c.stroke(colour, width);
}

std::string format(const char* fmt, double a, double b) {
    // The second argument is passed as 0 where the format has only one conversion, and snprintf
    // ignores it.
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

// The cloth's column or row number a tile's cell i stands at.
int cloth_index(int first_of_design, int first_of_tile, int i) {
    // E.g. a design starting at cloth column 3, a tile 40 columns into it, and cell 7 give column
    // 50.
    return first_of_design + first_of_tile + i;
}

// One legend cell: its symbol on its tint (colour chart) or on white.
void legend_cell(Canvas& c, CellStyle style, double x, double y, double s, int code) {
    // A code without a thread colour is drawn as a grey square only, with no symbol, in both
    // styles.
    if (!is_thread_code(code)) {
        c.rect(x, y, s, s);
        c.fill(colour_of(code));
        return;
    }
    // Only the colour style tints the cell; in the symbol style the symbol goes straight onto the
    // page.
    if (style == CellStyle::ColourSymbol) {
        c.rect(x, y, s, s);
        c.fill(colour_of(code));
    }
    const Rgb ink = symbol_ink(style, code);
    add_symbol_fills(c, code, x, y, s);
    c.fill(ink);
    add_symbol_strokes(c, code, x, y, s);
    c.stroke(ink, symbol_line(s));
}

}  // namespace

void draw_tile(Canvas& canvas, CellStyle style, const Grid& grid, const ChartExtents& ext,
               const ChartTile& tile, const ChartLayout& layout) {
    // Cell size and the tile's top-left corner come from the layout; x1 and y1 are the far edges
    // of its tile.cols by tile.rows cells.
    const double s = layout.cell;
    const double x0 = layout.left;
    const double y0 = layout.top;
    const double x1 = x0 + tile.cols * s;
    const double y1 = y0 + tile.rows * s;
    auto code_at = [&](int c, int r) {
        // Tile cell (c, r) maps to the grid through the design's extents and the tile's offset
        // within them.
        return int(grid.at(ext.left + tile.col + c, ext.top + tile.row + r));
    };

    // Tints: one path a colour (codes without a colour are always shaded).
    std::array<bool, 17> present{};
    // present has one slot per thread code and slot 16 shared by every code without a colour, so
    // only tints that are used get a scan below.
    for (int r = 0; r < tile.rows; ++r)
        for (int c = 0; c < tile.cols; ++c) {
            const int k = code_at(c, r);
            if (k == kEmpty) continue;
            present[is_thread_code(k) ? std::size_t(k) : 16] = true;
        }
    for (int tint = 0; tint < 17; ++tint) {
        if (!present[std::size_t(tint)]) continue;
        // The Symbol style tints only the unknown codes.
        if (tint < 16 && style == CellStyle::Symbol) continue;
        for (int r = 0; r < tile.rows; ++r)
            for (int c = 0; c < tile.cols; ++c) {
                const int k = code_at(c, r);
                if (k == kEmpty) continue;
                // Each matching cell adds a square to the path; the single fill after the scan
                // paints them all, so a tint costs one fill however many cells use it.
                if ((is_thread_code(k) ? k : 16) == tint) canvas.rect(x0 + c * s, y0 + r * s, s, s);
            }
        canvas.fill(tint < 16 ? colour_of(tint) : rgb_of(kUnknownColour));
    }

    // Symbols: one filled path and one stroked path an ink. (Each symbol drawn once as a form
    // and placed in every cell costs more with cairo's PDF writer, whose analysis of a page
    // grows with the forms placed on it; a symbol font is drawn shifted to whole pixels by
    // some readers.)
    for (const Rgb ink : {kBlack, kWhite}) {
        // any is set in the fills pass; when no cell takes this ink, the strokes pass is skipped,
        // since it would visit the same cells.
        bool any = false;
        for (bool fills : {true, false}) {
            for (int r = 0; r < tile.rows; ++r)
                for (int c = 0; c < tile.cols; ++c) {
                    const int k = code_at(c, r);
                    // Unknown codes get no symbol, and each thread cell falls into exactly one of
                    // the two ink passes.
                    if (!is_thread_code(k) || !(symbol_ink(style, k) == ink)) continue;
                    any = true;
                    if (fills)
                        add_symbol_fills(canvas, k, x0 + c * s, y0 + r * s, s);
                    else
                        add_symbol_strokes(canvas, k, x0 + c * s, y0 + r * s, s);
                }
            if (!any) break;
            if (fills)
                canvas.fill(ink);
            else
                canvas.stroke(ink, symbol_line(s));
        }
    }

    // Thin lines between cells.
    for (int c = 1; c < tile.cols; ++c) {
        // Only inner lines are drawn here; the tile's outer edge is drawn bold below.
        canvas.move_to(x0 + c * s, y0);
        canvas.line_to(x0 + c * s, y1);
    }
    for (int r = 1; r < tile.rows; ++r) {
        canvas.move_to(x0, y0 + r * s);
        canvas.line_to(x1, y0 + r * s);
    }
    canvas.stroke(kThinLine, 0.3);

    // Bold lines after every tenth column and row of the cloth, with their numbers.
    const double bold = 1.1;
    for (int i = 1; i < tile.cols; ++i)
        if (cloth_index(ext.left, tile.col, i - 1) % 10 == 0) {
            canvas.move_to(x0 + i * s, y0);
            canvas.line_to(x0 + i * s, y1);
        }
    for (int i = 1; i < tile.rows; ++i)
        if (cloth_index(ext.top, tile.row, i - 1) % 10 == 0) {
            canvas.move_to(x0, y0 + i * s);
            canvas.line_to(x1, y0 + i * s);
        }
    canvas.stroke(kBlack, bold);
    // The outline is bold on all four edges, whichever cloth columns the tile covers.
    outline(canvas, x0, y0, x1 - x0, y1 - y0, bold, kBlack);
    for (int i = 0; i < tile.cols; ++i) {
        const int column = cloth_index(ext.left, tile.col, i);
        // A number is centred over its tenth cell itself, 8 points above the tile; row numbers are
        // right-aligned 8 points to the left and lowered 2.5 to sit level with the cell.
        if (column % 10 == 0)
            text(canvas, x0 + (i + 0.5) * s, y0 - 8, std::to_string(column), 7, false,
                 Align::Centre);
    }
    for (int i = 0; i < tile.rows; ++i) {
        const int row = cloth_index(ext.top, tile.row, i);
        if (row % 10 == 0)
            text(canvas, x0 - 8, y0 + (i + 0.5) * s + 2.5, std::to_string(row), 7, false,
                 Align::Right);
    }

    // Centre marks: triangles on the edges pointing at the design's middle column and row.
    const double mark = 3.5;
    // cx and cy count cells from the design's left and top: a width of 51 gives 25.5, the middle
    // of column 25 counting from 0; a width of 50 gives 25, the line between the two middle
    // columns.
    const double cx = ext.width() / 2.0;
    const double cy = ext.height() / 2.0;
    // The bounds are inclusive, so a centre on a tile's edge, or in a strip two tiles share, is
    // marked on both tiles.
    if (cx >= tile.col && cx <= tile.col + tile.cols) {
        const double x = x0 + (cx - tile.col) * s;
        // Each mark is a triangle with its base 6 points outside the tile and its tip on the edge,
        // one at each end of the centre line; all of them join one path that is filled black at
        // the end.
        canvas.move_to(x - mark, y0 - 6);
        canvas.line_to(x + mark, y0 - 6);
        canvas.line_to(x, y0);
        canvas.close_path();
        canvas.move_to(x - mark, y1 + 6);
        canvas.line_to(x + mark, y1 + 6);
        canvas.line_to(x, y1);
        canvas.close_path();
    }
    if (cy >= tile.row && cy <= tile.row + tile.rows) {
        const double y = y0 + (cy - tile.row) * s;
        canvas.move_to(x0 - 6, y - mark);
        canvas.line_to(x0 - 6, y + mark);
        canvas.line_to(x0, y);
        canvas.close_path();
        canvas.move_to(x1 + 6, y - mark);
        canvas.line_to(x1 + 6, y + mark);
        canvas.line_to(x1, y);
        canvas.close_path();
    }
    canvas.fill(kBlack);
}

double thread_metres(int stitches) {
    // A full cross on 14-count cloth: two diagonals of sqrt(2)/14 inch on the front and two
    // straight passes of 1/14 inch behind, 0.345 inch (0.88 cm), and a fifth more for
    // starting and ending threads: 1.05 cm of two strands a stitch.
    return stitches * 0.0105;
}

int skeins(int stitches) {
    // A skein is 8 m of six strands: three lengths of 8 m of two strands.
    return int(std::ceil(thread_metres(stitches) / 24.0));
}

double draw_legend(Canvas& c, CellStyle style, double x, double y, const StitchTally& tally,
                   const ChartExtents& ext, const pattern::ThreadList& threads) {
    constexpr double kRow = 16;
    constexpr double kBox = 12;
    bool named = false;
    // The Thread column appears when any thread has a number; Stitches then moves from 230 to 340
    // points to make room.
    for (const auto& t : threads.threads) named = named || !t.number.empty();
    const double swatch_x = x + 40;
    const double name_x = x + 80;
    const double thread_x = x + 170;
    const double count_x = named ? x + 340 : x + 230;
    const double needed_x = count_x + 20;

    text(c, x, y, "Legend", 12, true);
    y += 16;
    text(c, x, y, "Symbol", 8, true);
    text(c, swatch_x, y, "Colour", 8, true);
    text(c, name_x, y, "Name", 8, true);
    if (named) text(c, thread_x, y, "Thread", 8, true);
    text(c, count_x, y, "Stitches", 8, true, Align::Right);
    text(c, needed_x, y, "Thread needed", 8, true);
    y += 6;

    // Each row draws at the current y and moves it down by kRow, so rows stack in the order they
    // are called.
    auto row = [&](int code, const ThreadColour& colour, int count) {
        legend_cell(c, style, x + 6, y, kBox, code);
        outline(c, x + 6, y, kBox, kBox, 0.5, kBlack);
        c.rect(swatch_x, y, 2 * kBox, kBox);
        c.fill(rgb_of(colour));
        outline(c, swatch_x, y, 2 * kBox, kBox, 0.5, kBlack);
        text(c, name_x, y + 9.5, colour.name, 10);
        if (named && is_thread_code(code)) {
            // threads.threads is indexed by the thread code, and a thread without a number leaves
            // the cell blank.
            const auto& t = threads.threads[std::size_t(code)];
            if (!t.number.empty()) text(c, thread_x, y + 9.5, t.number + " " + t.name, 10);
        }
        text(c, count_x, y + 9.5, std::to_string(count), 10, false, Align::Right);
        const int n = skeins(count);
        // E.g. 1200 stitches give "12.6 m (1 skein)".
        text(c, needed_x, y + 9.5,
             format("%.1f m", thread_metres(count), 0) + " (" + std::to_string(n) +
                 (n == 1 ? " skein)" : " skeins)"),
             10);
        y += kRow;
    };
    // Rows come in code order, only for colours with stitches; all unknown codes share one last
    // row, passed code 255.
    for (std::size_t code = 0; code < tally.thread.size(); ++code)
        if (tally.thread[code] > 0) row(int(code), kThreadColours[code], tally.thread[code]);
    if (tally.unknown > 0) row(255, kUnknownColour, tally.unknown);

    y += 14;
    text(c, x, y, "Total stitches: " + std::to_string(tally.total), 10, true);
    y += 15;
    // With nothing stitched, the sizes are left out and only the note follows the total.
    if (ext.empty()) {
        text(c, x, y, "Nothing is stitched in this pattern.", 10);
        return y + 15;
    }
    const FinishedSize size = finished_size(ext.width(), ext.height());
    text(c, x, y,
         "Design size: " + std::to_string(ext.width()) + " x " + std::to_string(ext.height()) +
             " stitches",
         10);
    y += 15;
    text(c, x, y,
         "Finished size on " + std::to_string(kClothCount) +
             "-count cloth: " + format("%.2f x %.2f in", size.width_in, size.height_in) + " (" +
             format("%.1f x %.1f cm", size.width_cm, size.height_cm) + ")",
         10);
    y += 15;
    text(c, x, y, "Thread needed: two strands on 14-count cloth, 1.05 cm a stitch", 8);
    return y + 15;
}

double draw_page_map(Canvas& c, double x, double y, double w, double h, const ChartExtents& ext,
                     const std::vector<ChartTile>& tiles, int first_page) {
    if (ext.empty() || tiles.empty()) return y;
    // The scale is in points per stitch: the smaller of the width fit and the height fit (keeping
    // 20 points of the box free), capped at 8. A 200 x 100 design in a 400 x 300 box gives min(2,
    // 2.8, 8) = 2, a 400 x 200 map.
    const double scale = std::min({w / ext.width(), (h - 20) / ext.height(), 8.0});
    const double mw = ext.width() * scale, mh = ext.height() * scale;
    c.rect(x, y, mw, mh);
    c.fill(kShade);
    // The strips two neighbouring pages share.
    bool strips = false;
    // Every pair of tiles is checked, so diagonal neighbours' shared corners are shaded too; tiles
    // that only touch have an empty intersection and add nothing.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            const ChartTile& a = tiles[i];
            const ChartTile& b = tiles[j];
            const int l = std::max(a.col, b.col), r = std::min(a.col + a.cols, b.col + b.cols);
            const int t = std::max(a.row, b.row), bt = std::min(a.row + a.rows, b.row + b.rows);
            if (l >= r || t >= bt) continue;
            c.rect(x + l * scale, y + t * scale, (r - l) * scale, (bt - t) * scale);
            strips = true;
        }
    // All strips form one path, filled once.
    if (strips) c.fill(kOverlap);
    outline(c, x, y, mw, mh, 0.8, kBlack);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const ChartTile& t = tiles[i];
        const double tx = x + t.col * scale, ty = y + t.row * scale;
        const double tw = t.cols * scale, th = t.rows * scale;
        outline(c, tx, ty, tw, th, 0.6, {0.25, 0.25, 0.25});
        // The page number is a third of the tile's smaller side in size, kept between 5 and 12
        // points; its baseline is lowered by a third of that size so the digits sit near the
        // tile's middle.
        const double size = std::clamp(std::min(tw, th) / 3, 5.0, 12.0);
        text(c, tx + tw / 2, ty + th / 2 + size / 3, std::to_string(first_page + int(i)), size,
             false, Align::Centre);
        // Name the strip this tile shares with the tile below it, when there is room.
        const bool below = std::any_of(tiles.begin(), tiles.end(), [&](const ChartTile& o) {
            return o.col == t.col && o.row > t.row;
        });
        // The label goes in the bottom strip of any tile with another tile lower in its column,
        // and only when that strip is at least 5 points tall.
        if (below && kTileOverlap * scale >= 5)
            text(c, tx + tw / 2, ty + th - kTileOverlap * scale / 2 + 2, "overlap",
                 std::min(7.0, kTileOverlap * scale), false, Align::Centre);
    }
    y += mh + 14;
    // The key line is drawn only when some strip was shaded.
    if (strips) {
        c.rect(x, y - 8, 16, 8);
        c.fill(kOverlap);
        text(c, x + 22, y,
             "Overlap: " + std::to_string(kTileOverlap) +
                 " columns or rows printed on both neighbouring pages",
             9);
        y += 14;
    }
    return y;
}

}  // namespace design::print
