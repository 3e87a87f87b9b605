// NPCOLOR run as a process on the headless host: start-up failures, the refused move, the
// exit question, and the cloth page as start-up leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/design/support/process.h"
#include "tests/design/support/session.h"
#include "tests/support/png_read.h"

namespace {

using testing_support::built_program;
using testing_support::run_process;

// Fixture that gives each test its own temporary folder, with LOGO.HQW copied in when the source
// tree has it, and that starts the built NPCOLOR there, fed a key script.
class NpcolorProcess : public ::testing::Test {
  protected:
    void SetUp() override {
        // The copy is skipped when the source tree has no logo, so the start-up failure test
        // removes the copy and puts it back for each of its cases.
        if (std::filesystem::exists(logo_source()))
            std::filesystem::copy_file(logo_source(), folder / "LOGO.HQW");
    }
    static std::filesystem::path logo_source() {
        return std::string(NEEDLEPAD_SOURCE_DIR) + "/data/LOGO.HQW";
    }
    // env is taken by value, so filling in COMSPEC never changes the caller's map; a COMSPEC the
    // caller gives wins over the default.
    testing_support::ProcessResult run(const std::string& script,
                                       std::map<std::string, std::string> env = {}) {
        // /bin/sh exists on the host, so tests that are not about the shell check get past it.
        if (!env.count("COMSPEC")) env["COMSPEC"] = "/bin/sh";
        return run_process(built_program("NPCOLOR"), folder, env, script);
    }
    // temp is declared before folder, so it is built first and folder can copy its path.
    TempFolder temp;  // removed with everything in it after the test
    std::filesystem::path folder = temp.path;
};

TEST_F(NpcolorProcess, MissingShellPrintsItsValueAndEnds) {
    const auto r = run("key Space\n", {{"COMSPEC", "/no/such/COMMAND.COM"}});
    EXPECT_EQ(r.status, 1);
    // The text mode screen wraps the message after 80 columns.
    const std::string message =
        "/no/such/COMMAND.COM NOT FOUND.  System will not run until this problem is resolved.";
    // The first screen line is the first 80 characters with its trailing spaces trimmed, and the
    // rest of the message goes on the next line.
    std::string first = message.substr(0, 80);
    while (!first.empty() && first.back() == ' ') first.pop_back();
    EXPECT_EQ(r.out, first + "\n" + message.substr(80) + "\n");
}

TEST_F(NpcolorProcess, HerculesAdapterGetsTheEgaMessage) {
    const auto r = run("key Space\n", {{"NEEDLEPAD_ADAPTER", "hercules"}});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "\n\n\n\n    This installation of Needlepad requires an EGA Graphics Display.\n"
              "    Unable to run on this display.\n");
}

// With NEEDLEPAD_TONES set, the host writes each tone to that file as a line of two numbers; the
// refused Left gives three such lines, and Esc then y ends the run with status 0.
TEST_F(NpcolorProcess, RefusedMoveAtColumnOneBeepsThreeTones) {
    std::filesystem::path tones = folder / "tones.log";
    const auto r = run(std::string(testing_support::kSkipTitle) + "key Left\nkey Esc\nkey y\n",
                       {{"NEEDLEPAD_TONES", tones.string()}});
    EXPECT_EQ(r.status, 0);
    std::ifstream in(tones);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "700 1\n800 1\n750 1\n");
}

TEST_F(NpcolorProcess, ExitQuestionAnsweredNoKeepsRunning) {
    const auto r = run(std::string(testing_support::kSkipTitle) + "key Esc\nkey n\n");
    // Status 3 means the script ran out while the program still waited for keys, and standard
    // error says so.
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("script"), std::string::npos) << r.err;
}

TEST_F(NpcolorProcess, ExitQuestionAnsweredYesEndsWithStatusZeroAndBlankScreen) {
    const auto r = run(std::string(testing_support::kSkipTitle) + "key Esc\nkey Y\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

TEST_F(NpcolorProcess, ClothPageAtStartShowsTheFrame) {
    // The trailing 1 picks page 1, the cloth page, for the shot.
    const auto r = run(std::string(testing_support::kSkipTitle) + "shot cloth.png 1\n");
    EXPECT_EQ(r.status, 3);
    const auto png = testsupport::read_png((folder / "cloth.png").string());
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width, 640);
    ASSERT_EQ(png->height, 350);
    // Pixels read back as 0xRRGGBB values.
    constexpr std::uint32_t brown = 0xAA5500, white = 0xFFFFFF, black = 0x000000;
    // The brown band from (0,12) to (639,326), the black inner edge 18 pixels in, white inside.
    EXPECT_EQ(png->at(0, 100), brown);
    EXPECT_EQ(png->at(639, 200), brown);
    EXPECT_EQ(png->at(300, 12), brown);
    EXPECT_EQ(png->at(300, 326), brown);
    EXPECT_EQ(png->at(0, 12), black) << "the bevel reaches the outer corner";
    EXPECT_EQ(png->at(5, 100), brown);
    EXPECT_EQ(png->at(18, 100), black);
    EXPECT_EQ(png->at(619, 100), black);
    EXPECT_EQ(png->at(100, 30), black);
    EXPECT_EQ(png->at(100, 311), black);
    EXPECT_EQ(png->at(100, 100), white);
    EXPECT_EQ(png->at(19, 31), white);
    EXPECT_EQ(png->at(618, 310), white);
    // Above and below the frame the page is black.
    EXPECT_EQ(png->at(100, 5), black);
    EXPECT_EQ(png->at(100, 340), black);
    // The corner bevel runs diagonally from the inner corner towards the outer one.
    EXPECT_EQ(png->at(10, 22), black);
}

}  // namespace

namespace {

// NPSTART from the build's program folder, where NPCOLOR stands beside it.
TEST_F(NpcolorProcess, NpstartStartsNpcolorOnAColourAdapter) {
    // Both colour adapters should reach the title page at 640 x 350 through NPSTART.
    for (const char* adapter : {"vga", "ega"}) {
        const auto r = run_process(built_program("NPSTART"), folder,
                                   {{"COMSPEC", "/bin/sh"}, {"NEEDLEPAD_ADAPTER", adapter}},
                                   "shot first.png\nkey Esc\n");
        EXPECT_EQ(r.status, 3) << adapter << ": the title waits for the rest of the script";
        const auto png = testsupport::read_png((folder / "first.png").string());
        ASSERT_TRUE(png) << adapter;
        EXPECT_EQ(png->width, 640);
        EXPECT_EQ(png->height, 350);
        // The shot is removed so that the next adapter's check cannot pass on a picture left by
        // the one before.
        std::filesystem::remove(folder / "first.png");
    }
}

TEST_F(NpcolorProcess, NpstartStartsTheMonochromeBuilds) {
    struct Case {
        const char* adapter;
        int width, height;  // of the first screen: the title page
    };
    // The title page's size differs by adapter: 320 x 200 on CGA, 720 x 348 on Hercules.
    for (auto tc : {Case{"cga", 320, 200}, {"hercules", 720, 348}}) {
        const auto r = run_process(built_program("NPSTART"), folder,
                                   {{"COMSPEC", "/bin/sh"}, {"NEEDLEPAD_ADAPTER", tc.adapter}},
                                   "shot first.png\nkey Esc\n");
        EXPECT_EQ(r.status, 3) << tc.adapter << r.out << r.err;
        const auto png = testsupport::read_png((folder / "first.png").string());
        ASSERT_TRUE(png) << tc.adapter;
        EXPECT_EQ(png->width, tc.width) << tc.adapter;
        EXPECT_EQ(png->height, tc.height) << tc.adapter;
        std::filesystem::remove(folder / "first.png");
    }
}

TEST_F(NpcolorProcess, NpstartWithoutAGraphicsAdapterFails) {
    // Neither "mda" nor "none" gives a graphics adapter, so NPSTART stops with status 45 and its
    // own one-line message.
    for (const char* adapter : {"mda", "none"}) {
        const auto r =
            run_process(built_program("NPSTART"), folder,
                        {{"COMSPEC", "/bin/sh"}, {"NEEDLEPAD_ADAPTER", adapter}}, "key Esc\n");
        EXPECT_EQ(r.status, 45) << adapter;
        EXPECT_EQ(r.out, "Error: No Compatible Graphics Adaptor Active\n") << adapter;
    }
}

}  // namespace

namespace {

// Start-up failures that a person at the terminal is told more about on standard error, in
// one line beside the program's own message.
TEST_F(NpcolorProcess, StartUpFailuresSayWhereAndWhy) {
    struct Case {
        const char* what;
        bool logo;
        std::map<std::string, std::string> env;
        std::string err;  // the added line
        std::string out;  // part of the program's own message
    };
    const Case cases[] = {
        {"no logo file",
         false,
         {},
         "needlepad: LOGO.HQW was looked for in ",
         "Error reading LOGO.HQW file."},
        {"no display for the window",
         true,
         {{"NEEDLEPAD_HOST", "sdl"}},
         "needlepad: no window can be opened (no X11 or Wayland display)",
         "requires an EGA Graphics Display"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp has already copied the logo, so each case first removes it and copies it back only
        // when the case needs it.
        std::filesystem::remove(folder / "LOGO.HQW");
        if (c.logo) std::filesystem::copy_file(logo_source(), folder / "LOGO.HQW");
        std::map<std::string, std::string> env = c.env;
        env["COMSPEC"] = "/bin/sh";
        // A case that sets NEEDLEPAD_HOST gets an empty script; the other case gets two Spaces.
        const auto r = run_process(built_program("NPCOLOR"), folder, env,
                                   env.count("NEEDLEPAD_HOST") ? "" : "key Space\nkey Space\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
        // find must return 0, so the added line has to begin with the expected text and not just
        // contain it.
        EXPECT_EQ(r.err.find(c.err), 0u) << r.err;
        // Exactly one newline on standard error means the program adds a single line beside its
        // own message.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        if (!c.logo) {
            // The missing-logo line must name the folder by its canonical path, which may differ
            // from the temporary path as given.
            EXPECT_NE(r.err.find(std::filesystem::canonical(folder).string()), std::string::npos)
                << r.err;
        }
    }
}

}  // namespace
