/*
 * Checks how the program's settings and its entry point depend on environment variables.
 * EnvironmentGuard sets or unsets a group of variables for one scope and puts the earlier values
 * back, so each table case starts from a known state. The tests either read
 * options_from_environment directly or start run_program with a headless host fed from a temporary
 * script file. They capture standard output or error and compare it with the expected text and
 * exit status. Unknown choices must end the run with status 2 before the program body is called.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "screen/machine.h"
#include "tests/support/temp_folder.h"

namespace screen {
namespace {

// Sets environment variables for the life of the object and puts the old values back.
class EnvironmentGuard {
  public:
    // An entry with a value sets the variable and a nullopt entry unsets it. The earlier value, or
    // its absence, is saved first so the destructor can restore it exactly.
    explicit EnvironmentGuard(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // The old value is copied into a string here, before set changes the variable, so the
            // saved copy does not depend on the storage getenv returned.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            set(name, value);
        }
    }
    ~EnvironmentGuard() {
        // Restores every variable the constructor touched, unsetting those that were absent
        // before.
        for (const auto& [name, value] : saved_) set(name, value);
    }

  private:
    static void set(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    // Earlier state of each variable named in the constructor, keyed by name; nullopt means the
    // variable was unset.
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(EnvironmentTest, OptionsFromTheEnvironment) {
    struct Case {
        std::map<std::string, std::optional<std::string>> values;
        Adapter adapter;
        bool mouse;
        std::string tones;
    };
    // The first case unsets all three variables to get the defaults: the VGA adapter, a mouse and
    // no tone log. Variables a case does not list are left as they stand in the process.
    const Case cases[] = {
        {{{"NEEDLEPAD_ADAPTER", std::nullopt},
          {"NEEDLEPAD_MOUSE", std::nullopt},
          {"NEEDLEPAD_TONES", std::nullopt}},
         Adapter::Vga,
         true,
         ""},
        {{{"NEEDLEPAD_ADAPTER", "hercules"},
          {"NEEDLEPAD_MOUSE", "none"},
          {"NEEDLEPAD_TONES", "/tmp/t.txt"}},
         Adapter::Hercules,
         false,
         "/tmp/t.txt"},
        {{{"NEEDLEPAD_ADAPTER", "cga"}, {"NEEDLEPAD_MOUSE", "present"}}, Adapter::Cga, true, ""},
        {{{"NEEDLEPAD_ADAPTER", "ega-mono"}}, Adapter::EgaMono, true, ""},
    };
    for (const Case& c : cases) {
        // The guard lives in the loop body, so each case's variables are restored before the next
        // case sets its own.
        EnvironmentGuard guard(c.values);
        const MachineOptions options = options_from_environment();
        EXPECT_EQ(options.adapter, c.adapter);
        EXPECT_EQ(options.mouse_installed, c.mouse);
        EXPECT_EQ(options.tone_log, c.tones);
        // The folder comes from none of these variables and is "." in every case.
        EXPECT_EQ(options.folder, ".");
    }
}

struct RunResult {
    int status;
    std::string out;
};

// Runs one program under the headless host, with the script stored in a temporary file, the
// display choices unset and standard output captured. The output is collected inside the return
// statement, before the guard and the folder are destroyed.
RunResult run_headless(const std::string& script, const std::function<void(Machine&)>& program) {
    TempFolder dir;
    dir.put("script.txt", script);
    EnvironmentGuard guard({{"NEEDLEPAD_HOST", "headless"},
                            {"NEEDLEPAD_SCRIPT", dir.at("script.txt")},
                            {"NEEDLEPAD_ADAPTER", std::nullopt},
                            {"NEEDLEPAD_MOUSE", std::nullopt},
                            {"NEEDLEPAD_TONES", std::nullopt}});
    ::testing::internal::CaptureStdout();
    const int status = run_program(program);
    return {status, ::testing::internal::GetCapturedStdout()};
}

TEST(EnvironmentTest, RunProgramStatusesAndTextScreen) {
    struct Case {
        std::string name;
        std::string script;
        std::function<void(Machine&)> program;
        int status;
        std::string out;
    };
    // In the first case, locate(3, 5) puts the text on row 3, column 5, so the printed screen is
    // two empty lines, then four spaces and the text. A graphics-mode screen prints nothing, and a
    // return to text mode prints again. An uncaught file error ends with status 1 and its message,
    // and a script with no input left ends with status 3 after printing the screen so far.
    const std::vector<Case> cases = {
        {"returns normally in text mode", "",
         [](Machine& m) {
             m.locate(3, 5);
             m.print_line("Goodbye");
         },
         0, "\n\n    Goodbye\n"},
        {"ends with a status in graphics mode", "",
         [](Machine& m) {
             m.screen(ModeId::Ega, 0);
             m.print_line("not shown");
             m.end(4);
         },
         4, ""},
        {"ends after going back to text mode", "",
         [](Machine& m) {
             m.screen(ModeId::Ega, 0);
             m.text_mode();
             m.print("Bye");
             m.end(0);
         },
         0, "Bye\n"},
        {"untrapped failure", "",
         [](Machine& m) {
             m.screen(ModeId::Ega, 0);
             m.open_read("NONE.PAT");
         },
         1, "File not found\n"},
        {"script used up while waiting for a key", "key a\n",
         [](Machine& m) {
             m.print(m.inkey());
             // Polls forever; only the end of the script can stop it.
             for (;;) m.inkey();
         },
         3, "a\n"},
    };
    for (const Case& c : cases) {
        const RunResult result = run_headless(c.script, c.program);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.out, c.out) << c.name;
    }
}

TEST(EnvironmentTest, RunProgramWithoutAHost) {
    // Asks for the headless host but gives it no script variable.
    EnvironmentGuard guard({{"NEEDLEPAD_HOST", "headless"}, {"NEEDLEPAD_SCRIPT", std::nullopt}});
    bool ran = false;
    ::testing::internal::CaptureStderr();
    const int status = run_program([&](Machine&) { ran = true; });
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The run ends with status 1 and an error message, and the program is never called.
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(err.empty());
}

// An unknown value of a variable that chooses the host, the mouse or the adapter ends the run
// before anything starts: one line naming the variable, the value and the allowed values, and
// status 2. Unset or empty variables take their defaults.
TEST(EnvironmentTest, UnknownChoicesAreRefused) {
    struct Case {
        const char* variable;
        std::string value;
        std::string line;  // on standard error; empty: the value is taken
    };
    // Matching is exact, so a near name or a different letter case is refused. A newline in the
    // value is shown as \x0A, which keeps the message on one line. An empty value takes the
    // default, like an unset one.
    const Case cases[] = {
        {"NEEDLEPAD_ADAPTER", "herc",
         "needlepad: unknown NEEDLEPAD_ADAPTER value \"herc\" (allowed: vga, ega, ega-mono, "
         "cga, hercules, mda, none)"},
        {"NEEDLEPAD_ADAPTER", "VGA",
         "needlepad: unknown NEEDLEPAD_ADAPTER value \"VGA\" (allowed: vga, ega, ega-mono, cga, "
         "hercules, mda, none)"},
        {"NEEDLEPAD_HOST", "window",
         "needlepad: unknown NEEDLEPAD_HOST value \"window\" (allowed: sdl, headless)"},
        {"NEEDLEPAD_MOUSE", "no\nmouse",
         "needlepad: unknown NEEDLEPAD_MOUSE value \"no\\x0Amouse\" (allowed: present, none)"},
        {"NEEDLEPAD_MOUSE", "none", ""},
        {"NEEDLEPAD_ADAPTER", "", ""},
        {"NEEDLEPAD_ADAPTER", "ega-mono", ""},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        dir.put("script.txt", "");
        std::map<std::string, std::optional<std::string>> values = {
            {"NEEDLEPAD_HOST", "headless"},
            {"NEEDLEPAD_SCRIPT", dir.at("script.txt")},
            {"NEEDLEPAD_ADAPTER", std::nullopt},
            {"NEEDLEPAD_MOUSE", std::nullopt}};
        // Only the variable under test changes from the common headless setup.
        values[c.variable] = c.value;
        EnvironmentGuard guard(values);
        bool ran = false;
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        const int status = run_program([&](Machine&) { ran = true; });
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        if (c.line.empty()) {
            EXPECT_EQ(status, 0) << c.value;
            EXPECT_TRUE(ran) << c.value;
            EXPECT_EQ(err, "") << c.value;
            continue;
        }
        // A refusal writes nothing to standard output and leaves the folder holding only the
        // script.
        EXPECT_EQ(status, 2) << c.value;
        EXPECT_FALSE(ran) << c.value;
        EXPECT_EQ(err, c.line + "\n");
        EXPECT_EQ(out, "") << c.value;
        EXPECT_EQ(dir.listing(), "script.txt ");
    }
}

}  // namespace
}  // namespace screen
