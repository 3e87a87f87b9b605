/*
 * Supplies the fixed settings of the CGA build as one Profile. It is built with designated
 * initializers on the first call and handed back by reference after that; members not named keep
 * Profile's defaults.
 */
#include "profiles/profile.h"

namespace profiles {

const Profile& cga_profile() {
    // max_origin_column plus view_columns less one is 200, and max_origin_row plus view_rows less
    // one is 140, the column and row counts of the full-grid layout.
    static const Profile profile{
        .kind = Kind::Cga,
        .program_name = "NPLORES",
        .design_mode = screen::ModeId::Cga,
        .adapter_line = "Needlepad requires a CGA Graphics Display.",
        .view_columns = 39,
        .view_rows = 25,
        .max_origin_column = 162,
        .max_origin_row = 116,
        .pitch_x = 10,
        .pitch_y = 6,
        .cell_w = 8,
        .cell_h = 4,
        .status_row = 23,
        .status_column = 61,
        .message_row = 23,
        .prompt_column = 6,
        .message_saves_screen = true,
        .sets_colours = false,
        .uses_symbols = true,
        .cloth_picture = ClothPicture::DrawnOverScreen,
        .cloth_mode = screen::ModeId::CgaFour,
        .cloth_x_scale = 1,
        .cloth_x0 = 60,
        .cloth_y_scale = 1,
        .cloth_y0 = 10,
        .cloth_mark = " C0 R0",
        .title_before_shell_check = true,
        .title_leaves_design_mode = false,
        .arrow_colour_table = false,
        .draws_stitches_while_loading = false,
        .colour_selection_saves_screen = true,
    };
    return profile;
}

}  // namespace profiles
