#include "design/design_screen.h"

#include <span>
#include <string_view>

#include "design/cell_draw.h"
#include "design/colour.h"
#include "design/draw_steps.h"
#include "design/menu.h"
#include "design/pen.h"

namespace design {

namespace {

using namespace steps;

// The pen indicator with the pen up: PENTOGGLE shows the state it toggles from.
void draw_pen_up(Program& g) {
    g.pen = PenState::Down;
    PENTOGGLE(g);
}

constexpr Step grid = call(draw_grid_lines);
constexpr Step colour_box = call(draw_colour_box);
constexpr Step menu = call(SHOWMENU);
constexpr Step pen_up = call(draw_pen_up);

constexpr Step kEgaSteps[] = {
    text_colour(14, 0),
    fill(0, 0, 639, 350, 7),
    // Design-area frame.
    bevel({20, 20, 420, 296}, {14, 15, 426, 301}, 25, 17),
    paint(25, 25, 18),
    // Scroll bars with their end boxes.
    box(14, 304, 426, 314),
    line(34, 304, 34, 314),
    line(406, 304, 406, 314),
    box(431, 15, 445, 301),
    line(431, 27, 445, 27),
    line(431, 289, 445, 289),
    // Arrows: left, right, up, down.
    line(18, 309, 21, 306),
    line(18, 309, 21, 312),
    line(18, 309, 23, 309),
    line(419, 306, 422, 309),
    line(419, 312, 422, 309),
    line(414, 309, 422, 309),
    line(434, 20, 438, 17),
    line(442, 20, 438, 17),
    line(438, 24, 438, 17),
    line(434, 295, 438, 299),
    line(442, 295, 438, 299),
    line(438, 291, 438, 299),
    // Tracks and the thumbs of origin (1, 1).
    paint(50, 310, 15),
    paint(432, 50, 15),
    fill(35, 305, 55, 313, 0),
    fill(432, 28, 445, 40, 0),
    grid,
    // Side panel.
    box(450, 16, 630, 330),
    // Pencil indicator box.
    fill(460, 170, 520, 290, 18),
    bevel({460, 170, 520, 290}, {455, 166, 525, 294}, 524, 174),
    // Current-colour box.
    fill(535, 270, 620, 290, 18),
    bevel({535, 270, 620, 290}, {530, 266, 625, 294}, 540, 268),
    colour_box,
    // Movement-key panel.
    fill(535, 170, 620, 255, 0),
    bevel({535, 170, 620, 255}, {530, 166, 625, 259}, 540, 168),
    text_colour(14, 0),
    text(14, 69, "ALT. MVMT"),
    text(15, 71, "KEYS"),
    text_colour(12, 0),
    text(16, 71, "Q W E"),
    text(17, 71, "A   D"),
    text(18, 71, "Z X C"),
    // Menu box and its panel.
    fill(460, 55, 620, 155, 0),
    bevel({460, 55, 620, 155}, {455, 51, 625, 159}, 467, 53),
    menu,
    // Product box and status box.
    fill(460, 25, 620, 42, 0),
    bevel({460, 25, 620, 42}, {455, 21, 625, 46}, 465, 23),
    fill(460, 307, 620, 322, 0),
    bevel({460, 307, 620, 322}, {455, 303, 625, 326}, 465, 305),
    text_colour(3, 0),
    text(3, 65, "Needlepad"),
    pen_up,
};

constexpr Step kHerculesSteps[] = {
    fill(0, 0, 719, 347, 7),
    // Scroll bars with their end boxes.
    box(14, 304, 476, 314),
    line(34, 304, 34, 314),
    line(456, 304, 456, 314),
    box(481, 15, 495, 301),
    line(481, 27, 495, 27),
    line(481, 289, 495, 289),
    // Arrows: left, right, up, down.
    line(18, 309, 21, 306),
    line(18, 309, 21, 312),
    line(18, 309, 23, 309),
    line(469, 306, 472, 309),
    line(469, 312, 472, 309),
    line(464, 309, 472, 309),
    line(484, 20, 488, 17),
    line(492, 20, 488, 17),
    line(488, 24, 488, 17),
    line(484, 295, 488, 299),
    line(492, 295, 488, 299),
    line(488, 291, 488, 299),
    // Tracks and the thumbs of origin (1, 1).
    paint(50, 310, 15),
    paint(432, 50, 15),
    fill(35, 305, 55, 313, 0),
    fill(482, 28, 495, 40, 0),
    // Status box.
    fill(530, 320, 700, 335, 0),
    bevel({530, 320, 700, 335}, {525, 316, 705, 339}, 535, 318),
    // Design-area frame and grid.
    bevel({20, 20, 470, 296}, {14, 15, 476, 301}, 25, 17),
    paint(25, 25, 18),
    grid,
    // Side panel with its shadow.
    box(530, 16, 710, 300),
    line(530, 16, 525, 20),
    line(525, 20, 525, 304),
    line(525, 304, 706, 304),
    line(706, 304, 710, 300),
    paint(527, 25, 8),
    line(530, 300, 525, 304),
    // Pencil indicator box.
    fill(542, 170, 602, 290, 18),
    bevel({542, 170, 602, 290}, {537, 166, 607, 294}, 606, 174),
    // Current-colour box.
    fill(615, 270, 700, 290, 18),
    bevel({615, 270, 700, 290}, {610, 266, 705, 294}, 620, 268),
    colour_box,
    // Movement-key panel.
    fill(615, 170, 700, 255, 0),
    bevel({615, 170, 700, 255}, {610, 166, 705, 259}, 620, 168),
    text(14, 70, "ALT MVMT"),
    text(15, 72, "KEYS"),
    text(16, 72, "Q W E"),
    text(17, 72, "A   D"),
    text(18, 72, "Z X C"),
    // Menu box and its panel.
    fill(540, 55, 700, 155, 0),
    bevel({540, 55, 700, 155}, {535, 51, 705, 159}, 547, 53),
    menu,
    // Product box.
    fill(540, 25, 700, 42, 0),
    bevel({540, 25, 700, 42}, {535, 21, 705, 46}, 545, 23),
    text(3, 66, "Needlepad"),
    pen_up,
};

// The CGA boxes are drawn with their bevel lines spelt out: the band between inner and
// outer box is too thin to paint on most of them.
constexpr Step kCgaSteps[] = {
    fill(0, 0, 639, 199, 15),
    // Scroll bars with their end boxes.
    box(14, 178, 416, 184),
    line(34, 178, 34, 184),
    line(396, 178, 396, 184),
    box(421, 15, 435, 175),
    line(421, 23, 435, 23),
    line(421, 167, 435, 167),
    // Arrows: left, right, up, down.
    line(18, 181, 20, 180),
    line(18, 181, 20, 182),
    line(18, 181, 26, 181),
    line(410, 180, 412, 181),
    line(410, 182, 412, 181),
    line(404, 181, 412, 181),
    line(425, 20, 428, 17),
    line(431, 20, 428, 17),
    line(428, 21, 428, 17),
    line(425, 170, 428, 173),
    line(431, 170, 428, 173),
    line(428, 169, 428, 173),
    // Thumbs of origin (1, 1).
    fill(35, 179, 55, 183, 0),
    fill(422, 24, 435, 32, 0),
    // Status box.
    fill(462, 172, 620, 187, 0),
    box(457, 170, 625, 189),
    line(457, 170, 462, 172),
    line(620, 187, 625, 189),
    line(462, 187, 457, 189),
    line(620, 172, 625, 170),
    // Design-area frame and grid.
    bevel({20, 20, 410, 170}, {14, 15, 416, 175}, 25, 17),
    paint(25, 25, 18),
    grid,
    // Side panel with its shadow.
    box(450, 5, 630, 191),
    line(450, 5, 445, 9),
    line(445, 9, 445, 195),
    line(445, 195, 626, 195),
    line(626, 195, 630, 191),
    paint(447, 25, 8),
    line(450, 191, 445, 195),
    // Pencil indicator box.
    fill(462, 96, 522, 163, 18),
    box(462, 96, 522, 163),
    line(462, 96, 457, 94),
    line(457, 94, 457, 165),
    line(457, 165, 462, 163),
    line(527, 165, 522, 163),
    line(527, 94, 527, 165),
    line(527, 94, 457, 94),
    line(527, 94, 522, 96),
    line(457, 165, 527, 165),
    // Current-colour box.
    fill(545, 152, 620, 163, 18),
    box(545, 152, 620, 163),
    box(540, 150, 625, 165),
    line(540, 150, 545, 152),
    line(620, 163, 625, 165),
    line(620, 152, 625, 150),
    line(540, 165, 545, 163),
    colour_box,
    // Movement-key panel.
    fill(545, 96, 620, 145, 0),
    box(545, 96, 620, 145),
    box(540, 94, 625, 147),
    line(540, 94, 545, 96),
    line(620, 145, 625, 147),
    line(620, 96, 625, 94),
    line(540, 147, 545, 145),
    text(14, 70, "ALT MVMT"),
    text(15, 72, "KEYS"),
    text(16, 71, "Q W E"),
    text(17, 71, "A   D"),
    text(18, 71, "Z X C"),
    // Menu box and its panel.
    fill(460, 30, 620, 90, 0),
    box(460, 30, 620, 90),
    box(455, 28, 625, 92),
    line(460, 30, 455, 26),
    line(620, 90, 625, 92),
    paint(477, 28, 8),
    line(620, 30, 625, 28),
    line(460, 90, 455, 92),
    menu,
    // Product box.
    fill(460, 12, 620, 24, 0),
    box(455, 10, 625, 26),
    line(455, 10, 460, 12),
    line(620, 24, 625, 26),
    paint(465, 12, 8),
    line(455, 26, 460, 24),
    line(620, 12, 625, 10),
    text(3, 65, "Needlepad"),
    pen_up,
};

constexpr profiles::PerBuild<std::span<const Step>> kSteps{
    .ega = kEgaSteps, .cga = kCgaSteps, .hercules = kHerculesSteps};

std::span<const Step> screen_steps(const Program& g) {
    return g.p.pick(kSteps);
}

}  // namespace

void DRAWSCREEN(Program& g) {
    draw_steps(g, screen_steps(g));
}

}  // namespace design
