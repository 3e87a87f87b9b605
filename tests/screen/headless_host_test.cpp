/*
 * Tests the headless host, which feeds a Machine from a script of key, mouse, wait and shot lines
 * instead of a real display. The trace helper drives a Machine through a sequence of key polls,
 * mouse calls, pauses and clock reads and records each answer. The parameterised Pacing cases use
 * it to state when each script line is handed over. Further tests check screenshots, the error
 * endings with their statuses and messages, and building the host from environment variables.
 */
#include "screen/host/host_headless.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "screen/errors.h"
#include "screen/machine.h"
#include "tests/support/png_read.h"

namespace screen {
namespace {

// Writes a key poll's answer as text. An empty answer becomes "-", and a two-byte answer starting
// with NUL becomes "^" plus the second byte's code, so the Up key shows as "^72". Any other key
// appears as it is.
std::string key_text(const std::string& key) {
    if (key.empty()) return "-";
    if (key[0] == '\0') return "^" + std::to_string(int(static_cast<unsigned char>(key[1])));
    return key;
}

// Runs the script against a real machine in the given mode with the mouse driver reset,
// performing the program's polls named in `ops` and writing down what each answered:
//   K   key poll: the key ("-" for none, "^n" for an extended key)
//   5   mouse function 5: "n@x,y" after a press, "0" without
//   3   mouse function 3: "buttons@x,y"
//   Pn  a pause of n seconds: "P"
//   T   the host's time
// A run that ends adds "END" and its status, and stops.
std::vector<std::string> trace(const std::string& script, const std::string& ops,
                               ModeId mode = ModeId::Ega) {
    HeadlessHost host(script);
    MachineOptions options;
    // The options read no environment, so the process's variables cannot change the machine under
    // test.
    options.getenv = [](std::string_view) { return std::string(); };
    Machine machine(host, options);
    machine.screen(mode, 0);
    // Function 0 resets the driver; in the EGA mode the pointer then reports 320,175, half of 640
    // by 350.
    machine.mouse(0);
    std::vector<std::string> out;
    std::istringstream words(ops);
    std::string op;
    // Standard error is captured for the whole run so the message written when the script runs out
    // can be checked below.
    testing::internal::CaptureStderr();
    try {
        while (words >> op) {
            if (op == "K") {
                out.push_back(key_text(machine.inkey()));
            } else if (op == "5") {
                const MouseRegs r = machine.mouse(5, 0);
                // Function 5 reports a press count in bx and its position in cx and dx. A zero
                // count is written as just "0".
                out.push_back(r.bx > 0 ? std::to_string(r.bx) + "@" + std::to_string(r.cx) + "," +
                                             std::to_string(r.dx)
                                       : "0");
            } else if (op == "3") {
                const MouseRegs r = machine.mouse(3);
                out.push_back(std::to_string(r.bx) + "@" + std::to_string(r.cx) + "," +
                              std::to_string(r.dx));
            } else if (op[0] == 'P') {
                machine.pause(std::stod(op.substr(1)));
                out.push_back("P");
            } else if (op == "T") {
                std::ostringstream t;
                t << "T" << host.now();
                out.push_back(t.str());
            }
        }
    } catch (const ProgramEnd& end) {
        out.push_back("END" + std::to_string(end.status));
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    // An ending with status 3 must come with the message that the script ran out while input was
    // awaited.
    if (!out.empty() && out.back() == "END3") {
        EXPECT_NE(errors.find("needlepad: script ended while the program waited for input"),
                  std::string::npos)
            << errors;
    }
    return out;
}

struct PaceCase {
    const char* what;
    std::string script;
    std::string ops;
    std::vector<std::string> expected;
    ModeId mode = ModeId::Ega;
};

// Lets gtest name a failing case by its description.
void PrintTo(const PaceCase& c, std::ostream* os) {
    *os << c.what;
}

class Pacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(Pacing, HandsOverInputWhenTheProgramHasSeenTheLast) {
    const PaceCase& c = GetParam();
    EXPECT_EQ(trace(c.script, c.ops, c.mode), c.expected) << c.what;
}

// For example, in the 320-wide mode a move to 100,50 reads back as 200,50. Likewise, wait lines of
// 3 and 0.5 seconds move the host clock from 0 to 3.5 by the next clock read. Test names are built
// from the case index, since the descriptions hold spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, Pacing,
    ::testing::Values(
        PaceCase{"keys one a poll, then the end of the script ends the run",
                 "key a\nkey Up\nkey Enter",
                 "K K K K",
                 {"a", "^72", "\r", "END3"}},
        PaceCase{"type is one key stroke a character", "type Hi", "K K K", {"H", "i", "END3"}},
        PaceCase{
            "a key is seen at the key poll after the one that took it; mouse polls read nothing",
            "key a\nmove 1 1",
            "3 3 5 K 3 5 K 3",
            {"0@320,175", "0@320,175", "0", "a", "0@320,175", "0", "-", "END3"}},
        PaceCase{"a mouse query after the key poll that took the last key ends nothing",
                 "key y",
                 "K 5 3 5",
                 {"y", "0", "0@320,175", "0"}},
        PaceCase{"a click: the press is seen by function 5, the release one poll later",
                 "click 100 50\nkey x",
                 "K 5 K 5 K K",
                 {"-", "1@100,50", "-", "0", "x", "END3"}},
        PaceCase{"a press no mouse call reads is seen at the next key poll",
                 "click 10 20\nkey q",
                 "K K K",
                 {"-", "-", "q"}},
        PaceCase{"a press is not seen by a mouse poll before the driver reports it",
                 "press 10 20\nmove 30 40",
                 "K 3 3",
                 {"-", "1@10,20", "1@30,40"}},
        PaceCase{"a press reported by function 3 is seen at the next poll of any kind",
                 "press 10 20\nrelease 30 40\nkey k",
                 "3 5 3 K",
                 {"1@10,20", "1@10,20", "0@30,40", "k"}},
        PaceCase{"a drag through function 3: press, moves and release, each seen in turn",
                 "press 10 10\nmove 20 20\nmove 30 30\nrelease 40 40",
                 "3 3 3 3 K",
                 {"1@10,10", "1@20,20", "1@30,30", "0@40,40", "END3"}},
        PaceCase{"a mouse poll after all input was seen ends the run when nothing is left",
                 "move 5 5",
                 "3 3",
                 {"0@5,5", "END3"}},
        PaceCase{"an empty script ends at the first key poll", "# nothing\n", "K", {"END3"}},
        PaceCase{"positions are screen pixels; the driver doubles x in the 320-wide mode",
                 "move 100 50",
                 "3",
                 {"0@200,50"},
                 ModeId::CgaFour},
        PaceCase{"wait lines pass virtual time at a key poll and reading goes on",
                 "wait 3\nwait 0.5\nkey a",
                 "T K T",
                 {"T0", "a", "T3.5"}},
        PaceCase{"a pause ends at once when nothing is left; the next key poll ends the run",
                 "key a",
                 "K P5 T K",
                 {"a", "P", "T0", "END3"}},
        PaceCase{"a wait covering a pause ends it without using up the next key",
                 "wait 2\nkey a",
                 "P1.5 T K K",
                 {"P", "T2", "a", "END3"}},
        PaceCase{"a pause goes on through short waits and the first key ends it",
                 "wait 1\nwait 1\nkey a",
                 "P5 T K",
                 {"P", "T2", "END3"}},
        PaceCase{
            "a key stroke ends a pause and is used up", "key Space\nkey b", "P10 K", {"P", "b"}},
        PaceCase{"a pause keeps taking lines after mouse input until a key ends it",
                 "move 3 4\nkey z\nkey y",
                 "P1 K",
                 {"P", "y"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(HeadlessShots, AreTakenWhenTheProgramWaitsForTheNextInput) {
    TempFolder folder;
    const std::string script =
        "key a\nshot " + folder.at("one.png") + "\nkey b\nshot " + folder.at("two.png") + "\n";
    HeadlessHost host(script);
    Machine machine(host, MachineOptions{});
    machine.screen(ModeId::Ega, 0);
    // The program answers each key by drawing a box of its own colour.
    ASSERT_EQ(machine.inkey(), "a");
    // The shot after key a is not taken when a is handed over, only at the next wait for input.
    EXPECT_FALSE(std::filesystem::exists(folder.at("one.png")));
    machine.fill_box(0, 0, 9, 9, 4);
    ASSERT_EQ(machine.inkey(), "b");  // the shot comes first, then the next key
    machine.fill_box(20, 0, 29, 9, 1);
    testing::internal::CaptureStderr();
    EXPECT_THROW(machine.inkey(), ProgramEnd);  // the second shot, then the end
    testing::internal::GetCapturedStderr();

    const auto one = testsupport::read_png(folder.at("one.png"));
    const auto two = testsupport::read_png(folder.at("two.png"));
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->width, 640);
    EXPECT_EQ(one->height, 350);
    // In the pictures, box colour 4 shows as 0xAA0000 and colour 1 as 0x0000AA, while the undrawn
    // area stays black.
    EXPECT_EQ(one->at(5, 5), 0xAA0000u);
    EXPECT_EQ(one->at(25, 5), 0x000000u);
    EXPECT_EQ(two->at(5, 5), 0xAA0000u);
    EXPECT_EQ(two->at(25, 5), 0x0000AAu);
}

TEST(HeadlessShots, LeaveOutThePointer) {
    TempFolder folder;
    HeadlessHost host("move 100 100\nshot " + folder.at("p.png") + "\n");
    Machine machine(host, MachineOptions{});
    machine.screen(ModeId::Ega, 0);
    machine.mouse(0);
    machine.mouse(1);  // pointer shown over the blank page
    ASSERT_TRUE(machine.mouse_driver().pointer_shown());
    machine.inkey();  // hands over the move
    testing::internal::CaptureStderr();
    EXPECT_THROW(machine.inkey(), ProgramEnd);
    testing::internal::GetCapturedStderr();
    const auto shot = testsupport::read_png(folder.at("p.png"));
    ASSERT_TRUE(shot);
    // The 20-by-30 area around the pointer position 100,100 must hold only black, so the pointer
    // image is not drawn into the shot.
    for (int y = 95; y < 125; ++y) {
        for (int x = 95; x < 115; ++x) ASSERT_EQ(shot->at(x, y), 0u) << x << "," << y;
    }
}

struct EndCase {
    const char* what;
    std::string script;  // {dir} stands for a scratch folder
    int status;
    std::string message;
};

TEST(HeadlessFailures, EndTheRunWithAMessage) {
    const std::vector<EndCase> cases = {
        {"a bad line ends the run when the script is loaded", "key a\n\nkey Enterr", 2,
         "script line 3"},
        {"a shot that cannot be written", "shot {dir}/no/such/folder/x.png", 2, "script line 1"},
        {"a shot of a page the mode lacks", "shot {dir}/x.png 1", 2, "script line 1"},
    };
    for (const EndCase& c : cases) {
        TempFolder folder;
        std::string script = c.script;
        // Replaces the first {dir}, five characters long, with the scratch folder's path.
        if (const auto at = script.find("{dir}"); at != std::string::npos)
            script.replace(at, 5, folder.path.string());
        testing::internal::CaptureStderr();
        int status = -1;
        try {
            // The host is built inside the try because loading the script can itself end the run.
            HeadlessHost host(script);
            Machine machine(host, MachineOptions{});
            machine.screen(ModeId::Cga, 0);
            machine.inkey();
        } catch (const ProgramEnd& end) {
            status = end.status;
        }
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.what << ": " << errors;
    }
}

TEST(HeadlessFailures, AWaitOnTheMouseAloneEndsTheRunInTheEnd) {
    struct Case {
        const char* what;
        std::string script;
        std::string message;
    };
    const std::vector<Case> cases = {
        // The program only asks for the mouse status, but the script goes on with keys.
        {"input the program never takes", "key a\nkey b", "script line 2"},
        {"a script used up while the program polls only the mouse", "key a",
         "script ended while the program waited for input"},
    };
    for (const Case& c : cases) {
        HeadlessHost host(c.script);
        Machine machine(host, MachineOptions{});
        machine.screen(ModeId::Ega, 0);
        machine.mouse(0);
        testing::internal::CaptureStderr();
        int status = -1;
        std::uint64_t polls = 0;
        try {
            machine.inkey();  // hands over the first key
            // The loop stops at three times the stall limit, so the test still finishes even if
            // the host never ends the run.
            for (; polls < 3 * HeadlessHost::kStallLimit; ++polls) machine.mouse(3);
        } catch (const ProgramEnd& end) {
            status = end.status;
        }
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 3) << c.what;
        // The run must end after about kStallLimit mouse-only polls and well before twice that
        // many.
        EXPECT_GT(polls, HeadlessHost::kStallLimit - 10) << c.what;
        EXPECT_LT(polls, 2 * HeadlessHost::kStallLimit + 10) << c.what;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.what << ": " << errors;
    }
}

class ScopedEnv {
  public:
    // A null value unsets the variable; otherwise it is set, overwriting any earlier value. had_
    // and old_ remember that earlier value for the destructor.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            ::setenv(name_.c_str(), old_.c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }

  private:
    std::string name_;
    std::string old_;
    bool had_ = false;
};

TEST(HostFromEnvironment, BuildsTheHeadlessHostFromTheScriptFile) {
    TempFolder folder;
    const std::string path = folder.at("run.txt");
    {
        // The block closes the file, so the script is complete before the host reads it.
        std::FILE* f = std::fopen(path.c_str(), "w");
        std::fputs("key z\n", f);
        std::fclose(f);
    }
    ScopedEnv host("NEEDLEPAD_HOST", "headless");
    ScopedEnv script("NEEDLEPAD_SCRIPT", path.c_str());
    auto made = make_host_from_environment();
    ASSERT_NE(made, nullptr);
    Machine machine(*made, MachineOptions{});
    EXPECT_EQ(machine.inkey(), "z");
}

TEST(HostFromEnvironment, RefusesAMissingOrUnreadableScript) {
    TempFolder folder;
    // Each case leaves the headless host without a readable script: the variable unset, a path
    // with no file, or a path to a folder.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"headless", ""},                        // no NEEDLEPAD_SCRIPT
        {"headless", folder.at("missing.txt")},  // no such file
        {"headless", folder.path.string()},      // a folder
    };
    for (const auto& [kind, path] : cases) {
        ScopedEnv host("NEEDLEPAD_HOST", kind);
        ScopedEnv script("NEEDLEPAD_SCRIPT", path.empty() ? nullptr : path.c_str());
        testing::internal::CaptureStderr();
        auto made = make_host_from_environment();
        const std::string errors = testing::internal::GetCapturedStderr();
        // Here a refusal is a null host plus a message on standard error, not a thrown end.
        EXPECT_EQ(made, nullptr) << kind << " " << path;
        EXPECT_NE(errors.find("needlepad:"), std::string::npos) << kind << " " << path;
    }
}

TEST(HostFromEnvironment, RefusesUnknownValuesWithStatus2) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"NEEDLEPAD_HOST", "telepathy"},
        {"NEEDLEPAD_WINDOW", "big"},
        {"NEEDLEPAD_WINDOW", "100x100"},
        {"NEEDLEPAD_SCALE", "nearest"},
    };
    for (const auto& [name, value] : cases) {
        // Cases naming another variable set the host to sdl alongside it.
        ScopedEnv host("NEEDLEPAD_HOST",
                       std::string_view(name) == "NEEDLEPAD_HOST" ? value : "sdl");
        // DISPLAY is unset in every case, and the refusal with status 2 is expected all the same.
        ScopedEnv display("DISPLAY", nullptr);
        ScopedEnv variable(name, value);
        testing::internal::CaptureStderr();
        int status = -1;
        try {
            make_host_from_environment();
        } catch (const ProgramEnd& end) {
            status = end.status;
        }
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << name << "=" << value;
        // The message must quote the variable and its value as NAME="value" and mention what is
        // allowed.
        EXPECT_NE(errors.find(std::string(name) + "=\"" + value + "\""), std::string::npos)
            << errors;
        EXPECT_NE(errors.find("allowed"), std::string::npos) << errors;
    }
}

}  // namespace
}  // namespace screen
