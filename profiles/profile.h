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
};

const Profile& ega_profile();

}  // namespace profiles
