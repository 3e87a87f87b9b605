// OXS, the open XML pattern format of other cross-stitch designers: a `chart` with its
// `properties` (chartwidth, chartheight), a `palette` of `palette_item`s (item 0 the cloth)
// and `fullstitches` of `stitch` x, y, palindex. Read with expat; a DOCTYPE or an entity
// declaration is refused.
#pragma once

#include <string>
#include <string_view>

#include "pattern/grid.h"
#include "pattern/threads.h"

namespace pattern {

struct OxsResult {
    Grid grid;
    int width = 0, height = 0;  // the chart's size
    int colours = 0;            // thread colours used
    int merged = 0;             // palette colours in use that share a thread colour with another
    int stitches = 0;
    int left_out = 0;  // part stitches, backstitches, knots, beads and other ornaments
};

// Reads an OXS document into a grid, the chart centred on it. False with `error` when the
// document is not well-formed XML, declares a DOCTYPE or entity, has no chart size, is larger
// than the grid, or has a stitch outside the chart or without its palette item.
bool read_oxs(std::string_view text, OxsResult& out, std::string& error);

// An OXS document of the grid's stitched extents: the thread colours used as the palette with
// their RGB values, named from `threads` where it names them.
std::string oxs_text(const Grid& grid, const std::string& title, const ThreadList& threads);

}  // namespace pattern
