// The design screen on every build: its frame, grid, scroll bars and side panel as drawn.
// The EGA screen after start-up element by element; the pencil indicator, menu panel and
// colour selection of the CGA and Hercules builds.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "design/colour.h"
#include "design/design_screen.h"
#include "design/menu.h"
#include "design/pen.h"
#include "profiles/profile.h"
#include "tests/design/support/golden.h"
#include "tests/design/support/mono_screen_check.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::count_colour;
using testing_support::DrawnScreen;
using testing_support::kLetterEPixels;
using testing_support::kSymbolPixels;
using testing_support::OutlineIs;
using testing_support::RectIs;
using testing_support::Session;

// Pixel value a lit pixel reads on the two-colour pages. Black reads 0, and the lit boxes, lit
// dots, pencil wood and the pencil's unmirrored edge are all checked against this value.
constexpr int kLit = 1;

// A named rectangle whose corners go straight to RectIs or OutlineIs. One-pixel-wide entries such
// as the arrow box at x 34 to 34 show that both corners are part of the box. `what` only labels
// failure messages.
struct Box {
    const char* what;
    int x1, y1, x2, y2;
};

// A single named pixel, checked by exact value.
struct Dot {
    const char* what;
    int x, y;
};

// A rectangle expected to be filled with one given value. The EGA rows use it because their pages
// hold values other than 0 and 1.
struct PaintedBox {
    Box box;
    int colour;
};

struct PaintedDot {
    Dot dot;
    int colour;
};

// Black outlines, solid black and lit boxes, single black and lit pixels, and boxes and
// pixels of other colours on a page.
struct Marks {
    // Every list starts empty, so a build names only the marks it wants checked, and an empty
    // Marks checks nothing.
    std::vector<Box> outlines{}, black{}, lit{};
    std::vector<Dot> black_dots{}, lit_dots{};
    std::vector<PaintedBox> painted{};
    std::vector<PaintedDot> painted_dots{};
};

// Checks each list in turn with non-fatal EXPECTs, so one failing mark does not hide the others.
// Outlines and solid boxes here are always black (0), lit ones kLit, and painted ones carry their
// own value. `where` prefixes each message with the build and, in the closing tests, the case
// name.
void expect_marks(const screen::Page& p, const Marks& m, const std::string& where) {
    for (const Box& b : m.outlines)
        EXPECT_TRUE(OutlineIs(p, b.x1, b.y1, b.x2, b.y2, 0)) << where << ": " << b.what;
    for (const Box& b : m.black)
        EXPECT_TRUE(RectIs(p, b.x1, b.y1, b.x2, b.y2, 0)) << where << ": " << b.what;
    for (const Box& b : m.lit)
        EXPECT_TRUE(RectIs(p, b.x1, b.y1, b.x2, b.y2, kLit)) << where << ": " << b.what;
    for (const Dot& d : m.black_dots)
        EXPECT_EQ(p.at(d.x, d.y), 0) << where << ": " << d.what << " (" << d.x << "," << d.y << ")";
    for (const Dot& d : m.lit_dots)
        EXPECT_EQ(p.at(d.x, d.y), kLit)
            << where << ": " << d.what << " (" << d.x << "," << d.y << ")";
    for (const PaintedBox& b : m.painted)
        EXPECT_TRUE(RectIs(p, b.box.x1, b.box.y1, b.box.x2, b.box.y2, b.colour))
            << where << ": " << b.box.what;
    for (const PaintedDot& d : m.painted_dots)
        EXPECT_EQ(p.at(d.dot.x, d.dot.y), d.colour)
            << where << ": " << d.dot.what << " (" << d.dot.x << "," << d.dot.y << ")";
}

// A text position in character cells rather than pixels. It is checked through TextInMode, which
// maps cells to pixels for the build's mode.
struct Text {
    int row, col;
    const char* text;
};

// One way of closing the colour selection. The screen is drawn with colour `start` current, the
// `keys` script is fed in, and the current colour must then equal `want`.
struct ClosingCase {
    const char* name;
    // Passed as the starting colour of the drawn screen. kEmpty cases start with the erase choice
    // current.
    int start;
    // Newline-separated script lines, consumed one per key read. A script that ends before the
    // selection closes makes pick return 3 rather than -1.
    const char* keys;
    int want;
    bool erase_word;  // the box still reads ERASE
};

// One build and where its design screen puts things. The EGA row fills the fields of the
// frame, scroll bar and side panel tests; the rest are the two-colour builds' own.
struct Build {
    // Used by PrintTo and build_name, so test names and failure messages end in Ega, Cga or
    // Hercules.
    const char* name;
    // Called once per drawn screen to get the build's profile.
    const profiles::Profile& (*profile)() = nullptr;
    screen::Adapter adapter{};
    screen::ModeId mode{};

    // The design area: grid lines every `grid_step_x` pixels across and 6 down over `grid`,
    // its frame and the rest of the first drawing.
    Box grid{};
    // Default 10 serves the CGA and Hercules grids; EGA overrides it with 8. For example, the CGA
    // grid runs from x 20 to 410 in steps of 10, giving 40 cells. Down it runs from y 20 to 170 in
    // steps of 6, which lands exactly on 170 after 25 steps.
    int grid_step_x = 10;
    Marks frame{};
    Marks scroll_bars{};
    Marks side_panel{};
    std::vector<Text> panel_texts{};

    // The colour box: `symbols` copies of the current colour's symbol inside `colour_box`.
    Box colour_box{};
    // Expected black in the colour box is `symbols` times the symbol's pixel count. CGA draws 6
    // copies and Hercules 12.
    int symbols{};
    // Colours drawn into the box in turn. Those of 16 and up, such as 20, must leave the box
    // without black.
    std::vector<int> box_colours{};
    // For black: the bars of the symbols, column 4 rows 1-3 from each top, every 12 pixels
    // from `bar_first_x` to `bar_last_x`.
    std::vector<int> bar_tops{};
    // The x steps of 12 give the symbol positions. CGA's 550 to 610 gives six x values on its one
    // bar row, matching its 6 symbols. Hercules' 623 to 683 also gives six, and its two bar rows
    // give its 12.
    int bar_first_x{}, bar_last_x{};

    // The pencil at (a, b): its top box, lead line, lead, wood and tip below b, and more
    // pixels at offsets from (a, b).
    int lead_line{}, lead{}, wood{}, tip{};
    // Offsets from the pencil's left x and top y, checked after the fixed parts of the pencil.
    std::vector<Dot> pencil_black{}, pencil_lit{};
    // The raised and lowered pencils: the top y, the x of a right-hand pencil and of the two
    // mirrored ones, the pixels at y + 6 that are lit only without mirroring, and the cloth
    // strip under the pencils afterwards.
    int raised_y{}, lowered_y{};
    // One x for an unmirrored pencil, two for the mirrored pair drawn side by side.
    std::vector<int> single_xs{}, mirrored_xs{};
    std::vector<int> unmirrored_lit_xs{};
    // strip_raised is checked when the pen was down before PENTOGGLE, strip_lowered when it was
    // up. CGA's lowered set is empty and checks nothing.
    Marks strip_raised{}, strip_lowered{};

    // Menu lines start at column 61 of rows 5 to 11, padded to `menu_width`.
    std::size_t menu_width{};
    // Six menus of seven rows each, for rows 5 to 11. Row 8 (index 3) of the grid menu is the pen
    // line that PenWordRewrittenInPlace rewrites.
    const char* menus[6][7]{};
    // After SHOWMENU of the grid menu with the pen down, PENTOGGLE in each menu in turn
    // leaves the line of row 8 as given.
    const char* pen_up_shown{};
    // Before each PENTOGGLE, the current menu is set to `menu`. `row8` is the whole expected text
    // of row 8 afterwards, and `why` labels the step.
    struct PenStep {
        int menu;
        const char* row8;
        const char* why;
    };
    // Run in order on one screen, so each step starts from the pen state the previous step left.
    std::vector<PenStep> pen_steps{};

    // The open colour selection after one step right, with its prompt.
    Marks pick_bar{};
    // Where the prompt text sits while the selection is open.
    Text pick_prompt{};
    // Swatch i at (20i + 40, swatch_y)-(+20, +10).
    int swatch_y{};
    // The word ERASE in the colour box: an E at each x, from `erase_y` down 7 rows.
    std::vector<int> erase_xs{};
    // Top row of each E. The E is checked 5 pixels wide and 7 rows tall from here.
    int erase_y{};
    // What else the box and the bar show while erase is chosen: no symbols at the box's left edge,
    // and the marker under swatch 16.
    Marks erase_box{};
    // After the selection closes.
    std::vector<ClosingCase> closing{};
    // Checked after every closing case of the build. CGA expects the black backing still drawn,
    // and Hercules expects the bar and prompt area lit again.
    Marks after_close{};

    // Name handed to MatchesGolden for the full-screen comparison.
    const char* golden{};
};

// Only the fields up to side_panel are set, so EGA appears only in DesignScreenOnEachBuild. With
// grid_step_x 8 across x 20 to 420, the loop checks 51 vertical lines. The painted boxes and dots
// hold the bands' and cells' other values.
const Build kEga{
    .name = "Ega",
    .profile = profiles::ega_profile,
    .adapter = screen::Adapter::Vga,
    .mode = screen::ModeId::Ega,
    .grid = {"grid", 20, 20, 420, 296},
    .grid_step_x = 8,
    .frame =
        {
            .outlines = {{"area", 20, 20, 420, 296}, {"frame", 14, 15, 426, 301}},
            .painted = {{{"an empty cell is white", 29, 27, 35, 31}, 15}},
            .painted_dots =
                {
                    {{"background", 5, 5}, 7},
                    {{"background", 639, 349}, 7},
                    {{"top band dark", 200, 17}, 8},
                    {{"right band dark", 423, 150}, 8},
                    {{"left band light", 16, 150}, 7},
                    {{"bottom band light", 200, 299}, 7},
                },
        },
    .scroll_bars =
        {
            .outlines = {{"horizontal bar", 14, 304, 426, 314},
                         {"vertical bar", 431, 15, 445, 301}},
            .black =
                {
                    {"left arrow box", 34, 304, 34, 314},
                    {"right arrow box", 406, 304, 406, 314},
                    {"horizontal thumb", 35, 305, 55, 313},
                    {"vertical thumb", 432, 28, 445, 40},
                    {"left arrow shaft", 18, 309, 23, 309},
                    {"up arrow shaft", 438, 17, 438, 24},
                },
            .painted = {{{"horizontal track", 56, 305, 405, 313}, 15},
                        {{"vertical track", 432, 41, 444, 288}, 15}},
        },
    .side_panel =
        {
            .outlines =
                {
                    {"side panel", 450, 16, 630, 330},
                    {"product box", 460, 25, 620, 42},
                    {"menu box", 460, 55, 620, 155},
                    {"pencil box", 460, 170, 520, 290},
                    {"movement keys", 535, 170, 620, 255},
                    {"current colour", 535, 270, 620, 290},
                    {"status box", 460, 307, 620, 322},
                },
            .black = {{"current colour 0", 536, 271, 619, 289}},
            .painted_dots = {{{"product box top band", 600, 23}, 8}},
        },
};

// Closing cases traced from their keys. "enter keeps the move" starts at 0, steps Right twice and
// confirms, giving 2. "left from black to erase" steps Left from 0 onto the erase choice and must
// show the word ERASE.
const Build kCga{
    .name = "Cga",
    .profile = profiles::cga_profile,
    .adapter = screen::Adapter::Cga,
    .mode = screen::ModeId::Cga,
    .grid = {"grid", 20, 20, 410, 170},
    .frame =
        {
            .outlines = {{"area", 20, 20, 410, 170}, {"frame", 14, 15, 416, 175}},
            .lit = {{"first cell", 21, 21, 29, 25}, {"cell 39, 25", 401, 165, 409, 169}},
            .lit_dots = {{"top left", 5, 5}, {"bottom right", 639, 199}},
        },
    .scroll_bars =
        {
            .outlines = {{"horizontal bar", 14, 178, 416, 184},
                         {"vertical bar", 421, 15, 435, 175}},
            .black =
                {
                    {"left arrow box", 34, 178, 34, 184},
                    {"right arrow box", 396, 178, 396, 184},
                    {"up arrow box", 421, 23, 435, 23},
                    {"down arrow box", 421, 167, 435, 167},
                    {"horizontal thumb", 35, 179, 55, 183},
                    {"vertical thumb", 422, 24, 435, 32},
                    {"left arrow", 18, 181, 26, 181},
                    {"right arrow", 404, 181, 412, 181},
                    {"up arrow", 428, 17, 428, 21},
                    {"down arrow", 428, 169, 428, 173},
                },
            .lit = {{"horizontal track", 56, 179, 395, 183}, {"vertical track", 422, 33, 434, 166}},
            .black_dots = {{"arrow", 20, 180}, {"arrow", 425, 20}},
        },
    .side_panel =
        {
            .outlines =
                {
                    {"side panel", 450, 5, 630, 191},
                    {"status outer", 457, 170, 625, 189},
                    {"pencil inner", 462, 96, 522, 163},
                    {"pencil outer", 457, 94, 527, 165},
                    {"colour inner", 545, 152, 620, 163},
                    {"colour outer", 540, 150, 625, 165},
                    {"keys inner", 545, 96, 620, 145},
                    {"keys outer", 540, 94, 625, 147},
                    {"menu inner", 460, 30, 620, 90},
                    {"menu outer", 455, 28, 625, 92},
                    {"product outer", 455, 10, 625, 26},
                },
            .black =
                {
                    {"shadow", 445, 9, 445, 195},
                    {"shadow", 445, 195, 626, 195},
                    {"status box inside", 462, 172, 620, 175},
                    {"product box inside", 460, 12, 620, 15},
                },
            // The corner lines of the boxes drawn without a bevel.
            .black_dots =
                {
                    {"status box corner", 459, 171},
                    {"status box corner", 623, 188},
                    {"colour box corner", 542, 151},
                    {"key panel corner", 623, 146},
                },
            .lit_dots = {{"the shadow band shows lit", 447, 100}},
        },
    .panel_texts =
        {
            {3, 65, "Needlepad"},
            {14, 70, "ALT MVMT"},
            {15, 72, "KEYS"},
            {16, 71, "Q W E"},
            {17, 71, "A   D"},
            {18, 71, "Z X C"},
            {5, 61, "    MAIN MENU    "},
        },
    .colour_box = {"colour box", 546, 153, 619, 162},
    .symbols = 6,
    .box_colours = {0, 2, 13, 15, 20},
    .bar_tops = {157},
    .bar_first_x = 550,
    .bar_last_x = 610,
    // The CGA pencil is short: its body ends 37 below its top, the lead starts at 46, the tip
    // is at 53.
    .lead_line = 46,
    .lead = 48,
    .wood = 40,
    .tip = 53,
    .pencil_black = {{"body end", 0, 37}},
    .pencil_lit = {{"no longer body side", 0, 45}},
    .raised_y = 100,
    .lowered_y = 110,
    .single_xs = {485},
    .mirrored_xs = {470, 500},
    .unmirrored_lit_xs = {473, 505},
    .strip_raised = {.lit = {{"no cloth strip", 463, 154, 521, 162}}},
    .strip_lowered = {},
    .menu_width = 17,
    .menus =
        {
            {"    MAIN MENU", "", "G-Grid Options", "H-Cloth Options", "F-File Options",
             "U-Setup Options", "1-Other Options"},
            {"    FILE MENU", "", "L-Load Pattern", "S-Save Pattern", "I-Delete Pattern",
             "R-Print Pattern", "M-MAIN MENU"},
            {"    GRID MENU", "", "O-Change Color", "P-Pen Down", "B-Paint", "V-Mirror Mode",
             "M-MAIN MENU"},
            {"   CLOTH MENU", "", "J-Jump", "T-View Cloth", "N-Copy/Move", "K-Center",
             "M-MAIN MENU"},
            {"   SETUP MENU", "", "", "/-Run Setup", "M-MAIN MENU", "", "Print Type = L"},
            {"   OTHER MENU", "", "?-Help Screen", "!-Clear Pattern", "ESC-Exit", "M-MAIN MENU",
             ""},
        },
    .pen_up_shown = "P-Pen UP",
    .pen_steps = {{2, "P-Pen DOWN  ", "up"}, {2, "P-Pen UP  ", "down"}},
    .pick_bar =
        {
            .outlines = {},
            .black =
                {
                    {"black backing", 20, 155, 405, 159},
                    {"black backing", 20, 191, 405, 195},
                    {"E on the erase swatch", 368, 177, 372, 177},
                    {"E on the erase swatch", 368, 177, 368, 183},
                    {"black's bar at column 4", 50, 179, 50, 181},
                },
            .lit = {{"lit bar", 35, 170, 390, 174}},
            // Marker under swatch 1; the one under swatch 0 is gone.
            .black_dots = {{"marker", 67, 188}, {"marker", 73, 188}, {"marker", 65, 190}},
            .lit_dots = {{"old marker", 47, 188}, {"old marker", 45, 190}},
        },
    .pick_prompt = {21, 9, " Select color and press ENTER to Save "},
    .swatch_y = 175,
    .erase_xs = {560, 600},
    .erase_y = 154,
    .erase_box =
        {
            .lit = {{"no symbols", 546, 153, 558, 162}},
            .black_dots = {{"marker under swatch 16", 367, 188}},
        },
    .closing =
        {
            {"enter keeps the move", 0, "key Right\nkey Right\nkey Enter\n", 2, false},
            {"escape restores white", 15, "key Left\nkey Esc\n", 15, false},
            {"escape restores erase plain", kEmpty, "key Right\nkey Esc\n", kEmpty, false},
            {"enter on erase", kEmpty, "key Enter\n", kEmpty, true},
            {"left from black to erase", 0, "key Left\nkey Enter\n", kEmpty, true},
        },
    // The bar is left for the main loop to remove.
    .after_close = {.black = {{"bar still there", 20, 155, 405, 159}}},
    .golden = "cga_design_screen",
};

// Hercules adds two closing cases to the shared ones. Right from the erase choice wraps to colour
// 0, and keys other than the arrows, Enter and Esc leave the start colour 7 unchanged. It also has
// a third pen step with the main menu current.
const Build kHercules{
    .name = "Hercules",
    .profile = profiles::hercules_profile,
    .adapter = screen::Adapter::Hercules,
    .mode = screen::ModeId::Hercules,
    .grid = {"grid", 20, 20, 470, 296},
    .frame =
        {
            .outlines = {{"area", 20, 20, 470, 296}, {"frame", 14, 15, 476, 301}},
            .lit = {{"first cell", 21, 21, 29, 25}, {"cell 45, 46", 461, 291, 469, 295}},
            .lit_dots = {{"top left", 5, 5},
                         {"bottom right", 719, 347},
                         {"the dark band shows lit", 200, 17}},
        },
    .scroll_bars =
        {
            .outlines = {{"horizontal bar", 14, 304, 476, 314},
                         {"vertical bar", 481, 15, 495, 301}},
            .black =
                {
                    {"left arrow box", 34, 304, 34, 314},
                    {"right arrow box", 456, 304, 456, 314},
                    {"up arrow box", 481, 27, 495, 27},
                    {"down arrow box", 481, 289, 495, 289},
                    {"horizontal thumb", 35, 305, 55, 313},
                    {"vertical thumb", 482, 28, 495, 40},
                    {"left arrow", 18, 309, 23, 309},
                    {"right arrow", 464, 309, 472, 309},
                    {"up arrow", 488, 17, 488, 24},
                    {"down arrow", 488, 291, 488, 299},
                },
            .lit = {{"horizontal track", 56, 305, 455, 313}, {"vertical track", 482, 41, 494, 288}},
            .black_dots = {{"arrow", 469, 306}, {"arrow", 484, 20}},
        },
    .side_panel =
        {
            .outlines =
                {
                    {"side panel", 530, 16, 710, 300},
                    {"status inner", 530, 320, 700, 335},
                    {"status outer", 525, 316, 705, 339},
                    {"pencil inner", 542, 170, 602, 290},
                    {"pencil outer", 537, 166, 607, 294},
                    {"colour inner", 615, 270, 700, 290},
                    {"colour outer", 610, 266, 705, 294},
                    {"keys inner", 615, 170, 700, 255},
                    {"keys outer", 610, 166, 705, 259},
                    {"menu inner", 540, 55, 700, 155},
                    {"menu outer", 535, 51, 705, 159},
                    {"product inner", 540, 25, 700, 42},
                    {"product outer", 535, 21, 705, 46},
                },
            .black =
                {
                    {"shadow", 525, 20, 525, 304},
                    {"shadow", 525, 304, 706, 304},
                    {"status box inside", 531, 321, 699, 334},
                },
            .black_dots = {{"shadow corner", 706, 304}},
            .lit_dots = {{"the shadow band shows lit", 527, 100}},
        },
    .panel_texts =
        {
            {3, 66, "Needlepad"},
            {14, 70, "ALT MVMT"},
            {15, 72, "KEYS"},
            {16, 72, "Q W E"},
            {17, 72, "A   D"},
            {18, 72, "Z X C"},
            {5, 61, "     MAIN MENU    "},
        },
    .colour_box = {"colour box", 616, 271, 699, 289},
    .symbols = 12,
    .box_colours = {0, 4, 12, 15, 20},
    .bar_tops = {276, 283},
    .bar_first_x = 623,
    .bar_last_x = 683,
    // The pencil's top box, its black lead and the lit wood above the lead.
    .lead_line = 91,
    .lead = 93,
    .wood = 85,
    .tip = 98,
    .pencil_black = {},
    .pencil_lit = {},
    .raised_y = 173,
    .lowered_y = 182,
    .single_xs = {562},
    .mirrored_xs = {552, 572},
    // The ferrule line of a left-hand pencil, and the right edge of a right-hand one.
    .unmirrored_lit_xs = {555, 580},
    .strip_raised = {.outlines = {{"cloth strip", 550, 280, 590, 285}},
                     .lit = {{"cloth strip inside", 551, 281, 589, 284}}},
    .strip_lowered = {.outlines = {{"cloth strip", 550, 280, 590, 285}},
                      .lit = {{"cloth strip inside", 551, 281, 589, 284}}},
    .menu_width = 18,
    .menus =
        {
            {"     MAIN MENU", "", " G-Grid Options", " H-Cloth Options", " F-File Options",
             " U-Setup Options", " 1-Other Options"},
            {"     FILE MENU", "", " L-Load Pattern", " S-Save Pattern", " I-Delete Pattern",
             " R-Print Pattern", " M-MAIN MENU"},
            {"     GRID MENU", "", " O-Change Color", " P-Pen Down", " B-Paint", " V-Mirror Mode",
             " M-MAIN MENU"},
            {"    CLOTH MENU", "", " J-Jump", " T-View Cloth", " N-Copy/Move", " K-Center",
             " M-MAIN MENU"},
            {"    SETUP MENU", "", "", " /-Run Setup", " M-MAIN MENU", "", " Print Type = L"},
            {"    OTHER MENU", "", " ?-Help Screen", " !-Clear Pattern", " ESC-Exit",
             " M-MAIN MENU", ""},
        },
    .pen_up_shown = " P-Pen UP",
    .pen_steps = {{2, " P-Pen DOWN  ", "up"},
                  {2, " P-Pen UP  ", "down"},
                  {0, " P-Pen UP  ", "other menus untouched"}},
    .pick_bar =
        {
            .outlines = {{"bar", 35, 320, 390, 340}},
            .black =
                {
                    {"E on the erase swatch", 368, 327, 372, 327},
                    {"black's bar at column 4", 50, 329, 50, 331},
                },
            .lit = {},
            // Marker under swatch 1; the one under swatch 0 is gone.
            .black_dots = {{"marker", 67, 338}, {"marker", 73, 338}, {"marker", 70, 335}},
            .lit_dots = {{"old marker", 47, 338}, {"old marker", 53, 338}},
        },
    .pick_prompt = {24, 45, " ENTER = Save "},
    .swatch_y = 325,
    .erase_xs = {635, 675},
    .erase_y = 277,
    .erase_box =
        {
            .lit = {{"no symbols", 616, 271, 630, 289}},
            .black_dots = {{"marker under swatch 16", 367, 338}},
        },
    .closing =
        {
            {"enter keeps the move", 0, "key Right\nkey Right\nkey Enter\n", 2, false},
            {"escape restores white", 15, "key Left\nkey Esc\n", 15, false},
            {"escape restores erase plain", kEmpty, "key Right\nkey Esc\n", kEmpty, false},
            {"enter on erase", kEmpty, "key Enter\n", kEmpty, true},
            {"wrap from erase", kEmpty, "key Right\nkey Enter\n", 0, false},
            {"other keys ignored", 7, "key x\nkey 3\nkey Enter\n", 7, false},
        },
    .after_close = {.lit = {{"bar and prompt removed", 35, 320, 524, 340}}},
    .golden = "hercules_design_screen",
};

// Failure messages name the build instead of dumping its bytes.
void PrintTo(const Build& b, std::ostream* os) {
    *os << b.name;
}

// Draws a fresh design screen for the build's profile and adapter. The screen carries a key
// script, which is empty by default, and a starting colour, which is 0 by default.
DrawnScreen drawn(const Build& b, const std::string& script = "", int colour = 0) {
    return DrawnScreen(b.profile(), b.adapter, script, colour);
}

::testing::AssertionResult TextInMode(const Build& b, const screen::Page& page, int row, int col,
                                      std::string_view text) {
    // Forwards the build's mode, so cell positions turn into pixel positions the same way the
    // build's text output does.
    return testing_support::TextInMode(page, b.mode, row, col, text);
}

// Black pixel count inside the box, corners included, as used for symbol and letter tallies.
int black_in(const screen::Page& p, const Box& k) {
    return count_colour(p, k.x1, k.y1, k.x2, k.y2, 0);
}

// Both fixtures take a Build. The instantiations below give the first all three builds and the
// second only CGA and Hercules.
class DesignScreenOnEachBuild : public ::testing::TestWithParam<Build> {};
class TwoColourScreen : public ::testing::TestWithParam<Build> {};

// Every horizontal grid line from y1 to y2 in steps of 6, and every vertical one in steps of
// grid_step_x, must be solid black over the whole grid. For Hercules that is 47 horizontal and 46
// vertical lines.
TEST_P(DesignScreenOnEachBuild, DesignAreaFrameAndGrid) {
    const Build& b = GetParam();
    DrawnScreen d = drawn(b);
    const screen::Page& p = d.page();
    const Box& k = b.grid;
    for (int y = k.y1; y <= k.y2; y += 6)
        EXPECT_TRUE(RectIs(p, k.x1, y, k.x2, y, 0)) << b.name << ": " << y;
    for (int x = k.x1; x <= k.x2; x += b.grid_step_x)
        EXPECT_TRUE(RectIs(p, x, k.y1, x, k.y2, 0)) << b.name << ": " << x;
    expect_marks(p, b.frame, b.name);
}

TEST_P(DesignScreenOnEachBuild, ScrollBarsArrowsAndThumbs) {
    const Build& b = GetParam();
    DrawnScreen d = drawn(b);
    expect_marks(d.page(), b.scroll_bars, b.name);
}

TEST_P(DesignScreenOnEachBuild, SidePanelBoxes) {
    const Build& b = GetParam();
    DrawnScreen d = drawn(b);
    expect_marks(d.page(), b.side_panel, b.name);
}

TEST_P(TwoColourScreen, TextsOfThePanel) {
    const Build& b = GetParam();
    DrawnScreen d = drawn(b);
    for (const Text& t : b.panel_texts)
        EXPECT_TRUE(TextInMode(b, d.page(), t.row, t.col, t.text)) << b.name;
}

// Each colour gets its own freshly drawn screen, so no earlier symbol stays in the box.
TEST_P(TwoColourScreen, ColourBoxHoldsTheSymbolOfTheColour) {
    const Build& b = GetParam();
    for (int colour : b.box_colours) {
        DrawnScreen d = drawn(b, "", colour);
        const screen::Page& p = d.page();
        // For example, CGA colour 2 expects 6 × kSymbolPixels[2] black pixels, while colour 20
        // expects none.
        const int want = colour < 16 ? b.symbols * kSymbolPixels[colour] : 0;
        EXPECT_EQ(black_in(p, b.colour_box), want) << b.name << ": " << colour;
        // Black's symbol is further checked by its bar, three pixels tall, at column 4 of each
        // symbol position.
        if (colour == 0) {
            for (int y : b.bar_tops)
                for (int x = b.bar_first_x; x <= b.bar_last_x; x += 12)
                    EXPECT_TRUE(RectIs(p, x + 4, y, x + 4, y + 2, 0))
                        << b.name << ": " << x << "," << y;
        }
    }
}

// `a` is the pencil's left x and `y` its top. The top box is an outline of 13 by 13 pixels. Lead,
// wood and tip are sampled down the middle column a + 6. For a raised Hercules pencil at y 173,
// the lead line is row 264, the lead 266, the lit wood 258 and the tip 271.
void expect_pencil(const Build& b, const screen::Page& p, int a, int y) {
    EXPECT_TRUE(OutlineIs(p, a, y, a + 12, y + 12, 0)) << b.name << ": " << a << "," << y;
    EXPECT_TRUE(RectIs(p, a + 3, y + b.lead_line, a + 9, y + b.lead_line, 0))
        << b.name << ": lead line";
    EXPECT_EQ(p.at(a + 6, y + b.lead), 0) << b.name << ": lead";
    EXPECT_EQ(p.at(a + 6, y + b.wood), kLit) << b.name << ": wood";
    EXPECT_EQ(p.at(a + 6, y + b.tip), 0) << b.name << ": tip";
    for (const Dot& d : b.pencil_black)
        EXPECT_EQ(p.at(a + d.x, y + d.y), 0) << b.name << ": " << d.what;
    for (const Dot& d : b.pencil_lit)
        EXPECT_EQ(p.at(a + d.x, y + d.y), kLit) << b.name << ": " << d.what;
}

class TwoColourPencil : public ::testing::TestWithParam<Build> {};

// Covers each pen state before PENTOGGLE, with and without mirroring.
TEST_P(TwoColourPencil, RaisedLoweredAndMirrored) {
    const Build& b = GetParam();
    struct Case {
        PenState before;
        bool mirror;
    };
    const Case cases[] = {
        {PenState::Down, false},
        {PenState::Up, false},
        {PenState::Down, true},
        {PenState::Up, true},
    };
    for (const Case& c : cases) {
        // A fresh screen per case, so one case's pencils cannot leave pixels that pass the next.
        DrawnScreen d = drawn(b);
        Program& g = d.s.g();
        g.pen = c.before;
        g.mirror = c.mirror;
        PENTOGGLE(g);
        const screen::Page& p = d.page();
        // A pen that was down is raised by the toggle, and is drawn at raised_y; one that was up
        // is drawn at lowered_y.
        const bool raised = c.before == PenState::Down;
        const int y = raised ? b.raised_y : b.lowered_y;
        for (int x : c.mirror ? b.mirrored_xs : b.single_xs) expect_pencil(b, p, x, y);
        // These pixels at y + 6 are lit only in the single-pencil drawing. With mirroring they
        // must read black.
        for (int x : b.unmirrored_lit_xs)
            EXPECT_EQ(p.at(x, y + 6), c.mirror ? 0 : kLit) << b.name << ": " << x;
        expect_marks(p, raised ? b.strip_raised : b.strip_lowered, b.name);
        // The toggle must also change the stored state, not only the drawing.
        EXPECT_NE(g.pen, c.before) << b.name;
    }
}

// Start-up leaves the pen up with one pencil drawn raised at the single pencil's x.
TEST_P(TwoColourPencil, DrawScreenLeavesOneRaisedPencil) {
    const Build& b = GetParam();
    DrawnScreen d = drawn(b);
    expect_pencil(b, d.page(), b.single_xs.front(), b.raised_y);
    EXPECT_EQ(d.s.g().pen, PenState::Up) << b.name;
}

// Pads with spaces, or cuts, to the build's menu width. For example, CGA's "P-Pen UP" (8
// characters) becomes 17 characters with 9 trailing spaces.
std::string padded(const Build& b, std::string s) {
    s.resize(b.menu_width, ' ');
    return s;
}

class TwoColourMenu : public ::testing::TestWithParam<Build> {};

// Each menu is checked on its own fresh screen.
TEST_P(TwoColourMenu, EveryMenuAsJoinedLines) {
    const Build& b = GetParam();
    for (int menu = 0; menu < 6; ++menu) {
        DrawnScreen d = drawn(b);
        Program& g = d.s.g();
        g.menu = 1;  // five long lines first: the new menu must erase them
        SHOWMENU(g);
        g.menu = menu;
        SHOWMENU(g);
        // All seven rows are compared, including the blank ones, so leftover text anywhere in rows
        // 5 to 11 fails.
        for (int k = 0; k < 7; ++k)
            EXPECT_TRUE(TextInMode(b, d.page(), 5 + k, 61, padded(b, b.menus[menu][k])))
                << b.name << ": menu " << menu << " row " << 5 + k;
    }
}

// With the pen down, the grid menu's row 8 offers the opposite action (Pen UP). Each PENTOGGLE
// must then rewrite that row on the spot. The pen_steps run on this same screen, so each step
// starts from the pen state the step before left.
TEST_P(TwoColourMenu, PenWordRewrittenInPlace) {
    const Build& b = GetParam();
    DrawnScreen d = drawn(b);
    Program& g = d.s.g();
    g.menu = 2;
    g.pen = PenState::Down;
    SHOWMENU(g);
    EXPECT_TRUE(TextInMode(b, d.page(), 8, 61, padded(b, b.pen_up_shown))) << b.name;
    for (const auto& step : b.pen_steps) {
        g.menu = step.menu;
        PENTOGGLE(g);
        EXPECT_TRUE(TextInMode(b, d.page(), 8, 61, padded(b, step.row8)))
            << b.name << ": " << step.why;
    }
}

// Runs the colour selection until the script runs out or it closes.
int pick(DrawnScreen& d) {
    // Runs the selection inside the session. The tests expect 3 when the script runs out with the
    // bar still open, and -1 once it has closed.
    return d.s.call([](Program& g) { PICKCOLOR(g); });
}

class TwoColourPickColor : public ::testing::TestWithParam<Build> {};

// The default colour 0 plus one Right makes colour 1 current while the bar stays open.
TEST_P(TwoColourPickColor, OpenBarWithSymbolSwatchesAndMarker) {
    const Build& b = GetParam();
    DrawnScreen d = drawn(b, "key Right\n");
    EXPECT_EQ(pick(d), 3) << b.name << ": still open when the script ran out";
    const screen::Page& p = d.page();
    expect_marks(p, b.pick_bar, b.name);
    EXPECT_TRUE(TextInMode(b, p, b.pick_prompt.row, b.pick_prompt.col, b.pick_prompt.text))
        << b.name;
    // Seventeen swatches, numbered 0 to 16. Swatch i spans x 20i + 40 to 20i + 60, so swatch 16
    // covers x 360 to 380 and holds an E rather than a colour symbol.
    for (int i = 0; i <= 16; ++i) {
        const int x = 20 * i + 40;
        const int y = b.swatch_y;
        EXPECT_TRUE(OutlineIs(p, x, y, x + 20, y + 10, 0)) << b.name << ": swatch " << i;
        // The count covers only the inside of each swatch, one pixel in from its outline.
        const int want = i < 16 ? kSymbolPixels[i] : kLetterEPixels;
        EXPECT_EQ(count_colour(p, x + 1, y + 1, x + 19, y + 9, 0), want)
            << b.name << ": swatch " << i;
    }
    // The colour box already shows colour 1's symbols while the bar is still open.
    EXPECT_EQ(black_in(p, b.colour_box), b.symbols * kSymbolPixels[1]) << b.name;
    EXPECT_EQ(d.s.g().colour, 1) << b.name;
}

// Left from colour 0 wraps to 16, the erase choice, and the colour box then spells ERASE.
TEST_P(TwoColourPickColor, EraseSwatchShowsTheWordErase) {
    const Build& b = GetParam();
    DrawnScreen d = drawn(b, "key Left\n");
    EXPECT_EQ(pick(d), 3) << b.name;
    const screen::Page& p = d.page();
    EXPECT_EQ(d.s.g().colour, 16) << b.name;
    const int y = b.erase_y;
    for (int x : b.erase_xs) {
        // Each E must have a solid top bar 5 pixels wide and a left bar 7 rows tall, and no black
        // beyond a whole letter.
        EXPECT_TRUE(RectIs(p, x, y, x + 4, y, 0)) << b.name << ": E at " << x;
        EXPECT_TRUE(RectIs(p, x, y, x, y + 6, 0)) << b.name << ": E at " << x;
        EXPECT_EQ(count_colour(p, x, y, x + 4, y + 6, 0), kLetterEPixels) << b.name << ": " << x;
    }
    expect_marks(p, b.erase_box, b.name);
}

// Each case draws its own screen with its start colour and key script, and the selection must
// close (pick returns -1). The box then holds the ERASE letters when erase_word is set, and
// otherwise the symbols of the final colour, or none for colours of 16 and up.
TEST_P(TwoColourPickColor, ClosingKeysAndTheBoxAfterwards) {
    const Build& b = GetParam();
    for (const ClosingCase& c : b.closing) {
        DrawnScreen d = drawn(b, c.keys, c.start);
        const std::string where = std::string(b.name) + ": " + c.name;
        EXPECT_EQ(pick(d), -1) << where;
        const screen::Page& p = d.page();
        EXPECT_EQ(d.s.g().colour, c.want) << where;
        expect_marks(p, b.after_close, where);
        if (c.erase_word) {
            const int x = b.erase_xs.front();
            EXPECT_EQ(count_colour(p, x, b.erase_y, x + 4, b.erase_y + 6, 0), kLetterEPixels)
                << where;
        } else {
            const int symbols = c.want < 16 ? b.symbols * kSymbolPixels[c.want] : 0;
            EXPECT_EQ(black_in(p, b.colour_box), symbols) << where;
        }
    }
}

class TwoColourGolden : public ::testing::TestWithParam<Build> {};

TEST_P(TwoColourGolden, DesignScreen) {
    const Build& b = GetParam();
    DrawnScreen d = drawn(b);
    // Compares the whole display of page 0 with the build's stored golden image.
    EXPECT_TRUE(testing_support::MatchesGolden(d.s.m().display(), 0, b.golden)) << b.name;
}

// The build's name becomes the parameter suffix of each test name.
std::string build_name(const ::testing::TestParamInfo<Build>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Builds, DesignScreenOnEachBuild, ::testing::Values(kEga, kCga, kHercules),
                         build_name);
INSTANTIATE_TEST_SUITE_P(Builds, TwoColourScreen, ::testing::Values(kCga, kHercules), build_name);
INSTANTIATE_TEST_SUITE_P(Builds, TwoColourPencil, ::testing::Values(kCga, kHercules), build_name);
INSTANTIATE_TEST_SUITE_P(Builds, TwoColourMenu, ::testing::Values(kCga, kHercules), build_name);
INSTANTIATE_TEST_SUITE_P(Builds, TwoColourPickColor, ::testing::Values(kCga, kHercules),
                         build_name);
INSTANTIATE_TEST_SUITE_P(Builds, TwoColourGolden, ::testing::Values(kCga, kHercules), build_name);

// Uses a full Session started past the title, and checks its page 0 directly.
class DesignScreen : public ::testing::Test {
  protected:
    void SetUp() override { s.startup(); }
    const screen::Page& p() { return s.page(0); }
    Session s{testing_support::kSkipTitle};
};

// After start-up (the frame, grid, scroll bars and side panel are rows of the tables above).
TEST_F(DesignScreen, CornerBevelCrossesTheTopLeftBand) {
    // At least 4 black pixels in the small square where the frame's corner meets the top-left
    // band.
    EXPECT_GE(testing_support::count_colour(p(), 15, 16, 19, 19, 0), 4);
}

// The cursor marks the four corners of the first cell (x 21 to 27, y 21 to 25). The pixel beside
// the top-left corner stays 15, so the cursor does not draw a solid edge.
TEST_F(DesignScreen, CursorCrossOnTheFirstCell) {
    EXPECT_EQ(p().at(21, 21), 0);
    EXPECT_EQ(p().at(27, 25), 0);
    EXPECT_EQ(p().at(27, 21), 0);
    EXPECT_EQ(p().at(21, 25), 0);
    EXPECT_EQ(p().at(22, 21), 15);
}

// The cloth strip under the pencil is outlined and filled with 4. The pencil's top box starts at
// (482, 173) and also holds 4 inside, and the pen is up.
TEST_F(DesignScreen, PencilRaisedAndClothStrip) {
    EXPECT_TRUE(OutlineIs(p(), 470, 280, 510, 285, 0));
    EXPECT_TRUE(RectIs(p(), 471, 281, 509, 284, 4));
    // One pencil at x 482, raised (y 173): the red eraser at its top.
    EXPECT_TRUE(OutlineIs(p(), 482, 173, 494, 185, 0));
    EXPECT_EQ(p().at(483, 174), 4);
    EXPECT_EQ(p().at(484, 190), 14) << "yellow body";
    EXPECT_EQ(s.g().pen, PenState::Up);
}

TEST_F(DesignScreen, TextPlacesHoldText) {
    // "Needlepad" at row 3, column 65 (x 512.., y 28..41) in colour 3.
    EXPECT_GT(count_colour(p(), 512, 28, 583, 41, 3), 20);
    // The menu title at row 5, column 59 in light red.
    EXPECT_GT(count_colour(p(), 464, 56, 615, 69, 12), 20);
    // "ALT. MVMT" at row 14, column 69 in yellow.
    EXPECT_GT(count_colour(p(), 544, 182, 615, 195, 14), 20);
}

TEST(StatusLine, ShowsTheCursorInYellow) {
    Session s(std::string(testing_support::kSkipTitle) + "key c\n");
    // 3 means the session was still running when the script ended after the one key.
    EXPECT_EQ(s.run(), 3);
    // "X =   2  Y =   2" at row 23, column 61: 16 cells from x 480, y 308..321.
    EXPECT_GT(count_colour(s.page(0), 480, 308, 607, 321, 14), 20);
    // With 8 pixels per cell, 16 cells span x 480 to 607. The next cell, x 608 to 615, must hold
    // no yellow, so the line ends where expected.
    EXPECT_EQ(count_colour(s.page(0), 608, 308, 615, 321, 14), 0);
}

TEST_F(DesignScreen, MessageLineRestsGrey) {
    // The whole message area below the scroll bar holds 7 while no message is shown.
    EXPECT_TRUE(RectIs(p(), 14, 317, 426, 340, 7));
}

TEST(CgaPickColor, OpeningSetsTheClickRowForSwatchClicks) {
    DrawnScreen d = drawn(kCga, "");
    // Any earlier value must be replaced when the selection opens, whatever it was.
    d.s.g().click_r = 50;
    EXPECT_EQ(pick(d), 3);
    EXPECT_EQ(d.s.g().click_r, -10);
}

TEST(HerculesPickColor, ClickOnASwatchSelectsAndCloses) {
    DrawnScreen d = drawn(kHercules, "click 145 330\n");
    // The program's mouse flag is set from the simulated mouse's reported ax, so the click in the
    // script is read through the mouse path.
    d.s.g().mouse_present = d.s.m().mouse(0).ax == -1 ? 1 : 0;
    // The click at (145, 330) falls in swatch 5, which spans x 140 to 160 and y 325 to 335. It
    // selects colour 5 and closes the selection. The Hercules colour box then holds 12 copies of
    // that symbol.
    EXPECT_EQ(pick(d), -1);
    EXPECT_EQ(d.s.g().colour, 5);
    EXPECT_EQ(count_colour(d.page(), 616, 271, 699, 289, 0), 12 * kSymbolPixels[5]);
}

}  // namespace
