// npimport and npexport as a user runs them: pictures and OXS designs in, pictures and OXS
// out, and every kind of bad input ending with status 2 and nothing written.
#include <gtest/gtest.h>

#include <regex>

#include "pattern/colours.h"
#include "pattern/pat_layouts.h"
#include "pattern/picture.h"
#include "tests/pattern/support/tool_run.h"

namespace {

using namespace tool_testing;
using pattern::Grid;
using pattern::kEmpty;

// Packs a thread colour's components as 0xRRGGBB, the form the picture helpers take.
std::uint32_t rgb_of(int code) {
    const auto& t = pattern::kThreadColours[std::size_t(code)];
    return (std::uint32_t(t.r) << 16) | (std::uint32_t(t.g) << 8) | t.b;
}

// Columns of 5 pixels in blue, red, green and yellow, 20 x 10 pixels.
constexpr int kStripeCodes[] = {1, 4, 2, 14};
// x / 5 picks the stripe and % 4 repeats the four colours, so x 0–4 is code 1, 5–9 code 4, 10–14
// code 2 and 15–19 code 14.
std::uint32_t stripes(int x, int) {
    return rgb_of(kStripeCodes[(x / 5) % 4]);
}

// The grid's stitched cells as (column, row) -> code, relative to the design's top-left.
std::map<std::pair<int, int>, int> shape(const Grid& g) {
    // Grid cells are numbered from 1, and subtracting the stitched extents' left and top makes the
    // first stitched cell (0, 0), so designs can be compared wherever they were placed.
    std::map<std::pair<int, int>, int> out;
    const auto e = pattern::stitched_extents(g);
    for (int r = 1; r <= pattern::kRows; ++r)
        for (int c = 1; c <= pattern::kColumns; ++c)
            if (g.at(c, r) != kEmpty) out[{c - e.left, r - e.top}] = g.at(c, r);
    return out;
}

// A 20 x 10 picture gives one cell per pixel, placed at columns 91–110 and rows 66–75. (c - 91) /
// 5 then picks the same stripe the picture had.
TEST(Npimport, StripedPictureBecomesCentredCellsOfThoseColours) {
    TempFolder f;
    write_bytes(f / "stripes.png", png_file(20, 10, stripes));
    const auto r = run_tool("npimport", f.path, {"stripes.png", "stripe"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "STRIPE.PAT: 20 x 10 cells, 4 colours, 200 stitches\n");
    const Grid g = read_pat(f / "STRIPE.PAT");
    const auto e = pattern::stitched_extents(g);
    EXPECT_EQ((std::array{e.left, e.right, e.top, e.bottom}), (std::array{91, 110, 66, 75}));
    for (int r = 66; r <= 75; ++r)
        for (int c = 91; c <= 110; ++c) ASSERT_EQ(g.at(c, r), kStripeCodes[(c - 91) / 5]);
}

// 160 pixels at --width 40 is 4 pixels per cell, giving 40 x 20 cells. Pixels left of x 80 fall in
// cell columns 0–19, so those cells must be blue and the rest yellow.
TEST(Npimport, JpegIsScaledByAreaToTheGivenWidth) {
    TempFolder f;
    // 160 x 80 pixels of blue and yellow quarters across: 40 x 20 cells at --width 40.
    write_bytes(f / "photo.jpg",
                jpeg_file(160, 80, [](int x, int) { return rgb_of(x < 80 ? 1 : 14); }));
    const auto r = run_tool("npimport", f.path, {"photo.jpg", "PHOTO", "--width", "40"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "PHOTO.PAT: 40 x 20 cells, 2 colours, 800 stitches\n");
    const auto cells = shape(read_pat(f / "PHOTO.PAT"));
    ASSERT_EQ(cells.size(), 800u);
    for (const auto& [at, code] : cells) ASSERT_EQ(code, at.first < 20 ? 1 : 14) << at.first;
}

// The white picture border is not stitched, so only the 4 x 3 box gives stitches: 12. With
// --background none every pixel is stitched: 10 x 9 = 90.
TEST(Npimport, BorderColourIsLeftAsCloth) {
    TempFolder f;
    // A red 4 x 3 box on a white picture of 10 x 9.
    write_bytes(f / "box.png", png_file(10, 9, [](int x, int y) {
                    return x >= 3 && x < 7 && y >= 2 && y < 5 ? rgb_of(4) : 0xFFFFFFu;
                }));
    const auto r = run_tool("npimport", f.path, {"box.png", "BOX"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "BOX.PAT: 10 x 9 cells, 1 colour, 12 stitches\n");
    const auto cells = shape(read_pat(f / "BOX.PAT"));
    EXPECT_EQ(cells.size(), 12u);
    // --background none keeps the white as stitches.
    const auto all = run_tool("npimport", f.path, {"box.png", "ALL", "--background", "none"});
    EXPECT_EQ(all.out, "ALL.PAT: 10 x 9 cells, 2 colours, 90 stitches\n");
}

// The two most used colours are kept: blue with 48 pixels and red with 24. The 8 green pixels are
// still stitched (80 in all) but in one of the kept codes, and the set of codes shows no green
// remains. This also checks the --name=value form of options.
TEST(Npimport, ColoursLimitKeepsTheMostUsed) {
    TempFolder f;
    // 12 columns blue, 6 red, 2 green: two colours kept, green goes to the nearer of them.
    write_bytes(f / "three.png", png_file(20, 4, [](int x, int) {
                    return rgb_of(x < 12 ? 1 : x < 18 ? 4 : 2);
                }));
    const auto r =
        run_tool("npimport", f.path, {"three.png", "TWO", "--colours=2", "--background=none"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "TWO.PAT: 20 x 4 cells, 2 colours, 80 stitches\n");
    std::set<int> codes;
    for (const auto& [at, code] : shape(read_pat(f / "TWO.PAT"))) codes.insert(code);
    EXPECT_EQ(codes, (std::set<int>{1, 4}));
}

// An existing pattern gives status 1, not the 2 used for bad input, and leaves the old bytes.
// --force replaces it, and no temporary or extra file is left in the folder.
TEST(Npimport, RefusesToReplaceAPatternWithoutForce) {
    TempFolder f;
    write_bytes(f / "s.png", png_file(20, 10, stripes));
    write_bytes(f / "STRIPE.PAT", "old");
    auto r = run_tool("npimport", f.path, {"s.png", "STRIPE"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("STRIPE.PAT exists"), std::string::npos) << r.err;
    EXPECT_EQ(read_bytes(f / "STRIPE.PAT"), "old");
    r = run_tool("npimport", f.path, {"s.png", "STRIPE", "--force"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(shape(read_pat(f / "STRIPE.PAT")).size(), 200u);
    EXPECT_EQ(f.names(), (std::set<std::string>{"STRIPE.PAT", "s.png"}));
}

// Offset 16 in a PNG is where the IHDR chunk's 4-byte width and then height begin, after the
// 8-byte signature and the chunk's length and type.
std::string big_header_png() {
    // A PNG whose header claims 100,000 x 100,000 pixels.
    std::string png = png_file(2, 2, stripes);
    const unsigned char size[8] = {0, 1, 0x86, 0xA0, 0, 1, 0x86, 0xA0};
    png.replace(16, 8, reinterpret_cast<const char*>(size), 8);
    return png;
}

// Every case must end with status 2, the expected message, an error text starting "npimport: " and
// a folder holding only in.png. The JPEG cases also go into in.png, so the expected "cut short"
// shows the format is judged by content, not by name.
TEST(Npimport, BadInputEndsWithStatusTwoAndWritesNothing) {
    const std::string good = png_file(20, 10, stripes);
    const std::string jpeg = jpeg_file(64, 64, stripes);
    std::string zero = png_file(2, 2, stripes);
    // Zeroes both width and height in the header, which must be reported as empty.
    zero.replace(16, 8, std::string(8, '\0'));
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {"not a picture", "hello\n", {"in.png", "OUT"}, "not a PNG or JPEG picture"},
        {"truncated PNG", good.substr(0, good.size() / 2), {"in.png", "OUT"}, "cut short"},
        {"truncated JPEG", jpeg.substr(0, jpeg.size() / 2), {"in.png", "OUT"}, "cut short"},
        {"0 x 0", zero, {"in.png", "OUT"}, "empty"},
        {"huge header", big_header_png(), {"in.png", "OUT"}, "too large"},
        {"unknown option", good, {"in.png", "OUT", "--sharpen"}, "unknown option --sharpen"},
        {"bad width", good, {"in.png", "OUT", "--width", "201"}, "--width"},
        {"bad dither", good, {"in.png", "OUT", "--dither", "ordered"}, "--dither"},
        {"bad background", good, {"in.png", "OUT", "--background", "#12345"}, "--background"},
        {"bad name", good, {"in.png", "TOOLONGNAME"}, "1 to 8"},
        {"missing file", good, {"nothere.png", "OUT"}, "cannot read nothere.png"},
        {"one argument", good, {"in.png"}, "expected a PICTURE and a NAME"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        TempFolder f;
        write_bytes(f / "in.png", tc.bytes);
        const auto r = run_tool("npimport", f.path, tc.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(tc.message), std::string::npos) << r.err;
        // rfind with position 0 only matches at the start, so this checks the error text begins
        // with the tool name.
        EXPECT_EQ(r.err.rfind("npimport: ", 0), 0u) << r.err;
        EXPECT_EQ(f.names(), std::set<std::string>{"in.png"});
    }
}

// OXS fixtures in the layouts other programs write.
const char* const kOxsOneLine =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<chart>
<format comments01="fixture"/>
<properties oxsversion="1.0" software="other" chartheight="3" chartwidth="4" charttitle="T" palettecount="2"/>
<palette>
<palette_item index="0" number="cloth" name="cloth" color="FFFFFF"/>
<palette_item index="1" number="310" name="Black" color="000000"/>
<palette_item index="2" number="321" name="Red" color="C72B3B"/>
<palette_item index="3" number="666" name="Bright Red" color="E31D42"/>
</palette>
<fullstitches>
<stitch x="0" y="0" palindex="1"/>
<stitch x="3" y="0" palindex="2"/>
<stitch x="3" y="2" palindex="3"/>
<stitch x="1" y="1" palindex="0"/>
</fullstitches>
<partstitches>
<partstitch x="2" y="2" palindex1="1" palindex2="0" direction="1"/>
</partstitches>
<backstitches>
<backstitch x1="0" y1="0" x2="1" y2="1" palindex="1"/>
<backstitch x1="1" y1="1" x2="2" y2="1" palindex="1"/>
</backstitches>
</chart>
)";

// The same kind of chart with attributes spread over lines, spaces around '=', lower-case hex
// colours and an explicit closing palette_item tag.
const char* const kOxsSpread =
    R"(<?xml version="1.0"?>
<chart>
  <properties
      chartwidth = "2"
      chartheight = "2"
      charttitle = "spread" >
  </properties>
  <palette>
    <palette_item
        index="0" number="cloth" name="cloth"
        color="ffffff" />
    <palette_item
        index="1"
        number="797"
        name="Royal Blue"
        color="0000aa"></palette_item>
  </palette>
  <fullstitches>
    <stitch
        x="1"
        y="1"
        palindex="1" />
  </fullstitches>
</chart>
)";

// A chart whose fullstitches element is empty and self-closing, with only the cloth palette entry.
const char* const kOxsEmpty =
    R"(<?xml version="1.0"?><chart><properties chartwidth="5" chartheight="5"/><palette><palette_item index="0" color="FFFFFF"/></palette><fullstitches/></chart>)";

// In the one-line chart the cloth-coloured stitch at (1, 1) is not counted, leaving 3. Black
// becomes code 0 and both reds share code 12, which is the one merged colour. The part stitch is
// counted and then dropped. In the spread chart the single stitch at (1, 1) ends up at (0, 0)
// after shape().
TEST(Npimport, ReadsOxsInTheLayoutsOtherProgramsWrite) {
    struct Case {
        const char* what;
        const char* xml;
        const char* summary;
        std::map<std::pair<int, int>, int> cells;  // relative to the design's top-left
    };
    const Case cases[] = {
        {"attributes on one line",
         kOxsOneLine,
         "4 x 3 cells, 2 colours, 3 stitches, 1 colour merged, 3 part stitches, backstitches "
         "and ornaments left out",
         {{{0, 0}, 0}, {{3, 0}, 12}, {{3, 2}, 12}}},
        {"attributes on several lines",
         kOxsSpread,
         "2 x 2 cells, 1 colour, 1 stitch, 0 colours merged, 0 part stitches, backstitches and "
         "ornaments left out",
         {{{0, 0}, 1}}},
        {"empty fullstitches",
         kOxsEmpty,
         "5 x 5 cells, 0 colours, 0 stitches, 0 colours merged, 0 part stitches, backstitches "
         "and ornaments left out",
         {}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        TempFolder f;
        write_bytes(f / "in.oxs", tc.xml);
        const auto r = run_tool("npimport", f.path, {"in.oxs", "DESIGN"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, std::string("DESIGN.PAT: ") + tc.summary + "\n");
        EXPECT_EQ(shape(read_pat(f / "DESIGN.PAT")), tc.cells);
    }
}

// Each bad chart must end with status 2, its message and only in.oxs in the folder. The chart is 4
// x 3 with coordinates from 0, so x 4 and y -1 both lie outside it. palindex 7 has no palette
// item, and entities declared in a DOCTYPE are refused by name.
TEST(Npimport, MalformedOxsEndsWithStatusTwoAndWritesNothing) {
    const std::string head =
        R"(<chart><properties chartwidth="4" chartheight="3"/><palette><palette_item index="0" color="FFFFFF"/><palette_item index="1" color="AA0000"/></palette><fullstitches>)";
    const std::string tail = "</fullstitches></chart>";
    struct Case {
        const char* what;
        std::string xml;
        const char* message;
    };
    const Case cases[] = {
        {"not XML", "<chart><properties chartwidth=\"4\"", "not well-formed XML"},
        {"stitch outside the chart", head + R"(<stitch x="4" y="0" palindex="1"/>)" + tail,
         "outside the 4 x 3 chart"},
        {"negative stitch", head + R"(<stitch x="0" y="-1" palindex="1"/>)" + tail,
         "outside the 4 x 3 chart"},
        {"palindex with no palette item", head + R"(<stitch x="0" y="0" palindex="7"/>)" + tail,
         "palette index 7"},
        {"billion laughs",
         R"(<?xml version="1.0"?>
<!DOCTYPE chart [
 <!ENTITY lol "lol">
 <!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
 <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
]>
<chart><properties chartwidth="4" chartheight="3" charttitle="&lol3;"/></chart>)",
         "DOCTYPE"},
        {"internal entity without DOCTYPE use", head + "&amp;" + tail, ""},
        {"too large", R"(<chart><properties chartwidth="201" chartheight="10"/></chart>)",
         "at most 200 x 140"},
        {"no size", R"(<chart><palette/></chart>)", "chartwidth"},
        {"not a chart", R"(<svg width="3"/>)", "not an OXS chart"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        TempFolder f;
        write_bytes(f / "in.oxs", tc.xml);
        const auto r = run_tool("npimport", f.path, {"in.oxs", "DESIGN"});
        // The one row that must succeed is picked out by its name starting with "internal", and
        // its empty message is never checked.
        if (std::string(tc.what).rfind("internal", 0) == 0) {
            // A predefined entity in text is plain XML and accepted.
            EXPECT_EQ(r.status, 0) << r.err;
            continue;
        }
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(tc.message), std::string::npos) << r.err;
        EXPECT_EQ(f.names(), std::set<std::string>{"in.oxs"});
    }
}

// A pattern of several colours (no white: white stitches and white cloth look alike in a
// picture), made by npimport so it sits where npimport centres designs.
Grid made_pattern(TempFolder& f) {
    // Pixels where (x + y) % 7 is 0 are white and become cloth through --background #FFFFFF. The
    // rest take codes (3x + 5y) % 15, so many colours appear.
    write_bytes(f / "src.png", png_file(23, 11, [](int x, int y) {
                    if ((x + y) % 7 == 0) return 0xFFFFFFu;
                    return rgb_of((x * 3 + y * 5) % 15);
                }));
    const auto r = run_tool("npimport", f.path, {"src.png", "ORIG", "--background", "#FFFFFF"});
    EXPECT_EQ(r.status, 0) << r.err;
    return read_pat(f / "ORIG.PAT");
}

// Each case exports ORIG.PAT and imports the result again, and the whole grid, positions included,
// must match. That holds because npimport places designs the same way both times. The cases also
// check a name given without extension and in lower case.
TEST(Npexport, PictureAndOxsRoundTripThroughNpimport) {
    TempFolder f;
    const Grid original = made_pattern(f);
    const auto e = pattern::stitched_extents(original);
    ASSERT_FALSE(e.empty());
    struct Case {
        std::vector<std::string> export_args;
        std::vector<std::string> import_args;
    };
    // The exported picture has one cell of cloth on each side, so importing at width + 2 cells
    // maps each exported cell back to one cell.
    const std::string w = std::to_string(e.width() + 2);  // the picture's cloth margin
    const Case cases[] = {
        {{"ORIG.PAT", "one.png", "--cell", "1"}, {"one.png", "BACK1"}},
        {{"ORIG", "eight.png"}, {"eight.png", "BACK8", "--width", w}},
        {{"orig.pat", "out.oxs"}, {"out.oxs", "BACKX"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.export_args[1]);
        const auto x = run_tool("npexport", f.path, tc.export_args);
        ASSERT_EQ(x.status, 0) << x.err;
        const auto i = run_tool("npimport", f.path, tc.import_args);
        ASSERT_EQ(i.status, 0) << i.err;
        const Grid back = read_pat(f / (tc.import_args[1] + ".PAT"));
        EXPECT_TRUE(back.cells == original.cells);
    }
}

// Two cells at --cell 4 with a cell of margin around them: (2 + 2) x 4 = 16 pixels wide and (1 +
// 2) x 4 = 12 high. Pixels 4–7 hold the first cell and 8–11 the second, and (1, 1) and (12, 4)
// fall in the white margin.
TEST(Npexport, PictureShowsEachStitchAsASquareOfItsColour) {
    TempFolder f;
    write_bytes(f / "P.PAT", "10,11,5,5\r\n\"%%%)\"\r\n");  // blue at 10, magenta at 11
    ASSERT_EQ(run_tool("npexport", f.path, {"P.PAT", "p.png", "--cell", "4"}).status, 0);
    std::string error;
    pattern::Picture pic;
    ASSERT_TRUE(pattern::read_picture(read_bytes(f / "p.png"), pic, error)) << error;
    EXPECT_EQ(pic.width, 16);  // 2 cells and a cell of margin each side
    EXPECT_EQ(pic.height, 12);
    auto px = [&](int x, int y) {
        const auto* p = &pic.rgba[(std::size_t(y) * 16 + std::size_t(x)) * 4];
        return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    };
    EXPECT_EQ(px(1, 1), 0xFFFFFFu);
    EXPECT_EQ(px(4, 4), rgb_of(1));
    EXPECT_EQ(px(7, 7), rgb_of(1));
    EXPECT_EQ(px(8, 4), rgb_of(5));
    EXPECT_EQ(px(12, 4), 0xFFFFFFu);

    // In the SVG each stitch is a rect in pixel units with its colour in upper-case hex, and
    // --grid adds lines stroked in light grey.
    ASSERT_EQ(run_tool("npexport", f.path, {"P.PAT", "p.svg", "--cell", "4", "--grid"}).status, 0);
    const std::string svg = read_bytes(f / "p.svg");
    EXPECT_NE(svg.find(R"(<rect x="4" y="4" width="4" height="4" fill="#0000AA"/>)"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find(R"(fill="#AA00AA")"), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#C0C0C0\""), std::string::npos);
}

TEST(Npexport, OxsNamesThreadsFromThreadsTxt) {
    TempFolder f;
    write_bytes(f / "P.PAT", "10,11,5,5\r\n\"%%%(\"\r\n");  // blue and red
    write_bytes(f / "THREADS.TXT", "4 321 Red\nnonsense\n1 820 Royal Blue Very Dark\n");
    const auto r = run_tool("npexport", f.path, {"P.PAT", "p.oxs"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("THREADS.TXT line 2"), std::string::npos) << r.err;
    const std::string xml = read_bytes(f / "p.oxs");
    EXPECT_NE(xml.find(R"(number="321" name="Red" color="AA0000")"), std::string::npos) << xml;
    EXPECT_NE(xml.find(R"(number="820" name="Royal Blue Very Dark" color="0000AA")"),
              std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("palette_item index=\"3\""), std::string::npos) << "only colours used";
}

// BAD.PAT and GOOD.PAT differ only in the length of their second line, and only GOOD.PAT is read
// as a pattern. After every case the folder must hold just these two files, so no output was
// written.
TEST(Npexport, BadInputEndsWithStatusTwoAndWritesNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {"not a pattern", {"BAD.PAT", "o.png"}, "not a pattern file"},
        {"missing", {"NONE.PAT", "o.png"}, "cannot read NONE.PAT"},
        {"unknown kind", {"GOOD.PAT", "o.gif"}, ".png, .svg or .oxs"},
        {"bad cell", {"GOOD.PAT", "o.png", "--cell", "0"}, "--cell"},
        {"unknown option", {"GOOD.PAT", "o.png", "--zoom"}, "unknown option --zoom"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        TempFolder f;
        write_bytes(f / "BAD.PAT", "1,1,1,1\r\n\"%\"\r\n");
        write_bytes(f / "GOOD.PAT", "1,1,1,1\r\n\"%%\"\r\n");
        const auto r = run_tool("npexport", f.path, tc.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(tc.message), std::string::npos) << r.err;
        EXPECT_EQ(f.names(), (std::set<std::string>{"BAD.PAT", "GOOD.PAT"}));
    }
}

}  // namespace
