// Our own commands on every build: the save prompt, the save error, the print messages and
// the print-type chooser follow each build's message line (row, colours or none, and on the
// CGA one message at a time, since its message line saves and puts back the whole screen).
// The real program runs on each build's headless host; shots taken while a message waits
// are compared with SHOWMSG's own picture of it, and the screen afterwards, also after a
// later message, with the screen before the command.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/design/support/builds.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::Build;
using testing_support::read_shot;

const std::string kSetupKeys = std::string("  ") + char(27) + char(26) + " Enter Esc";

struct MessageCase {
    const char* what;
    const char* folder_entry;  // made a folder before the run ("": none), so a write fails
    // Keys of the command; each "@" line takes a shot that must show the next message.
    std::vector<std::string> steps;
    std::vector<std::string> messages;
};

const MessageCase kCases[] = {
    {"print", "", {"key r", "@", "key Space"}, {"Chart written to PATTERN.PDF  Press a key"}},
    {"print error",
     "PATTERN.PDF",
     {"key r", "key y", "@", "key Space"},
     {"Error writing PATTERN.PDF"}},
    {"save error",
     "ROSE.PAT",
     {"key s", "type rose", "key Enter", "key y", "@", "key Space"},
     {"Error saving ROSE.PAT"}},
    {"print-type chooser",
     "",
     {"key /", "@", "key Right", "@", "key Enter"},
     {"Print L: Large symbol chart" + kSetupKeys, "Print C: Colour chart" + kSetupKeys}},
};

TEST(OwnMessages, OneAtATimeOnEachBuildsMessageLineAndGoneAfterwards) {
    for (const Build& b : testing_support::all_builds()) {
        for (const MessageCase& tc : kCases) {
            SCOPED_TRACE(std::string(b.name) + ", " + tc.what);
            TempFolder shots;
            std::string script = std::string(testing_support::kSkipTitle) + "key p\nkey Right\n" +
                                 "shot " + shots.at("before.png") + "\n";
            int n = 0;
            for (const std::string& step : tc.steps)
                script += step == "@" ? "shot " + shots.at(std::to_string(n++) + ".png") + "\n"
                                      : step + "\n";
            // A later message of ours: the save prompt, cancelled.
            script += "key s\nkey Esc\nshot " + shots.at("after.png") + "\n";
            testing_support::Session s(script, b.options());
            if (*tc.folder_entry) std::filesystem::create_directory(s.folder() / tc.folder_entry);
            EXPECT_EQ(s.run(), 3) << "the script runs out in the main loop";
            ASSERT_EQ(std::size_t(n), tc.messages.size());
            for (int i = 0; i < n; ++i)
                EXPECT_TRUE(testing_support::PanelShows(
                    b, read_shot(shots.path / (std::to_string(i) + ".png")), tc.messages[i]));
            EXPECT_TRUE(testing_support::SameShot(read_shot(shots.path / "before.png"),
                                                  read_shot(shots.path / "after.png")))
                << "the screen afterwards differs from the screen before";
        }
    }
}

// The save prompt's pieces: (column, text, EGA colour); the question starts at the
// build's prompt column, the keys at column 27.
struct Piece {
    int column;  // 0: right after the piece before
    const char* text;
    int colour;
};

TEST(OwnMessages, SavePromptOnEachBuildsMessageRowInItsColours) {
    struct Want {
        int row, column;
        bool colours;
    };
    const Want wants[] = {{24, 5, true}, {23, 6, false}, {24, 5, false}};
    for (std::size_t i = 0; i < testing_support::all_builds().size(); ++i) {
        const Build& b = testing_support::all_builds()[i];
        const Want& w = wants[i];
        SCOPED_TRACE(b.name);
        TempFolder shots;
        const std::string script = std::string(testing_support::kSkipTitle) + "shot " +
                                   shots.at("before.png") + "\nkey s\ntype rose\nshot " +
                                   shots.at("prompt.png") + "\nkey Esc\nshot " +
                                   shots.at("after.png") + "\n";
        testing_support::Session s(script, b.options());
        EXPECT_EQ(s.run(), 3);
        const screen::Page page = testing_support::page_of_shot(
            read_shot(shots.path / "prompt.png"), b.profile.design_mode);
        const Piece pieces[] = {{w.column, "Save as ", 12}, {0, "ROSE", 14},    {0, ".PAT", 12},
                                {27, "ENTER", 14},          {0, "=Save  ", 12}, {0, "ESC", 14},
                                {0, "=Cancel", 12}};
        int column = 0;
        for (const Piece& p : pieces) {
            if (p.column) column = p.column;
            EXPECT_TRUE(testing_support::TextInMode(page, b.profile.design_mode, w.row, column,
                                                    p.text, w.colours ? p.colour : -1));
            column += int(std::string_view(p.text).size());
        }
        EXPECT_TRUE(testing_support::SameShot(read_shot(shots.path / "before.png"),
                                              read_shot(shots.path / "after.png")));
    }
}

}  // namespace
