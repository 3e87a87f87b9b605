// Display modes, adapters, pages, text colours and the change counter.
#include "screen/display.h"

#include <gtest/gtest.h>

#include "screen/errors.h"
#include "screen/primitives.h"
#include "tests/screen/page_picture.h"

namespace {

using screen::Adapter;
using screen::Display;
using screen::ModeId;
using screen_test::count;

// Every field of mode_info is compared with the table, the mode number labelling failures; for
// example 640 pixels in cells 8 wide give the 80 columns, and 320 give CgaFour's 40.
TEST(ModeInfo, GeometryOfEveryMode) {
    const screen::ModeInfo cases[] = {
        {ModeId::Text, 640, 350, 15, 1, 80, 25, 8, 14, 1},
        {ModeId::Ega, 640, 350, 15, 2, 80, 25, 8, 14, 1},
        {ModeId::Cga, 640, 200, 1, 1, 80, 25, 8, 8, 1},
        {ModeId::CgaFour, 320, 200, 3, 1, 40, 25, 8, 8, 2},
        {ModeId::Hercules, 720, 348, 1, 2, 80, 25, 9, 14, 1},
    };
    for (const auto& want : cases) {
        const screen::ModeInfo& got = screen::mode_info(want.id);
        const int id = int(want.id);
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.width, want.width) << id;
        EXPECT_EQ(got.height, want.height) << id;
        EXPECT_EQ(got.max_colour, want.max_colour) << id;
        EXPECT_EQ(got.pages, want.pages) << id;
        EXPECT_EQ(got.columns, want.columns) << id;
        EXPECT_EQ(got.rows, want.rows) << id;
        EXPECT_EQ(got.cell_w, want.cell_w) << id;
        EXPECT_EQ(got.cell_h, want.cell_h) << id;
        EXPECT_EQ(got.mouse_x_scale, want.mouse_x_scale) << id;
    }
}

TEST(Adapter, ModesEachAdapterOffers) {
    const struct {
        Adapter adapter;
        bool ega, cga, cga_four, hercules;
    } cases[] = {
        {Adapter::Vga, true, true, true, false},        {Adapter::Ega, true, true, true, false},
        {Adapter::EgaMono, false, false, false, false}, {Adapter::Cga, false, true, true, false},
        {Adapter::Hercules, false, false, false, true}, {Adapter::Mda, false, false, false, false},
        {Adapter::None, false, false, false, false},
    };
    for (const auto& c : cases) {
        const int a = int(c.adapter);
        // Text mode is offered by every adapter in the table, None included.
        EXPECT_TRUE(screen::adapter_offers(c.adapter, ModeId::Text)) << a;
        EXPECT_EQ(screen::adapter_offers(c.adapter, ModeId::Ega), c.ega) << a;
        EXPECT_EQ(screen::adapter_offers(c.adapter, ModeId::Cga), c.cga) << a;
        EXPECT_EQ(screen::adapter_offers(c.adapter, ModeId::CgaFour), c.cga_four) << a;
        EXPECT_EQ(screen::adapter_offers(c.adapter, ModeId::Hercules), c.hercules) << a;
    }
}

TEST(Adapter, ParsesTheEnvironmentValue) {
    const struct {
        const char* name;
        Adapter adapter;
    } cases[] = {{"vga", Adapter::Vga},           {"ega", Adapter::Ega},
                 {"ega-mono", Adapter::EgaMono},  {"cga", Adapter::Cga},
                 {"hercules", Adapter::Hercules}, {"mda", Adapter::Mda},
                 {"none", Adapter::None},         {"", Adapter::Vga},
                 {"VGA9000", Adapter::Vga}};
    // An empty or unknown value, like "VGA9000", gives Vga.
    for (const auto& c : cases) EXPECT_EQ(screen::parse_adapter(c.name), c.adapter) << c.name;
}

TEST(Display, StartsInTextMode) {
    Display display;
    EXPECT_EQ(display.mode(), ModeId::Text);
    EXPECT_EQ(display.row(), 1);
    EXPECT_EQ(display.column(), 1);
    EXPECT_EQ(display.text().dump(), "");
}

// Each case asks for a mode the adapter lacks or a page outside 0 to pages-1, -1 included;
// select_graphics must return kIllegalCall and leave mode, pages, page 0's pixels and the change
// counter as they were.
TEST(Display, RefusesAModeOrPageTheAdapterLacksAndStaysAsItWas) {
    const struct {
        Adapter adapter;
        ModeId mode;
        int active, visible;
    } cases[] = {
        {Adapter::Vga, ModeId::Hercules, 0, 0},      {Adapter::Vga, ModeId::Ega, 2, 0},
        {Adapter::Vga, ModeId::Ega, 0, 2},           {Adapter::Vga, ModeId::Ega, -1, 0},
        {Adapter::Vga, ModeId::Cga, 1, 1},           {Adapter::Vga, ModeId::CgaFour, 0, 1},
        {Adapter::Ega, ModeId::Hercules, 1, 1},      {Adapter::Cga, ModeId::Ega, 0, 0},
        {Adapter::Hercules, ModeId::Ega, 0, 0},      {Adapter::Hercules, ModeId::Cga, 0, 0},
        {Adapter::Hercules, ModeId::Hercules, 2, 0}, {Adapter::EgaMono, ModeId::Ega, 0, 0},
        {Adapter::EgaMono, ModeId::Cga, 0, 0},       {Adapter::Mda, ModeId::Hercules, 0, 0},
        {Adapter::None, ModeId::CgaFour, 0, 0},
    };
    for (const auto& c : cases) {
        Display display(c.adapter);
        // Start from a graphics mode with a picture where the adapter has one.
        const ModeId start = c.adapter == Adapter::Hercules ? ModeId::Hercules
                             : c.adapter == Adapter::Cga    ? ModeId::Cga
                                                            : ModeId::Ega;
        if (screen::adapter_offers(c.adapter, start)) {
            ASSERT_EQ(display.select_graphics(start, 0, 0), 0);
            // One pixel set on page 0, so a refused call that blanked the page would differ from
            // pixels_before.
            screen::pset(display.active_page(), 3, 4, 1);
        }
        const ModeId mode_before = display.mode();
        const auto pixels_before = display.page(0).px;
        const auto generation_before = display.generation();
        EXPECT_EQ(display.select_graphics(c.mode, c.active, c.visible), screen::err::kIllegalCall)
            << int(c.adapter) << " " << int(c.mode) << " " << c.active << "," << c.visible;
        EXPECT_EQ(display.mode(), mode_before);
        // Both pages stay 0 because the setup, where it ran, selected pages 0 and 0.
        EXPECT_EQ(display.active(), 0);
        EXPECT_EQ(display.visible(), 0);
        EXPECT_TRUE(display.page(0).px == pixels_before);
        EXPECT_EQ(display.generation(), generation_before);
    }
}

TEST(Display, PagesOfEachMode) {
    const struct {
        Adapter adapter;
        ModeId mode;
        int pages, width, height, max_colour;
    } cases[] = {
        {Adapter::Vga, ModeId::Ega, 2, 640, 350, 15},
        {Adapter::Ega, ModeId::Cga, 1, 640, 200, 1},
        {Adapter::Cga, ModeId::CgaFour, 1, 320, 200, 3},
        {Adapter::Hercules, ModeId::Hercules, 2, 720, 348, 1},
    };
    for (const auto& c : cases) {
        Display display(c.adapter);
        // The active page is the last one and page 0 is shown, so active and visible differ for
        // the two-page modes.
        ASSERT_EQ(display.select_graphics(c.mode, c.pages - 1, 0), 0) << int(c.mode);
        EXPECT_EQ(display.active(), c.pages - 1);
        EXPECT_EQ(display.visible(), 0);
        for (int p = 0; p < c.pages; ++p) {
            EXPECT_EQ(display.page(p).width, c.width);
            EXPECT_EQ(display.page(p).height, c.height);
            EXPECT_EQ(display.page(p).max_colour, c.max_colour);
            // A newly selected mode starts with every pixel of every page at 0.
            EXPECT_EQ(count(display.page(p), 0), c.width * c.height);
        }
        // active_page is the same object as page(active), not a copy.
        EXPECT_EQ(&display.active_page(), &display.page(c.pages - 1));
    }
}

TEST(Display, SameModeKeepsBothPicturesAnotherModeStartsBlank) {
    Display display;
    ASSERT_EQ(display.select_graphics(ModeId::Ega, 0, 0), 0);
    screen::fill_box(display.active_page(), 0, 0, 9, 9, 4);
    ASSERT_EQ(display.select_graphics(ModeId::Ega, 1, 0), 0);
    screen::fill_box(display.active_page(), 0, 0, 4, 4, 2);
    // fill_box corners are inclusive: 0 to 9 gives 10 by 10 pixels, 0 to 4 gives 25.
    EXPECT_EQ(count(display.page(0), 4), 100);
    EXPECT_EQ(count(display.page(1), 2), 25);

    // Changing only the active and shown pages within the same mode keeps both pictures.
    ASSERT_EQ(display.select_graphics(ModeId::Ega, 0, 1), 0);
    EXPECT_EQ(display.visible(), 1);
    EXPECT_EQ(count(display.page(0), 4), 100);
    EXPECT_EQ(count(display.page(1), 2), 25);

    // Another mode blanks the page, and going back to EGA blanks both of its pages.
    ASSERT_EQ(display.select_graphics(ModeId::CgaFour, 0, 0), 0);
    EXPECT_EQ(count(display.page(0), 0), 320 * 200);
    ASSERT_EQ(display.select_graphics(ModeId::Ega, 0, 0), 0);
    EXPECT_EQ(count(display.page(0), 0), 640 * 350);
    EXPECT_EQ(count(display.page(1), 0), 640 * 350);
}

TEST(Display, ClearBlanksTheActivePageOnlyAndResetsTextPositionAndScale) {
    Display display;
    ASSERT_EQ(display.select_graphics(ModeId::Ega, 1, 0), 0);
    screen::fill_box(display.active_page(), 0, 0, 639, 349, 3);
    ASSERT_EQ(display.select_graphics(ModeId::Ega, 0, 0), 0);
    screen::fill_box(display.active_page(), 0, 0, 639, 349, 5);
    display.locate(10, 20);
    display.pen().scale = 20;
    display.clear();
    EXPECT_EQ(count(display.page(0), 0), 640 * 350);
    // clear blanks only the active page 0; page 1 keeps its colour 3.
    EXPECT_EQ(count(display.page(1), 3), 640 * 350);
    EXPECT_EQ(display.row(), 1);
    EXPECT_EQ(display.column(), 1);
    // clear also returns the pen's scale to 4 after it was set to 20.
    EXPECT_EQ(display.pen().scale, 4);
}

TEST(Display, SelectingAModeResetsThePensScale) {
    Display display;
    ASSERT_EQ(display.select_graphics(ModeId::Ega, 0, 0), 0);
    display.pen().scale = 20;
    // Even reselecting the same mode with other pages resets the scale to 4.
    ASSERT_EQ(display.select_graphics(ModeId::Ega, 1, 1), 0);
    EXPECT_EQ(display.pen().scale, 4);
    display.pen().scale = 10;
    ASSERT_EQ(display.select_graphics(ModeId::Cga, 0, 0), 0);
    EXPECT_EQ(display.pen().scale, 4);
}

TEST(Display, TextColoursPerMode) {
    const struct {
        const char* name;
        ModeId mode;
        int fg_arg, bg_arg;
        // An fg_arg of -1 means neither setter is called, so the case reads the mode's defaults.
        bool foreground_only;  // the one-argument call
        int fg, bg;
    } cases[] = {
        {"EGA default", ModeId::Ega, -1, -1, false, 15, 0},
        {"EGA yellow on blue", ModeId::Ega, 14, 1, false, 14, 1},
        {"EGA foreground only keeps the background", ModeId::Ega, 2, -1, true, 2, 0},
        {"four-colour default", ModeId::CgaFour, -1, -1, false, 3, 0},
        {"four-colour value is the background", ModeId::CgaFour, 1, 0, false, 3, 1},
        {"four-colour one value is the background", ModeId::CgaFour, 1, -1, true, 3, 1},
        {"CGA default lit", ModeId::Cga, -1, -1, false, 1, 0},
        {"CGA foreground only", ModeId::Cga, 0, 1, false, 0, 0},
        {"text mode default", ModeId::Text, -1, -1, false, 7, 0},
    };
    for (const auto& c : cases) {
        Display display;
        if (c.mode == ModeId::Text)
            display.select_text();
        else
            ASSERT_EQ(display.select_graphics(c.mode, 0, 0), 0);
        if (c.foreground_only)
            display.set_foreground(c.fg_arg);
        else if (c.fg_arg >= 0)
            display.set_colour(c.fg_arg, c.bg_arg);
        EXPECT_EQ(display.foreground(), c.fg) << c.name;
        EXPECT_EQ(display.background(), c.bg) << c.name;
    }
    Display hercules(Adapter::Hercules);
    ASSERT_EQ(hercules.select_graphics(ModeId::Hercules, 0, 0), 0);
    // Hercules graphics starts with foreground 1.
    EXPECT_EQ(hercules.foreground(), 1);
}

TEST(Display, GenerationGrowsOnEveryChange) {
    Display display;
    auto last = display.generation();
    // grew is true only when the counter rose since the last check, and then takes the new value
    // as the base for the next one.
    auto grew = [&] {
        const bool up = display.generation() > last;
        last = display.generation();
        return up;
    };
    ASSERT_EQ(display.select_graphics(ModeId::Ega, 0, 0), 0);
    EXPECT_TRUE(grew());
    ASSERT_EQ(display.select_graphics(ModeId::Ega, 0, 1), 0);
    EXPECT_TRUE(grew());
    display.print("A");
    EXPECT_TRUE(grew());
    display.print_line("");
    EXPECT_TRUE(grew());
    display.set_colour(2, 1);
    EXPECT_TRUE(grew());
    display.clear();
    EXPECT_TRUE(grew());
    // touch changes nothing shown yet still raises the counter.
    display.touch();
    EXPECT_TRUE(grew());
    display.select_text();
    EXPECT_TRUE(grew());
}

}  // namespace
