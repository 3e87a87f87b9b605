/*
 * Checks how fit_picture places a 640-wide source screen in a window and which whole prescale
 * factors it picks for each scale mode. It also checks that output_position and source_pixel undo
 * each other, that source_pixel clamps points outside the picture, and which names
 * scale_mode_from_name accepts. The expected rectangles are worked by hand. In a 1200x600 window
 * the 4:3 picture is 800x600 with 200-pixel bars, since (1200-800)/2 = 200. In Integer mode a
 * 1920x1080 window holds 720x348 Hercules as 1440x1044, that is 2 by 3, centred at y (1080-1044)/2
 * = 18.
 */
#include "screen/host/window_fit.h"

#include <gtest/gtest.h>

namespace screen {
namespace {

// One expected fit: window size, source size, mode, then the wanted picture rectangle and prescale
// factors.
struct FitCase {
    const char* what;
    int out_w, out_h, src_w, src_h;
    ScaleMode mode;
    FitRect picture;
    int prescale_x, prescale_y;
};

TEST(WindowFit, PictureAndWholeFactors) {
    const FitCase cases[] = {
        {"EGA at the first size", 960, 720, 640, 350, ScaleMode::Sharp, {0, 0, 960, 720}, 1, 2},
        {"a wide window: bars at the sides",
         1200,
         600,
         640,
         350,
         ScaleMode::Sharp,
         {200, 0, 800, 600},
         1,
         1},
        {"a tall window: bars above and below",
         800,
         900,
         640,
         350,
         ScaleMode::Sharp,
         {0, 150, 800, 600},
         1,
         1},
        {"smaller than the screen", 540, 405, 640, 350, ScaleMode::Sharp, {0, 0, 540, 405}, 1, 1},
        {"Hercules, large", 1920, 1080, 720, 348, ScaleMode::Sharp, {240, 0, 1440, 1080}, 2, 3},
        {"integer: Hercules nearest to 4:3",
         1920,
         1080,
         720,
         348,
         ScaleMode::Integer,
         {240, 18, 1440, 1044},
         2,
         3},
        {"integer: never larger than the window",
         600,
         300,
         640,
         350,
         ScaleMode::Integer,
         {-20, -25, 640, 350},
         1,
         1},
        {"integer: CGA doubled both ways",
         1400,
         1000,
         640,
         200,
         ScaleMode::Integer,
         {60, 0, 1280, 1000},
         2,
         5},
    };
    // SCOPED_TRACE puts the case's name into any failure, so a wrong rectangle points at its row.
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowFit f = fit_picture(c.out_w, c.out_h, c.src_w, c.src_h, c.mode);
        EXPECT_EQ(f.picture, c.picture);
        EXPECT_EQ(f.prescale_x, c.prescale_x);
        EXPECT_EQ(f.prescale_y, c.prescale_y);
    }
}

// Each source pixel, every seventh row and every column, is sent to its window position and read
// back for four window sizes. Both functions must agree on rounding, or a pixel would map to a
// neighbour.
TEST(WindowFit, AScreenPixelsPlaceInTheWindowComesBackToIt) {
    for (const auto& [w, h] : {std::pair{960, 720}, {1000, 750}, {1200, 600}, {2000, 1500}}) {
        const WindowFit f = fit_picture(w, h, 640, 350, ScaleMode::Sharp);
        for (int y = 0; y < 350; y += 7)
            for (int x = 0; x < 640; ++x) {
                const Point o = output_position(f, 640, 350, x, y);
                const Point back = source_pixel(f, 640, 350, o.x, o.y);
                ASSERT_EQ(back.x, x) << w << "x" << h;
                ASSERT_EQ(back.y, y) << w << "x" << h;
            }
    }
}

// At 1200x600 the picture spans x 200 to 999, so x 10 lies in the left bar and 1190 in the right
// one; they come back as column 0 and 639, and y 599 as row 349.
TEST(WindowFit, PointsOutsideThePictureStayOnIt) {
    const WindowFit f = fit_picture(1200, 600, 640, 350, ScaleMode::Sharp);
    EXPECT_EQ(source_pixel(f, 640, 350, 10, 10).x, 0);
    EXPECT_EQ(source_pixel(f, 640, 350, 1190, 599).x, 639);
    EXPECT_EQ(source_pixel(f, 640, 350, 1190, 599).y, 349);
}

TEST(WindowFit, ModeNames) {
    EXPECT_EQ(scale_mode_from_name("sharp"), ScaleMode::Sharp);
    EXPECT_EQ(scale_mode_from_name("integer"), ScaleMode::Integer);
    // Unknown and empty names give no mode at all, not a default one.
    EXPECT_FALSE(scale_mode_from_name("nearest"));
    EXPECT_FALSE(scale_mode_from_name(""));
}

}  // namespace
}  // namespace screen
