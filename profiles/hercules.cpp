/*
 * Builds the Hercules display profile once, on the first call, and returns the same constant
 * object to every caller.
 */
#include "profiles/profile.h"

namespace profiles {

const Profile& hercules_profile() {
    // The 45 by 46 cell view reaches column 200 (156 + 45 − 1) and row 140 (95 + 46 − 1). Cells
    // sit 10 pixels apart across, so a row of the view spans 450 pixels, and cloth cell 200 lies
    // at x = 3 × 200 + 56 = 656.
    static const Profile profile{
        .kind = Kind::Hercules,
        .program_name = "NPHIRES",
        .design_mode = screen::ModeId::Hercules,
        .adapter_line = "This installation of Needlepad requires a Hercules Graphics Display.",
        .view_columns = 45,
        .view_rows = 46,
        .max_origin_column = 156,
        .max_origin_row = 95,
        .pitch_x = 10,
        .pitch_y = 6,
        .cell_w = 8,
        .cell_h = 4,
        .status_row = 24,
        .status_column = 62,
        .message_row = 24,
        .prompt_column = 5,
        .message_saves_screen = false,
        .sets_colours = false,
        .uses_symbols = true,
        .cloth_picture = ClothPicture::RebuiltOnPage,
        .cloth_mode = screen::ModeId::Hercules,
        .cloth_x_scale = 3,
        .cloth_x0 = 56,
        .cloth_y_scale = 2,
        .cloth_y0 = 30,
        .cloth_mark = " C0 BU1 R1",
        .title_before_shell_check = true,
        .title_leaves_design_mode = false,
        .arrow_colour_table = false,
        .draws_stitches_while_loading = true,
        .colour_selection_saves_screen = false,
    };
    return profile;
}

}  // namespace profiles
