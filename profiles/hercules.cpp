#include "profiles/profile.h"

namespace profiles {

const Profile& hercules_profile() {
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
        .cloth_mode = screen::ModeId::Hercules,
        .cloth_x_scale = 3,
        .cloth_x0 = 56,
        .cloth_y_scale = 2,
        .cloth_y0 = 30,
    };
    return profile;
}

}  // namespace profiles
