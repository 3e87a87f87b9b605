// A display profile: what makes a build EGA, CGA or Hercules. Operations read their
// geometry, texts and limits here; `kind` picks the few behaviours that differ.
#pragma once

#include <string_view>

#include "screen/mode.h"

namespace profiles {

enum class Kind { Ega, Cga, Hercules };

struct Profile {
    Kind kind;
    std::string_view program_name;
    screen::ModeId design_mode;
    std::string_view adapter_line;  // first line of the adapter message

    // The design area.
    int view_columns;       // cells shown across
    int view_rows;          // cells shown down
    int max_origin_column;  // largest view origin
    int max_origin_row;
    int pitch_x;  // cell pitch in pixels
    int pitch_y;
    int cell_w;  // cell box size minus one (x2 = x1 + cell_w)
    int cell_h;

    // The status line.
    int status_row;
    int status_column;

    // The mode the cloth picture is drawn in while it is shown (the design mode with page 1
    // on EGA and Hercules; the four-colour mode on CGA, which has one page).
    screen::ModeId cloth_mode;
    // Pixel of the cloth picture for cell (c, r): (cloth_x_scale * c + cloth_x0,
    // cloth_y_scale * r + cloth_y0).
    int cloth_x_scale, cloth_x0;
    int cloth_y_scale, cloth_y0;

    bool has_cloth_page() const { return kind != Kind::Cga; }
    // Two-colour builds show a stitch's colour as a symbol on a lit cell.
    bool uses_symbols() const { return kind != Kind::Ega; }
    // The EGA build keeps the cloth page up to date as stitches are laid.
    bool keeps_cloth_page() const { return kind == Kind::Ega; }
    // The two-colour builds set no text colours.
    bool sets_colours() const { return kind == Kind::Ega; }
    int cloth_x(int c) const { return cloth_x_scale * c + cloth_x0; }
    int cloth_y(int r) const { return cloth_y_scale * r + cloth_y0; }
};

const Profile& ega_profile();
const Profile& cga_profile();
const Profile& hercules_profile();

}  // namespace profiles
