/*
 * Builds the EGA display profile once, on the first call, and hands every caller a reference to
 * that one constant object.
 */
#include "profiles/profile.h"

namespace profiles {

const Profile& ega_profile() {
    // The view reaches column 200 (origin 151 plus 50 columns less one) and row 140 (origin 95
    // plus 46 rows less one). The cloth cell (1, 1) lands on pixel (3 + 16, 2 + 30) = (19, 32).
    static const Profile profile{
        .kind = Kind::Ega,
        .program_name = "NPCOLOR",
        .design_mode = screen::ModeId::Ega,
        .adapter_line = "This installation of Needlepad requires an EGA Graphics Display.",
        .view_columns = 50,
        .view_rows = 46,
        .max_origin_column = 151,
        .max_origin_row = 95,
        .pitch_x = 8,
        .pitch_y = 6,
        .cell_w = 6,
        .cell_h = 4,
        .status_row = 23,
        .status_column = 61,
        .message_row = 24,
        .prompt_column = 5,
        .message_saves_screen = false,
        .sets_colours = true,
        .uses_symbols = false,
        .cloth_picture = ClothPicture::KeptOnPage,
        .cloth_mode = screen::ModeId::Ega,
        .cloth_x_scale = 3,
        .cloth_x0 = 16,
        .cloth_y_scale = 2,
        .cloth_y0 = 30,
        .cloth_mark = "",
        .title_before_shell_check = false,
        .title_leaves_design_mode = true,
        .arrow_colour_table = true,
        .draws_stitches_while_loading = true,
        .colour_selection_saves_screen = false,
    };
    return profile;
}

}  // namespace profiles
