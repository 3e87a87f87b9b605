// NPCOLOR as a process in a folder set up as a careless or hostile folder would be: planted
// links and pipes, a file size limit, a strict umask, a folder name with line breaks, and
// mistyped environment values. Each run must leave the old files and everything outside the
// folder as they were, keep the design, and say what went wrong.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/design/support/message_shot.h"
#include "tests/design/support/process.h"
#include "tests/design/support/session.h"
#include "tests/support/png_read.h"

namespace {

namespace fs = std::filesystem;
using testing_support::built_program;
using testing_support::MessageShows;
using testing_support::run_process;
using testing_support::shot_at;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Names in a folder, sorted, without what every run leaves there.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string n = e.path().filename().string();
        if (n != "LOGO.HQW" && n != "script.txt" && n != "stdout.txt" && n != "stderr.txt" &&
            !n.ends_with(".png"))
            names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Three stitches of colour 15 (white, the start colour), saved as KEPT.PAT at the end.
constexpr const char* kStitches = "key p\nkey Right\nkey Right\nkey p\n";
constexpr const char* kSaveKeptAndLeave = "key S\ntype KEPT\nkey Enter\nkey Esc\nkey y\n";

// A pattern of colours 1 and 2 alternating cell by cell over columns 51 to 200, all rows:
// about 42 KB as a file, and outside the view the design screen starts with.
std::string wide_pattern() {
    std::string text = "51,200,1,140\r\n";
    for (int r = 1; r <= 140; ++r) {
        text += '"';
        for (int c = 51; c <= 200; ++c) {
            text += char(1 + 36);
            text += char((c % 2 == 0 ? 1 : 2) + 36);
        }
        text += "\"\r\n";
    }
    return text;
}

const std::string kOldPattern = "3,3,2,2\r\n\"%/\"\r\n";  // one stitch of colour 11

class HostileFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        root = temp.path;
        folder = root / "work";
        outside = root / "outside";
        fs::create_directories(folder);
        fs::create_directories(outside);
        put(outside / "precious", "outside data");
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs NPCOLOR in `where` with LOGO.HQW beside it.
    testing_support::ProcessResult run(const fs::path& where, const std::string& script,
                                       const std::function<void()>& in_child = {},
                                       std::map<std::string, std::string> env = {}) {
        const fs::path logo = fs::path(NEEDLEPAD_SOURCE_DIR) / "data" / "LOGO.HQW";
        if (!fs::exists(where / "LOGO.HQW")) fs::copy_file(logo, where / "LOGO.HQW");
        env["COMSPEC"] = "/bin/sh";
        return run_process(built_program("NPCOLOR"), where, env, script, in_child);
    }

    // The same script in a plain folder holding `files`: what a run should show and save.
    testing_support::ProcessResult reference(
        const std::vector<std::pair<std::string, std::string>>& files, const std::string& script) {
        const fs::path plain = root / "reference";
        fs::remove_all(plain);
        fs::create_directories(plain);
        for (const auto& [name, bytes] : files) put(plain / name, bytes);
        return run(plain, script);
    }

    TempFolder temp;
    fs::path root, folder, outside;
};

// The browser over planted links and pipes of the names the listing once used: nothing is
// opened through them, nothing waits on them, and the browser shows what it shows without them.
TEST_F(HostileFolder, PlantedLinksAndPipesAreLeftAlone) {
    const std::string script = std::string(testing_support::kSkipTitle) + kStitches +
                               "key L\nshot browser.png\nkey Esc\nkey I\nshot deleting.png\n"
                               "key Esc\n" +
                               kSaveKeptAndLeave;
    const auto want = reference({{"OLD.PAT", kOldPattern}}, script);
    ASSERT_EQ(want.status, 0) << want.err;
    const std::string kept = slurp(root / "reference" / "KEPT.PAT");
    ASSERT_FALSE(kept.empty());

    for (const std::string planted : {"link", "pipe"}) {
        SCOPED_TRACE(planted);
        fs::remove_all(folder);
        fs::create_directories(folder);
        put(folder / "OLD.PAT", kOldPattern);
        for (const char* name : {"@XXXXXXX.PAT", "PATS.DAT"}) {
            if (planted == "link") {
                fs::create_symlink(outside / "precious", folder / name);
            } else {
                ASSERT_EQ(::mkfifo((folder / name).c_str(), 0600), 0);
            }
        }
        const auto r = run(folder, script);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(slurp(outside / "precious"), "outside data");
        EXPECT_EQ(slurp(folder / "OLD.PAT"), kOldPattern);
        EXPECT_EQ(slurp(folder / "KEPT.PAT"), kept) << "the design is kept";
        for (const char* name : {"@XXXXXXX.PAT", "PATS.DAT"}) {
            const auto status = fs::symlink_status(folder / name);
            EXPECT_EQ(status.type(),
                      planted == "link" ? fs::file_type::symlink : fs::file_type::fifo)
                << name;
        }
        EXPECT_EQ(names_in(folder),
                  (std::vector<std::string>{"@XXXXXXX.PAT", "KEPT.PAT", "OLD.PAT", "PATS.DAT"}));
        for (const char* shot : {"browser.png", "deleting.png"})
            EXPECT_TRUE(shot_at(folder / shot).rgb == shot_at(root / "reference" / shot).rgb)
                << shot << ": the browser shows the one pattern as in a plain folder";
    }
}

// Under a file size limit a save or a chart that does not fit fails with its message; the old
// files stay whole, no temporary file is left, and the program goes on with the design.
TEST_F(HostileFolder, FileSizeLimitFailsTheWriteAndKeepsTheDesign) {
    put(folder / "BIG.PAT", wide_pattern());
    put(folder / "OLD.PAT", kOldPattern);
    put(folder / "BIG.PDF", "old chart");
    const std::string script = std::string(testing_support::kSkipTitle) +
                               "key L\nkey Enter\nshot cloth-before.png 1\n"
                               "key S\nkey Backspace\nkey Backspace\nkey Backspace\ntype OLD\n"
                               "key Enter\nkey y\nshot save-error.png\nkey Space\n"
                               "key R\nkey y\nshot chart-error.png\nkey Space\n"
                               "shot cloth-after.png 1\nkey Esc\nkey y\n";
    const auto r = run(folder, script, [] {
        const rlimit limit{32 * 1024, 32 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(r.status, 0) << "no death by the file size signal: " << r.err;
    EXPECT_EQ(slurp(folder / "OLD.PAT"), kOldPattern);
    EXPECT_EQ(slurp(folder / "BIG.PDF"), "old chart");
    EXPECT_EQ(slurp(folder / "BIG.PAT"), wide_pattern());
    EXPECT_EQ(slurp(outside / "precious"), "outside data");
    EXPECT_EQ(names_in(folder), (std::vector<std::string>{"BIG.PAT", "BIG.PDF", "OLD.PAT"}))
        << "no temporary file is left";
    EXPECT_TRUE(MessageShows(shot_at(folder / "save-error.png"), "Error saving OLD.PAT"));
    EXPECT_TRUE(MessageShows(shot_at(folder / "chart-error.png"), "Error writing BIG.PDF"));
    const auto before = shot_at(folder / "cloth-before.png");
    EXPECT_GT(before.width, 0);
    EXPECT_TRUE(before.rgb == shot_at(folder / "cloth-after.png").rgb) << "the design is kept";
}

// With umask 077 the saved pattern and its chart are the user's alone.
TEST_F(HostileFolder, NewFilesFollowAStrictUmask) {
    const std::string script = std::string(testing_support::kSkipTitle) + kStitches +
                               "key S\ntype PRIV\nkey Enter\nkey R\nshot chart.png\nkey Space\n"
                               "key Esc\nkey y\n";
    const auto r = run(folder, script, [] { ::umask(077); });
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* name : {"PRIV.PAT", "PRIV.PDF"}) {
        struct stat st {};
        ASSERT_EQ(::stat((folder / name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    EXPECT_EQ(names_in(folder), (std::vector<std::string>{"PRIV.PAT", "PRIV.PDF"}));
    EXPECT_TRUE(
        MessageShows(shot_at(folder / "chart.png"), "Chart written to PRIV.PDF  Press a key"));
    const auto plain = reference({}, script);
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(slurp(folder / "PRIV.PAT"), slurp(root / "reference" / "PRIV.PAT"));
}

// A folder whose name holds line breaks cannot add names to the browser.
TEST_F(HostileFolder, FolderNameWithLineBreaksForgesNoNames) {
    const fs::path odd = root / "x\r\nFAKE     PAT         1 01-01-92  1:00a\r\nY";
    fs::create_directories(odd);
    put(odd / "OLD.PAT", kOldPattern);
    const std::string script = std::string(testing_support::kSkipTitle) + kStitches +
                               "key L\nshot browser.png\nkey Down\nshot down.png\nkey Esc\n" +
                               kSaveKeptAndLeave;
    const auto want = reference({{"OLD.PAT", kOldPattern}}, script);
    ASSERT_EQ(want.status, 0);
    const auto r = run(odd, script);
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* shot : {"browser.png", "down.png"})
        EXPECT_TRUE(shot_at(odd / shot).rgb == shot_at(root / "reference" / shot).rgb)
            << shot << ": one pattern on file, as in a plain folder";
    EXPECT_EQ(slurp(odd / "OLD.PAT"), kOldPattern);
    EXPECT_EQ(slurp(odd / "KEPT.PAT"), slurp(root / "reference" / "KEPT.PAT"));
    EXPECT_EQ(names_in(odd), (std::vector<std::string>{"KEPT.PAT", "OLD.PAT"}));
}

// A mistyped host, mouse or adapter stops every program before it starts, with one line.
TEST_F(HostileFolder, UnknownEnvironmentValuesAreRefused) {
    struct Case {
        const char* variable;
        const char* value;
        const char* allowed;
    };
    const Case cases[] = {
        {"NEEDLEPAD_ADAPTER", "herc", "vga, ega, ega-mono, cga, hercules, mda, none"},
        {"NEEDLEPAD_HOST", "window", "sdl, headless"},
        {"NEEDLEPAD_MOUSE", "yes", "present, none"},
    };
    put(folder / "OLD.PAT", kOldPattern);
    // With the logo there, a program that ignored the value would run the script and save.
    fs::copy_file(fs::path(NEEDLEPAD_SOURCE_DIR) / "data" / "LOGO.HQW", folder / "LOGO.HQW");
    for (const char* program : {"NPCOLOR", "NPLORES", "NPHIRES", "NPSTART"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(program) + " " + c.variable);
            std::map<std::string, std::string> env = {{"COMSPEC", "/bin/sh"}};
            env[c.variable] = c.value;
            // A script that would save over OLD.PAT if the program ran at all.
            std::string script = std::string(testing_support::kSkipTitle) + kStitches +
                                 "key S\ntype OLD\nkey Enter\nkey y\nkey Esc\nkey y\n";
            if (std::string(c.variable) == "NEEDLEPAD_HOST") {
                put(folder / "script.txt", script);
                env["NEEDLEPAD_SCRIPT"] = (folder / "script.txt").string();
                script.clear();
            }
            const auto r = run_process(built_program(program), folder, env, script);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.err, "needlepad: unknown " + std::string(c.variable) + " value \"" +
                                 c.value + "\" (allowed: " + c.allowed + ")\n");
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(slurp(folder / "OLD.PAT"), kOldPattern);
            EXPECT_EQ(names_in(folder), std::vector<std::string>{"OLD.PAT"});
        }
    }
}

}  // namespace
