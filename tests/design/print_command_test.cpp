// The Print command: the chart PDF written into the program's folder under the pattern's
// name, in the current print type, with the design screen as it was afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "design/print/print_command.h"
#include "design/program.h"
#include "design/stitch.h"
#include "tests/design/support/message_shot.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"
#include "tests/support/pdf_tools.h"

namespace {

using namespace design;
using testing_support::RectIs;
using testing_support::Session;

// The key script runs after the title is skipped. startup() comes before the stitches are placed,
// so they land in a running editor's grid. Ten code-4 stitches fill row 4 from column 3 to 12, and
// five code-1 stitches fill column 7 from row 5 to 9.
struct Editor {
    explicit Editor(const std::string& keys) : s(std::string(testing_support::kSkipTitle) + keys) {
        s.startup();
        for (int c = 3; c <= 12; ++c) PLACESTITCH(s.g(), c, 4, 4);
        for (int r = 5; r <= 9; ++r) PLACESTITCH(s.g(), 7, r, 1);
    }
    Program& g() { return s.g(); }
    std::string file(const std::string& name) const { return (s.folder() / name).string(); }
    Session s;
};

// Reads at most n bytes. Resizing to gcount means a shorter file returns only what it holds, not
// trailing zero bytes.
std::string head_of(const std::string& path, std::size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), std::streamsize(n));
    bytes.resize(std::size_t(in.gcount()));
    return bytes;
}

struct PrintCase {
    const char* pattern_name;
    const char* print_type;
    const char* file;
    const char* title;  // a line of the chart's text
};

// Each case gets a fresh editor. "key a" dismisses the message, so the next key read must be "b",
// which shows that the message takes exactly one key. Success must also leave the screen pixels
// unchanged and sound no tones.
TEST(PrintCommand, WritesTheChartAndLeavesTheScreenAsItWas) {
    const PrintCase cases[] = {
        {"FLOWER.PAT", "L", "FLOWER.PDF", "FLOWER - Large symbol chart"},
        {"", "C", "PATTERN.PDF", "PATTERN - Colour chart"},
        {"ROSE.PAT", "S", "ROSE.PDF", "ROSE - Small overview chart"},
    };
    for (const auto& tc : cases) {
        Editor e("key a\nkey b\n");
        // pattern_name and print_type are set after startup, so the chart takes its name and type
        // from them. An empty name falls back to PATTERN.PDF.
        e.g().pattern_name = tc.pattern_name;
        e.g().print_type = tc.print_type;
        const auto before = e.s.page(0).px;
        PRINTPAT(e.g());
        const std::string path = e.file(tc.file);
        ASSERT_TRUE(std::filesystem::exists(path)) << tc.file;
        EXPECT_EQ(head_of(path, 5), "%PDF-") << tc.file;
        EXPECT_NE(test_support::pdf_text(path).find(tc.title), std::string::npos) << tc.file;
        EXPECT_TRUE(e.s.page(0).px == before) << tc.file << ": the design screen differs";
        EXPECT_EQ(e.s.m().inkey(), "b") << "one key ends the message";
        EXPECT_TRUE(e.s.tones().empty()) << tc.file;
    }
}

TEST(PrintCommand, AClickAlsoEndsTheMessage) {
    Editor e("click 100 100\nkey b\n");
    PRINTPAT(e.g());
    EXPECT_TRUE(std::filesystem::exists(e.file("PATTERN.PDF")));
    std::string next;
    while (next.empty()) next = e.s.m().inkey();  // the release of the click comes first
    EXPECT_EQ(next, "b");
    // This region is the message line, and the check needs it filled with colour 7 after the
    // click.
    EXPECT_TRUE(RectIs(e.s.page(0), 14, 317, 426, 340, 7));
}

TEST(PrintCommand, FailureBeepsReportsAndLosesNothing) {
    // The folder in the chart's place is something to replace: Y, then the error message.
    Editor e("key y\nkey a\nkey b\n");
    e.g().pattern_name = "FLOWER.PAT";
    // The directory has a file inside, so replacing it as a chart cannot succeed. The test then
    // checks that the file inside survives.
    std::filesystem::create_directory(e.file("FLOWER.PDF"));
    std::ofstream(e.file("FLOWER.PDF") + "/keep.txt") << "kept";
    const auto before = e.s.page(0).px;
    const Grid grid_before = e.g().grid;
    PRINTPAT(e.g());
    EXPECT_TRUE(std::filesystem::is_directory(e.file("FLOWER.PDF")));
    EXPECT_TRUE(std::filesystem::exists(e.file("FLOWER.PDF") + "/keep.txt"));
    const auto tones = e.s.tones();
    // Failure sounds exactly three tones, the first being (700, 1). The grid, the screen and the
    // pattern name must all come through unchanged.
    ASSERT_EQ(tones.size(), 3u);
    EXPECT_EQ(tones[0], std::make_pair(700, 1));
    EXPECT_EQ(e.s.m().inkey(), "b") << "one key ends the error message";
    EXPECT_TRUE(e.s.page(0).px == before);
    EXPECT_TRUE(e.g().grid.cells == grid_before.cells);
    EXPECT_EQ(e.g().pattern_name, "FLOWER.PAT");
}

TEST(PrintCommand, MessagesNameTheChartFile) {
    const TempFolder shots;
    for (bool fail : {false, true}) {
        // Each run saves its own screenshot, so the success and error messages are checked
        // separately.
        const auto shot = shots.path / (fail ? "error.png" : "done.png");
        // A failing chart is first asked about: the folder in its place is to be replaced.
        Editor e(std::string(fail ? "key y\n" : "") + "shot " + shot.string() + "\nkey a\n");
        e.g().pattern_name = "FLOWER.PAT";
        if (fail) std::filesystem::create_directory(e.file("FLOWER.PDF"));
        PRINTPAT(e.g());
        EXPECT_TRUE(testing_support::MessageShows(
            testing_support::shot_at(shot),
            fail ? "Error writing FLOWER.PDF" : "Chart written to FLOWER.PDF  Press a key"));
        EXPECT_TRUE(RectIs(e.s.page(0), 14, 317, 426, 340, 7)) << "the message line is cleared";
    }
}

TEST(PrintCommand, RKeyOfTheMainLoopPrints) {
    // The script presses r, then Space, Esc and y. The run must end with status 0, and with no
    // pattern name the chart is written as PATTERN.PDF.
    Session s(std::string(testing_support::kSkipTitle) + "key r\nkey Space\nkey Esc\nkey y\n");
    EXPECT_EQ(s.run(), 0);
    EXPECT_TRUE(std::filesystem::exists(s.folder() / "PATTERN.PDF"));
}

}  // namespace
