/*
 * Drives a Machine over a fake host and a temporary folder to check error reporting, shell
 * commands, the environment, files, pauses, key and mouse polling, tones and drawing. Each test
 * builds its own folder, FakeHost and Machine, so no state crosses tests. Failures come back as
 * return codes and, once a handler is armed, also reach the handler; unarmed, a failure throws
 * ProgramEnd. FakeHost records every host call in its vectors for the tests to compare.
 */
#include "screen/machine.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_folder.h"

namespace screen {
namespace {

// A host with a clock that moves only when waited on, and key strokes handed over at
// chosen polls.
class FakeHost : public Host {
  public:
    // The count is taken after the push, so poll numbers start at 1; when the count matches a key
    // in keys_at_poll, that stroke goes into the machine's keyboard.
    void poll(PollKind kind, HostView view) override {
        polls.push_back(kind);
        const auto due = keys_at_poll.find(polls.size());
        if (due != keys_at_poll.end()) view.keyboard.push(due->second);
    }
    bool input_exhausted() const override { return exhausted; }
    double now() const override { return clock; }
    // The clock moves by the asked time but never more than step, so with step 1 a 5 second pause
    // needs several waits; each asked length is kept for comparison.
    void wait(double seconds) override {
        waits.push_back(seconds);
        clock += std::min(seconds, step);
    }
    void tone(int frequency, int ticks) override { tones.emplace_back(frequency, ticks); }
    void finish(HostView) override { ++finished; }
    bool has_display() const override { return display; }

    std::vector<PollKind> polls;
    std::map<std::size_t, KeyStroke> keys_at_poll;  // 1-based poll number -> key handed over
    bool exhausted = false;
    double clock = 0;
    double step = 1.0;  // how far one wait moves the clock at most
    std::vector<double> waits;
    std::vector<std::pair<int, int>> tones;
    int finished = 0;
    bool display = true;
};

// The environment map is copied into the lambda, and any name not in it reads as an empty string.
MachineOptions options_in(const TempFolder& dir,
                          std::map<std::string, std::string> environment = {}) {
    MachineOptions options;
    options.folder = dir.str();
    options.getenv = [environment](std::string_view name) {
        const auto it = environment.find(std::string(name));
        return it == environment.end() ? std::string() : it->second;
    };
    return options;
}

// With a handler armed, each failure is returned as its code and passed to the handler in call
// order, and the program keeps running.
TEST(MachineTest, ArmedTrapRecordsTheErrorAndExecutionGoesOn) {
    TempFolder dir;
    FakeHost host;
    Machine m(host, options_in(dir));
    ASSERT_EQ(m.screen(ModeId::Ega, 0), 0);
    std::vector<int> flag;
    m.arm([&](int error) { flag.push_back(error); });
    EXPECT_EQ(m.open_read("NONE.PAT"), 53);
    EXPECT_EQ(m.remove("NONE.PAT"), 53);
    EXPECT_EQ(m.shell("COPY A B"), 5);
    EXPECT_EQ(m.screen(ModeId::Hercules, 0), 5);
    int value = 0;
    EXPECT_EQ(m.read_int(value), 52);
    EXPECT_EQ(flag, (std::vector<int>{53, 53, 5, 5, 52}));
    // Nothing ended: the graphics mode is still there.
    EXPECT_EQ(m.display().mode(), ModeId::Ega);
    m.disarm();
    EXPECT_FALSE(m.armed());
}

// Without a handler the same failures end the program: ProgramEnd with status 1 is thrown, the
// display is back in text mode, and the text screen begins with the error's message.
TEST(MachineTest, UnarmedFailureEndsInTextModeWithAMessage) {
    struct Case {
        std::function<void(Machine&)> statement;
        std::string message;
    };
    const Case cases[] = {
        {[](Machine& m) { m.open_read("NONE.PAT"); }, "File not found"},
        {[](Machine& m) { m.screen(ModeId::Hercules, 0); }, "Illegal function call"},
        {[](Machine& m) { m.shell("DEL *.*"); }, "Illegal function call"},
        {[](Machine& m) {
             std::string s;
             m.open_write("E.PAT");
             m.close();
             // The file was written empty, so reading a string from it runs past its end.
             m.open_read("E.PAT");
             m.read_string(s);
         },
         "Input past end of file"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        FakeHost host;
        Machine m(host, options_in(dir));
        ASSERT_EQ(m.screen(ModeId::Ega, 0), 0);
        try {
            c.statement(m);
            ADD_FAILURE() << "the program went on after: " << c.message;
        } catch (const ProgramEnd& end) {
            EXPECT_EQ(end.status, 1);
        }
        EXPECT_EQ(m.display().mode(), ModeId::Text);
        // find returning 0 means the message starts the dump rather than merely appearing in it.
        EXPECT_EQ(m.display().text().dump().find(c.message), 0u) << m.display().text().dump();
    }
}

TEST(MachineTest, EndCarriesTheStatus) {
    TempFolder dir;
    FakeHost host;
    Machine m(host, options_in(dir));
    try {
        m.end(7);
        FAIL();
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.status, 7);
    }
}

// Every shell command, however written and even an empty one, fails with code 5 and leaves the
// folder alone; the directory listing is built in memory instead.
TEST(MachineTest, NoShellRunsAndTheListingIsReadFromMemory) {
    TempFolder dir;
    dir.put("flower.pat", "x");
    dir.put("ROSE.PAT", "y");
    // The user's own files of the old scratch names are neither read nor changed.
    dir.put("PATS.DAT", "mine\r\n");
    dir.put("@XXXXXXX.PAT", "also mine");
    FakeHost host;
    Machine m(host, options_in(dir));
    std::vector<int> flag;
    m.arm([&](int error) { flag.push_back(error); });
    for (const char* command : {"DIR *.PAT >PATS.DAT", "dir *.pat >pats.dat", "DIR *.PAT",
                                "echo hi >PATS.DAT", "DIR *.PAT >PATS.DAT & rm -rf /", ""}) {
        EXPECT_EQ(m.shell(command), 5) << command;
    }
    EXPECT_EQ(flag.size(), 6u);

    // The length matches dir_listing for the same folder, so open_listing serves exactly that
    // text.
    ASSERT_EQ(m.open_listing(), 0);
    EXPECT_EQ(m.length(), std::int64_t(dir_listing(dir.str()).size()));
    // Read as the pattern listing is read: four lines skipped, then the names.
    std::string line;
    for (int i = 0; i < 4; ++i) ASSERT_EQ(m.read_line(line), 0);
    std::vector<std::string> heads;
    while (!m.eof()) {
        ASSERT_EQ(m.read_line(line), 0);
        heads.push_back(line.substr(0, 8));
    }
    m.close();
    // Names come back upper-cased and padded to eight characters in this order; PATS.DAT does not
    // appear, and the last line starts with eight spaces.
    EXPECT_EQ(heads, (std::vector<std::string>{"@XXXXXXX", "FLOWER  ", "ROSE    ", "        "}));
    // Reading the listing called the handler no further, and the user's files are unchanged.
    EXPECT_EQ(flag.size(), 6u);
    EXPECT_EQ(dir.listing(), "@XXXXXXX.PAT PATS.DAT ROSE.PAT flower.pat ");
    EXPECT_EQ(dir.get("PATS.DAT"), "mine\r\n");
    EXPECT_EQ(dir.get("@XXXXXXX.PAT"), "also mine");
}

// COMSPEC falls back in order: a non-empty COMSPEC, then a non-empty SHELL, then /bin/sh; an empty
// value counts as unset.
TEST(MachineTest, CommandShellFallsBackToShellThenBinSh) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string comspec;
    };
    const Case cases[] = {
        {{{"COMSPEC", "C:\\COMMAND.COM"}, {"SHELL", "/bin/bash"}}, "C:\\COMMAND.COM"},
        {{{"SHELL", "/bin/bash"}}, "/bin/bash"},
        {{{"COMSPEC", ""}, {"SHELL", "/bin/zsh"}}, "/bin/zsh"},
        {{{"COMSPEC", ""}, {"SHELL", ""}}, "/bin/sh"},
        {{}, "/bin/sh"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        FakeHost host;
        Machine m(host, options_in(dir, c.environment));
        EXPECT_EQ(m.env("COMSPEC"), c.comspec);
    }
    FakeHost host;
    Machine m(host, options_in(dir, {{"SHELL", "/bin/bash"}, {"HOME", "/root"}}));
    EXPECT_EQ(m.env("HOME"), "/root");
    // Other names pass straight through getenv, and only the exact upper-case COMSPEC gets the
    // fallback.
    EXPECT_EQ(m.env("PATH"), "");
    EXPECT_EQ(m.env("comspec"), "");
}

// The shell named by COMSPEC opens as an ordinary file by absolute path outside the folder; a path
// that doesn't exist gives 53 like any missing file.
TEST(MachineTest, CommandShellFoundByOpeningIt) {
    TempFolder dir;
    FakeHost host;
    Machine m(host, options_in(dir));
    std::vector<int> flag;
    m.arm([&](int error) { flag.push_back(error); });
    const std::string shell = m.env("COMSPEC");
    ASSERT_EQ(shell, "/bin/sh");
    EXPECT_EQ(m.open_read(shell), 0);
    m.close();
    EXPECT_EQ(m.open_read("/no/such/shell"), 53);
    EXPECT_EQ(flag, std::vector<int>{53});
}

// Each tone reaches the host and is appended to the log as frequency, space, tick count and
// newline, in call order.
TEST(MachineTest, TonesGoToTheHostAndTheLog) {
    TempFolder dir;
    FakeHost host;
    MachineOptions options = options_in(dir);
    options.tone_log = dir.at("tones.txt");
    Machine m(host, options);
    m.tone(800, 2);
    m.tone(1000, 1);
    m.tone(37, 18);
    EXPECT_EQ(dir.get("tones.txt"), "800 2\n1000 1\n37 18\n");
    EXPECT_EQ(host.tones, (std::vector<std::pair<int, int>>{{800, 2}, {1000, 1}, {37, 18}}));
}

TEST(MachineTest, TonesWithoutALogOnlyPlay) {
    TempFolder dir;
    FakeHost host;
    Machine m(host, options_in(dir));
    m.tone(440, 3);
    EXPECT_EQ(host.tones.size(), 1u);
    EXPECT_EQ(dir.listing(), "");
}

// Trace with step 1: poll 1, wait 5 to clock 1, poll 2, wait the remaining 4 to clock 2, then poll
// 3 brings x, which ends the pause and is taken from the keyboard. Inkey's own poll 4 then brings
// y, and poll 5 brings nothing.
TEST(MachineTest, PauseEndsAtAKeyAndUsesItUp) {
    TempFolder dir;
    FakeHost host;
    host.keys_at_poll[3] = {'x', 0};
    host.keys_at_poll[4] = {'y', 0};
    Machine m(host, options_in(dir));
    m.pause(5);
    EXPECT_EQ(host.polls.size(), 3u);
    EXPECT_EQ(host.clock, 2.0);
    EXPECT_EQ(host.waits, (std::vector<double>{5.0, 4.0}));
    EXPECT_EQ(m.inkey(), "y");  // "x" ended the pause and is gone
    EXPECT_EQ(m.inkey(), "");
    EXPECT_EQ(host.polls, (std::vector<PollKind>{PollKind::Pause, PollKind::Pause, PollKind::Pause,
                                                 PollKind::Key, PollKind::Key}));
}

// Step 2: poll, wait 5 to clock 2, poll, wait 3 to clock 4, poll, wait 1 to clock 5, then a fourth
// poll finds the time up.
TEST(MachineTest, PauseEndsAtItsTime) {
    TempFolder dir;
    FakeHost host;
    host.step = 2.0;
    Machine m(host, options_in(dir));
    m.pause(5);
    EXPECT_EQ(host.clock, 5.0);
    EXPECT_EQ(host.waits, (std::vector<double>{5.0, 3.0, 1.0}));
    EXPECT_EQ(host.polls.size(), 4u);
}

// When the host reports input used up, the pause returns after its first poll without waiting.
TEST(MachineTest, PauseEndsAtOnceWhenInputIsUsedUp) {
    TempFolder dir;
    FakeHost host;
    host.exhausted = true;
    Machine m(host, options_in(dir));
    m.pause(5);
    EXPECT_EQ(host.polls.size(), 1u);
    EXPECT_TRUE(host.waits.empty());
    EXPECT_EQ(host.clock, 0.0);
}

// Inkey polls once per call: poll 1 has no key, and poll 2 hands over a scan-code stroke that
// comes back as a zero byte plus the code.
TEST(MachineTest, KeyPollTakesWhatTheHostHandsOver) {
    TempFolder dir;
    FakeHost host;
    host.keys_at_poll[2] = {0, scan::kLeft};
    Machine m(host, options_in(dir));
    EXPECT_EQ(m.inkey(), "");
    EXPECT_EQ(m.inkey(), (std::string{'\0', char(scan::kLeft)}));
}

// Only status (3) and presses (5) poll the host first, each with its own poll kind; reset, show
// and set position do not poll.
TEST(MachineTest, MouseStatusAndPressCallsPollTheHostFirst) {
    TempFolder dir;
    FakeHost host;
    Machine m(host, options_in(dir));
    ASSERT_EQ(m.screen(ModeId::Ega, 0), 0);
    EXPECT_EQ(m.mouse(0).ax, -1);
    m.mouse(1);
    m.mouse(4, 0, 10, 10);
    EXPECT_TRUE(host.polls.empty());
    m.mouse(3);
    m.mouse(5, 0);
    EXPECT_EQ(host.polls, (std::vector<PollKind>{PollKind::MouseStatus, PollKind::MousePresses}));
}

// Without a driver, reset answers 0 and other calls hand their registers back unchanged.
TEST(MachineTest, MouseWithoutADriver) {
    TempFolder dir;
    FakeHost host;
    MachineOptions options = options_in(dir);
    options.mouse_installed = false;
    Machine m(host, options);
    EXPECT_EQ(m.mouse(0).ax, 0);
    const MouseRegs out = m.mouse(3, 1, 2, 3);
    EXPECT_EQ(out.bx, 1);
    EXPECT_EQ(out.cx, 2);
    EXPECT_EQ(out.dx, 3);
}

// In the 320-wide mode the host pixel 319 is reported as 638.
TEST(MachineTest, ModeSetTellsTheMouseDriverItsScreen) {
    TempFolder dir;
    FakeHost host;
    Machine m(host, options_in(dir));
    ASSERT_EQ(m.screen(ModeId::CgaFour, 0), 0);
    m.mouse(0);
    MouseRegs out = m.mouse(3);
    EXPECT_EQ(out.cx, 320);  // the centre of a 320-wide screen, x doubled
    EXPECT_EQ(out.dx, 100);
    m.mouse_driver().host_move(319, 199);
    out = m.mouse(3);
    EXPECT_EQ(out.cx, 638);
    EXPECT_EQ(out.dx, 199);

    ASSERT_EQ(m.screen(ModeId::Ega, 0), 0);
    m.mouse(7, 0, 100, 200);
    ASSERT_EQ(m.screen(ModeId::Ega, 1, 0), 0);  // only the pages change: ranges stay
    // The x range set by function 7 before the page change still holds, so x 600 is held at 200.
    m.mouse_driver().host_move(600, 340);
    out = m.mouse(3);
    EXPECT_EQ(out.cx, 200);
    EXPECT_EQ(out.dx, 340);
    m.text_mode();
    ASSERT_EQ(m.screen(ModeId::Ega, 0), 0);  // a new mode set: the whole screen again
    m.mouse_driver().host_move(600, 340);
    EXPECT_EQ(m.mouse(3).cx, 600);
}

// A refused mode returns 5, reaches the handler and leaves the display in text mode; the Vga cases
// show that a host without a display refuses even a supported mode.
TEST(MachineTest, AdapterDecidesWhichModesCanBeSelected) {
    struct Case {
        Adapter adapter;
        bool host_display;
        ModeId mode;
        int error;
    };
    const Case cases[] = {
        {Adapter::Vga, true, ModeId::Ega, 0},           {Adapter::Vga, false, ModeId::Ega, 5},
        {Adapter::Cga, true, ModeId::Ega, 5},           {Adapter::Cga, true, ModeId::CgaFour, 0},
        {Adapter::Hercules, true, ModeId::Hercules, 0}, {Adapter::None, true, ModeId::Cga, 5},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        FakeHost host;
        host.display = c.host_display;
        MachineOptions options = options_in(dir);
        options.adapter = c.adapter;
        Machine m(host, options);
        int flag = 0;
        m.arm([&](int error) { flag = error; });
        EXPECT_EQ(m.screen(c.mode, 0), c.error);
        EXPECT_EQ(flag, c.error);
        EXPECT_EQ(m.display().mode(), c.error == 0 ? c.mode : ModeId::Text);
    }
}

// With page 1 active and page 0 shown, pset, fill_box and draw all land on page 1 only, and the
// display's generation rises.
TEST(MachineTest, DrawingGoesToTheActivePage) {
    TempFolder dir;
    FakeHost host;
    Machine m(host, options_in(dir));
    ASSERT_EQ(m.screen(ModeId::Ega, 1, 0), 0);
    const auto before = m.display().generation();
    m.pset(5, 5, 4);
    m.fill_box(10, 10, 12, 11, 2);
    // Blank move to 20,20, colour 6, then right 2, so the line ends at x 22.
    m.draw("BM20,20 C6 R2");
    EXPECT_GT(m.display().generation(), before);
    const Page& drawn = m.display().page(1);
    const Page& shown = m.display().page(0);
    EXPECT_EQ(drawn.at(5, 5), 4);
    EXPECT_EQ(drawn.at(12, 11), 2);
    EXPECT_EQ(drawn.at(22, 20), 6);
    EXPECT_EQ(shown.at(5, 5), 0);
    EXPECT_EQ(shown.at(12, 11), 0);
    EXPECT_EQ(shown.at(22, 20), 0);

    // The 3 by 2 block from the filled box, put at 100,100 on page 0 once it is active, reaches x
    // 102 and leaves x 103 alone.
    const Block block = m.get_block(10, 10, 12, 11);
    ASSERT_EQ(m.screen(ModeId::Ega, 0, 0), 0);
    m.put_block(block, 100, 100);
    EXPECT_EQ(m.display().page(0).at(102, 101), 2);
    EXPECT_EQ(m.display().page(0).at(103, 101), 0);
}

// The 15 bytes are the nine of the numbers line plus the six of the quoted line; the lower-case
// name opens the same file, the quotes are stripped, and the atomic write leaves no other file
// behind.
TEST(MachineTest, FilesWriteAndReadThroughTheMachine) {
    TempFolder dir;
    FakeHost host;
    Machine m(host, options_in(dir));
    ASSERT_EQ(m.write_atomic("SAVED.PAT", "1,1,1,1\r\n\"%9\"\r\n"), 0);
    ASSERT_EQ(m.open_read("saved.pat"), 0);
    EXPECT_EQ(m.length(), 15);
    int a = 0;
    std::string record;
    for (int i = 0; i < 4; ++i) ASSERT_EQ(m.read_int(a), 0);
    ASSERT_EQ(m.read_string(record), 0);
    EXPECT_EQ(record, "%9");
    EXPECT_TRUE(m.eof());
    m.close();
    ASSERT_EQ(m.remove("SAVED.PAT"), 0);
    EXPECT_EQ(dir.listing(), "");
}

}  // namespace
}  // namespace screen
