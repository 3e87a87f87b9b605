// What a script's author means is what the program does: a key is acted on before the next
// line is read, a click after a key reaches the prompt the key opened, a shot shows the
// screen as the program waits for what comes next, and the run ends with the status the
// script calls for. Each case runs the real program on the headless host.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "design/grid.h"
#include "design/program.h"
#include "profiles/profile.h"
#include "screen/png_write.h"
#include "tests/design/support/mono_cloth_check.h"
#include "tests/design/support/session.h"
#include "tests/support/png_read.h"

namespace {

using design::Program;
using testing_support::Session;
using testing_support::SessionOptions;

struct ContractCase {
    const char* what;
    SessionOptions (*options)();
    std::string script;  // after the two keys that pass the title pages
    int status;          // 3: the script ends while the program waits
    std::function<void(Session&)> check;
};

SessionOptions ega() {
    return {};
}

// The number of stitched cells in the grid.
int stitches(const Program& g) {
    int n = 0;
    for (int c = 1; c <= design::kColumns; ++c)
        for (int r = 1; r <= design::kRows; ++r) n += g.grid.at(c, r) != design::kEmpty;
    return n;
}

// Save a stitch as A.PAT, then clear the pattern: the browser has a pattern to load.
const std::string kSavedThenCleared =
    "key p\nkey Right\nkey p\nkey S\ntype A\nkey Enter\nkey !\nkey y\n";

TEST(ScriptContract, EachLineMeetsTheProgramWhereTheAuthorMeantIt) {
    const ContractCase cases[] = {
        {"a key is acted on before the shot after it", ega, "key p\nkey Right\n", 3,
         [](Session& s) { EXPECT_EQ(s.g().cursor_c, 2); }},
        {"a click after N goes to the copy or move it started", ega, "key n\nclick 100 100\n", 3,
         [](Session& s) {
             EXPECT_EQ(s.m().display().visible(), 1) << "copy/move runs on the cloth page";
             EXPECT_NE(s.g().pick_c, 0) << "the click picked a corner";
         }},
        {"a click after Esc answers the exit question", ega, "key Esc\nclick 350 328\n", 0,
         nullptr},
        {"a click after K answers the centring question", ega,
         "key p\nkey Right\nkey K\nclick 430 160\n", 3,
         [](Session& s) { EXPECT_EQ(s.m().display().visible(), 1) << "the second question"; }},
        {"a click after L chooses in the pattern browser", ega,
         kSavedThenCleared + "key L\nclick 540 116\n", 3,
         [](Session& s) {
             EXPECT_EQ(stitches(s.g()), 2) << "A.PAT loaded";
             EXPECT_EQ(s.g().pattern_name, "A.PAT");
         }},
        {"a drag after N boxes the area, a click places the box", ega,
         "key n\npress 100 100\nmove 130 120\nrelease 130 120\nclick 200 150\n", 3,
         [](Session& s) { EXPECT_NE(s.g().pick_c, 0); }},
        {"the key that ends the CGA cloth view comes right after T", cloth_check::cga_options,
         "key p\nkey Right\nkey Right\nkey t\nkey Space\n", 3,
         [](Session& s) {
             EXPECT_EQ(s.m().display().mode(), screen::ModeId::Cga) << "the design screen is back";
         }},
        {"Esc and Y end the run with status 0", ega, "key Esc\nkey y\n", 0, nullptr},
    };
    const TempFolder shot_folder;
    const std::filesystem::path& shots = shot_folder.path;
    for (const ContractCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shot = (shots / "last.png").string();
        std::filesystem::remove(shot);
        // A shot after the last line: taken when the program waits for more.
        Session s(std::string(testing_support::kSkipTitle) + c.script + "shot " + shot + "\n",
                  c.options());
        EXPECT_EQ(s.run(), c.status);
        if (c.check) c.check(s);
        if (c.status != 3) continue;
        const auto taken = testsupport::read_png(shot);
        ASSERT_TRUE(taken);
        const screen::RgbImage now = screen::render_visible(s.m().display());
        EXPECT_EQ(taken->rgb, now.rgb) << "the shot shows the screen the program waits on";
    }
}

TEST(ScriptContract, MalformedOrUsedUpScriptsEndWithTheirStatus) {
    struct Case {
        const char* what;
        std::string script;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"a bad line", "key Space\njump 3 4\n", 2, "script line 2: unknown command"},
        {"a script used up while the program waits", "key Space\nkey Space\n", 3,
         "script ended while the program waited for input"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        int status = -1;
        try {
            Session s(c.script);
            status = s.run();
        } catch (const screen::ProgramEnd& end) {
            status = end.status;
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

}  // namespace
