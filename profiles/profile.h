// A display profile: what makes a build EGA, CGA or Hercules. Operations read their
// geometry, texts and limits here, and the named facts below where a behaviour differs;
// values that differ only inside one operation live in that operation's PerBuild table.
#pragma once

#include <string_view>

#include "screen/mode.h"

namespace profiles {

enum class Kind { Ega, Cga, Hercules };

// One value for each build, chosen by the profile (Profile::pick).
template <class T>
struct PerBuild {
    T ega;
    T cga;
    T hercules;
};

// How the build holds the cloth picture.
enum class ClothPicture {
    KeptOnPage,       // its own page, brought up to date as each stitch is laid (EGA)
    RebuiltOnPage,    // its own page, rebuilt from the grid each time it is shown (Hercules)
    DrawnOverScreen,  // no page of its own: drawn over the saved design screen (CGA)
};

struct Profile {
    Kind kind;  // read only by pick()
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

    // The message line: its text row, the column where a prompt's question starts, and
    // whether showing a message saves the whole screen for clearing to put back (the build
    // without a second page). Where it does, messages come one at a time, each cleared
    // before the next, and whatever was drawn meanwhile is drawn again after clearing.
    int message_row;
    int prompt_column;
    bool message_saves_screen;

    // Text colours are set (the two-colour builds set none).
    bool sets_colours;
    // A stitch's colour is shown as a symbol on a lit cell (the two-colour builds).
    bool uses_symbols;

    // The cloth picture: how it is held, the mode it is drawn in while shown (the design
    // mode with page 1, or the four-colour mode), the pixel of cell (c, r):
    // (cloth_x_scale * c + cloth_x0, cloth_y_scale * r + cloth_y0), and the drawing-macro
    // mark of one cell there ("": a 3 x 2 block in the cell's colour).
    ClothPicture cloth_picture;
    screen::ModeId cloth_mode;
    int cloth_x_scale, cloth_x0;
    int cloth_y_scale, cloth_y0;
    std::string_view cloth_mark;

    // Start-up: the two-colour builds reset the mouse and show the title before they check
    // the command shell (and so go back to text mode to report it); the EGA title leaves
    // the design mode selected; only the EGA build has the arrow colour table.
    bool title_before_shell_check;
    bool title_leaves_design_mode;
    bool arrow_colour_table;
    // Stitches read from a pattern file are drawn as they are laid (else only stored, the
    // view drawn once the file is read).
    bool draws_stitches_while_loading;
    // The colour selection draws over the design screen without cleaning up, so the block
    // under it is saved and put back.
    bool colour_selection_saves_screen;

    bool has_cloth_page() const { return cloth_picture != ClothPicture::DrawnOverScreen; }
    bool keeps_cloth_page() const { return cloth_picture == ClothPicture::KeptOnPage; }
    int cloth_x(int c) const { return cloth_x_scale * c + cloth_x0; }
    int cloth_y(int r) const { return cloth_y_scale * r + cloth_y0; }

    template <class T>
    const T& pick(const PerBuild<T>& values) const {
        switch (kind) {
            case Kind::Cga:
                return values.cga;
            case Kind::Hercules:
                return values.hercules;
            case Kind::Ega:
                break;
        }
        return values.ega;
    }
};

const Profile& ega_profile();
const Profile& cga_profile();
const Profile& hercules_profile();

}  // namespace profiles
