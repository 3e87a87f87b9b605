/*
 * Checks screenshots and the PNG writer by reading the written files back as RGB pixels. Each shot
 * test goes through `shoot`: a Machine runs on a HeadlessHost whose script is a single "shot"
 * line, the test's lambda draws, and a call to inkey makes the host run that step and write the
 * file. The test then checks sizes and sampled pixels for the EGA palette and its background, the
 * two- and four-colour modes, text drawn in the 8x14 font, and the choice of page. Separate tests
 * call write_png directly for a round trip and for its error string.
 */
#include "screen/png_write.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "tests/support/temp_folder.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "screen/errors.h"
#include "screen/font.h"
#include "screen/host/host_headless.h"
#include "screen/machine.h"
#include "tests/support/png_read.h"

namespace screen {
namespace {

constexpr std::array<std::uint32_t, 16> kEga = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Lets `draw` set up the machine, then has the headless host take the shot the way a script
// does (at the program's next key poll) and reads the written file back.
testsupport::PngPicture shoot(const std::function<void(Machine&)>& draw,
                              const std::string& page = "", Adapter adapter = Adapter::Vga) {
    // Each call writes into a folder of its own, so repeated shots in one test never read each
    // other's file.
    TempFolder folder;
    const std::string file = folder.at("shot.png");
    HeadlessHost host("shot " + file + (page.empty() ? "" : " " + page) + "\n");
    MachineOptions options;
    options.adapter = adapter;
    Machine machine(host, options);
    draw(machine);
    // The host's stderr output is captured and dropped at the next step; the test only looks at
    // the end status and the file.
    testing::internal::CaptureStderr();
    int status = 0;
    try {
        // The key poll runs the script's one step; once it is used up the host ends the program by
        // throwing ProgramEnd, and status stays 0 if nothing is thrown, which fails the check
        // below.
        machine.inkey();
    } catch (const ProgramEnd& end) {
        status = end.status;
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 3);  // the script is used up after the shot
    auto picture = testsupport::read_png(file);
    EXPECT_TRUE(picture.has_value());
    // When reading fails the EXPECT above has already recorded it, and callers get an empty
    // picture, so their width and height ASSERTs stop the test.
    return picture.value_or(testsupport::PngPicture{});
}

// Sixteen bars 40 pixels wide, bar i in colour i, over the top 20 rows.
void bars(Machine& m) {
    // Bar i spans x = 40i to 40i+39, so the 16 bars cover exactly 640 columns and x = 40i+20 is
    // the middle of bar i.
    for (int i = 0; i < 16; ++i) m.fill_box(i * 40, 0, i * 40 + 39, 19, i);
}

TEST(PngShots, EgaShowsTheStandardSixteenColours) {
    const auto shot = shoot([](Machine& m) {
        m.screen(ModeId::Ega, 0);
        bars(m);
    });
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 350);
    // Row 10 is halfway down the 20-row bars; each colour index must come out as its entry in
    // kEga.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(shot.at(i * 40 + 20, 10), kEga[i]) << "colour " << i;
    // (320, 200) lies below the bars and was never drawn, so it is colour 0.
    EXPECT_EQ(shot.at(320, 200), 0x000000u);
}

TEST(PngShots, EgaShowsColourZeroAsTheBackground) {
    const auto shot = shoot([](Machine& m) {
        m.screen(ModeId::Ega, 0);
        bars(m);
        // A background of 1 changes how colour 0 shows, both in bar 0 and in the undrawn page; the
        // other fifteen indices keep their kEga colours.
        m.color(15, 1);
    });
    EXPECT_EQ(shot.at(20, 10), 0x0000AAu);    // the colour-0 bar
    EXPECT_EQ(shot.at(320, 200), 0x0000AAu);  // the blank rest of the page
    for (int i = 1; i < 16; ++i) EXPECT_EQ(shot.at(i * 40 + 20, 10), kEga[i]) << "colour " << i;
}

struct TwoColourCase {
    Adapter adapter;
    ModeId mode;
    int width;
    int height;
};

TEST(PngShots, TwoColourModesShowBlackAndWhite) {
    for (const TwoColourCase& c : {TwoColourCase{Adapter::Cga, ModeId::Cga, 640, 200},
                                   TwoColourCase{Adapter::Hercules, ModeId::Hercules, 720, 348}}) {
        const auto shot = shoot(
            [&](Machine& m) {
                m.screen(c.mode, 0);
                m.fill_box(0, 0, 9, 9, 1);
                // Colour 20 is stored as the mode's highest colour, so this square shows lit just
                // like the colour-1 square.
                m.fill_box(10, 0, 19, 9, 20);  // above the highest colour: lit
                m.color(0, 1);                 // no background in these modes
            },
            "", c.adapter);
        ASSERT_EQ(shot.width, c.width);
        ASSERT_EQ(shot.height, c.height);
        EXPECT_EQ(shot.at(5, 5), 0xFFFFFFu);
        EXPECT_EQ(shot.at(15, 5), 0xFFFFFFu);
        // Both x = 25 and the far corner were never drawn; colour 0 stays black even after
        // color(0, 1).
        EXPECT_EQ(shot.at(25, 5), 0x000000u);
        EXPECT_EQ(shot.at(c.width - 1, c.height - 1), 0x000000u);
    }
}

TEST(PngShots, FourColourModeShowsBackgroundAndItsPalette) {
    struct Case {
        int background;
        std::uint32_t zero;
    };
    // A background of -1 means color() is never called, so colour 0 keeps its default.
    for (const Case& c : {Case{-1, 0x000000}, Case{1, 0x0000AA}, Case{6, 0xAA5500}}) {
        const auto shot = shoot([&](Machine& m) {
            m.screen(ModeId::CgaFour, 0);
            for (int i = 0; i < 4; ++i) m.fill_box(i * 10, 0, i * 10 + 9, 9, i);
            if (c.background >= 0) m.color(c.background);
        });
        ASSERT_EQ(shot.width, 320);
        ASSERT_EQ(shot.height, 200);
        EXPECT_EQ(shot.at(5, 5), c.zero) << c.background;
        // Colours 1 to 3 must keep the same RGB whichever background is set; only colour 0 follows
        // the background.
        EXPECT_EQ(shot.at(15, 5), 0x55FFFFu);
        EXPECT_EQ(shot.at(25, 5), 0xFF55FFu);
        EXPECT_EQ(shot.at(35, 5), 0xFFFFFFu);
    }
}

TEST(PngShots, TextModeShowsTheTextScreenInTheFont) {
    const auto shot = shoot([](Machine& m) {
        m.locate(2, 3);
        m.print("A");
    });
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 350);
    const Font& font = font_8x14();
    int lit = 0;
    // Row 2, column 3 is the cell at (16, 14); everything else stays black.
    for (int y = 0; y < 28; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool in_cell = x >= 16 && x < 24 && y >= 14 && y < 28;
            const bool expect = in_cell && font.lit('A', x - 16, y - 14);
            lit += expect;
            EXPECT_EQ(shot.at(x, y), expect ? 0xAAAAAAu : 0u) << x << "," << y;
        }
    }
    // Requires more than 10 lit glyph pixels, so a blank glyph cannot pass the per-pixel checks.
    EXPECT_GT(lit, 10);
}

TEST(PngShots, TakeTheVisiblePageOrTheNamedOne) {
    const auto draw = [](Machine& m) {
        m.screen(ModeId::Ega, 1, 0);  // drawing on page 1 while page 0 shows
        m.fill_box(0, 0, 9, 9, 14);
    };
    // With no page named the shot takes visible page 0, which stays black; naming page 1 shows the
    // yellow square drawn there.
    EXPECT_EQ(shoot(draw).at(5, 5), 0x000000u);
    EXPECT_EQ(shoot(draw, "1").at(5, 5), 0xFFFF55u);
    EXPECT_EQ(shoot(draw, "0").at(5, 5), 0x000000u);
}

TEST(PngWrite, WritesThePictureItIsGiven) {
    TempFolder folder;
    // Only two of the six pixels are set, so the round trip must also keep the untouched ones at
    // their default.
    RgbImage image(3, 2);
    image.set(0, 0, {1, 2, 3});
    image.set(2, 1, {250, 128, 7});
    ASSERT_EQ(write_png(folder.at("x.png"), image), "");
    const auto back = testsupport::read_png(folder.at("x.png"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgb, image.rgb);
}

TEST(PngWrite, ReportsAFileItCannotWrite) {
    TempFolder folder;
    RgbImage image(2, 2);
    // A path inside a missing folder and an image with no pixels must both return a non-empty
    // message; success returns "".
    EXPECT_NE(write_png(folder.at("missing/x.png"), image), "");
    EXPECT_NE(write_png(folder.at("empty.png"), RgbImage{}), "");
}

}  // namespace
}  // namespace screen
