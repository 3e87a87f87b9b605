// The display modes the machine offers: four graphics modes and the 80 x 25 text mode.
#pragma once

namespace screen {

enum class ModeId { Text, Ega, Cga, CgaFour, Hercules };

struct ModeInfo {
    ModeId id;
    int width;       // pixels across (text mode: the size it is shown at)
    int height;      // pixels down
    int max_colour;  // highest colour index; higher colours are drawn as this one
    int pages;       // display pages 0..pages-1
    int columns;     // text columns
    int rows;        // text rows
    int cell_w;      // character cell width in pixels
    int cell_h;      // character cell height in pixels
    int mouse_x_scale;  // the mouse driver reports x multiplied by this (2 in the 320-wide mode)
};

const ModeInfo& mode_info(ModeId id);

}  // namespace screen
