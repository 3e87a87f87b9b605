// Turning a picture or another program's design into a pattern grid: scaling by area
// averaging, matching to the sixteen thread colours in CIELAB, the background left as cloth,
// the design centred on the grid.
#pragma once

#include <cstdint>
#include <string>

#include "pattern/grid.h"
#include "pattern/picture.h"

namespace pattern {

enum class Background { Auto, None, Colour };

struct ImportOptions {
    int width = 0, height = 0;  // 0: not given
    int colours = 16;           // keep only the K most used colours
    bool dither = false;        // Floyd-Steinberg error diffusion
    Background background = Background::Auto;
    std::uint8_t bg_r = 0, bg_g = 0, bg_b = 0;  // for Background::Colour
};

struct ImportSummary {
    int width = 0, height = 0;  // cells the picture became
    int colours = 0;            // thread colours used
    int stitches = 0;
};

// The cells a w x h picture becomes: itself when it fits the grid and no size is given,
// otherwise scaled (aspect kept) to fit the given size or the grid.
void target_size(int w, int h, const ImportOptions& options, int& cols, int& rows);

// The picture as a grid, centred. `progress` gets 0..1.
Grid picture_to_grid(const Picture& picture, const ImportOptions& options, ImportSummary& summary,
                     const Progress& progress = {});

// Lays cells (codes, empty where kEmpty) of a cols x rows design centred on an empty grid.
Grid centred_grid(const std::uint8_t* codes, int cols, int rows);

}  // namespace pattern
