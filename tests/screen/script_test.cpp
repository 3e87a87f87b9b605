/*
 * Checks the test-script parser. parse_script turns script text into steps or into the first
 * error, with its line number and a message, and key_from_name maps a key name to a character and
 * scan code. describe flattens each step into a "line:kind arguments" string, so a script's whole
 * step list compares with one EXPECT_EQ. The parameterised suites list one script per case, and
 * PrintTo names each case by its script in failure output.
 */
#include "screen/host/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screen {
namespace {

// A step written out compactly, so a whole script's steps compare as one list.
std::string describe(const ScriptStep& s) {
    std::string out = std::to_string(s.line) + ":";
    switch (s.kind) {
        case StepKind::Key:
            // A character key has scan code 0 and a named key like Up has character 0, e.g. "key
            // Up" is "0/72".
            return out + "key " + std::to_string(int(s.key.ch)) + "/" + std::to_string(s.key.scan);
        case StepKind::Press:
            return out + "press " + std::to_string(s.x) + "," + std::to_string(s.y);
        case StepKind::Release:
            return out + "release " + std::to_string(s.x) + "," + std::to_string(s.y);
        case StepKind::Move:
            return out + "move " + std::to_string(s.x) + "," + std::to_string(s.y);
        case StepKind::Wait:
            return out + "wait " + std::to_string(s.seconds);
        case StepKind::Shot:
            // A shot with no page number carries page -1.
            return out + "shot " + s.file + " " + std::to_string(s.page);
    }
    // Reached only for a kind outside the listed cases.
    return out + "?";
}

std::vector<std::string> steps_of(const std::string& text) {
    const ParsedScript parsed = parse_script(text);
    // gtest reads the streamed message only when the expectation fails, that is only when `error`
    // holds a value.
    EXPECT_FALSE(parsed.error.has_value()) << parsed.error->message;
    std::vector<std::string> out;
    for (const ScriptStep& s : parsed.steps) out.push_back(describe(s));
    return out;
}

struct LineCase {
    std::string script;
    std::vector<std::string> steps;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << '"' << c.script << '"';
}

class ScriptLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ScriptLines, GiveTheirSteps) {
    EXPECT_EQ(steps_of(GetParam().script), GetParam().steps) << GetParam().script;
}

// Coordinates take a leading sign ("-1", "+9"), wait seconds print with six decimals, `type` makes
// one key step per character including blanks, and `click` becomes a press and a release at the
// same point.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ScriptLines,
    ::testing::Values(LineCase{"key a", {"1:key 97/0"}}, LineCase{"key A", {"1:key 65/0"}},
                      LineCase{"key Up", {"1:key 0/72"}},
                      // type: one stroke a character, blanks inside and at the end included
                      LineCase{"type Hi !",
                               {"1:key 72/0", "1:key 105/0", "1:key 32/0", "1:key 33/0"}},
                      LineCase{"type a ", {"1:key 97/0", "1:key 32/0"}},
                      LineCase{"click 21 21", {"1:press 21,21", "1:release 21,21"}},
                      LineCase{"press 5 6\nmove 7 8\nrelease -1 +9",
                               {"1:press 5,6", "2:move 7,8", "3:release -1,9"}},
                      LineCase{"wait 2.5", {"1:wait 2.500000"}},
                      LineCase{"wait 0", {"1:wait 0.000000"}},
                      LineCase{"shot a.png", {"1:shot a.png -1"}},
                      LineCase{"shot out/b.png 1", {"1:shot out/b.png 1"}},
                      // blank lines, comments, CR LF line ends and blanks around a line
                      LineCase{"# start\n\n   \r\nkey x\r\n  # indented comment\n  key y  \n",
                               {"4:key 120/0", "6:key 121/0"}},
                      LineCase{"", {}}, LineCase{"# only a comment", {}}));

struct NameCase {
    std::string name;
    char ch;
    int scan;
};

// Names are case-sensitive, F keys run from F1 to F10 with no leading zero, and any other single
// printable character names itself, so "F" is the letter and "#" is the character rather than a
// comment.
TEST(ScriptKeyNames, NameTheKeysTheProgramReads) {
    const std::vector<NameCase> cases = {
        {"Enter", 13, 0}, {"Esc", 27, 0},  {"Space", ' ', 0}, {"Backspace", 8, 0}, {"Tab", 9, 0},
        {"Up", 0, 72},    {"Down", 0, 80}, {"Left", 0, 75},   {"Right", 0, 77},    {"Home", 0, 71},
        {"End", 0, 79},   {"PgUp", 0, 73}, {"PgDn", 0, 81},   {"Ins", 0, 82},      {"Del", 0, 83},
        {"F1", 0, 59},    {"F2", 0, 60},   {"F9", 0, 67},     {"F10", 0, 68},      {"?", '?', 0},
        {"!", '!', 0},    {"/", '/', 0},   {"1", '1', 0},     {"#", '#', 0},       {"F", 'F', 0},
        {"~", '~', 0},
    };
    for (const NameCase& c : cases) {
        const auto key = key_from_name(c.name);
        ASSERT_TRUE(key.has_value()) << c.name;
        EXPECT_EQ(key->ch, c.ch) << c.name;
        EXPECT_EQ(int(key->scan), c.scan) << c.name;
    }
    // Each of these must be rejected, including the empty name, a lone blank and wrong-case
    // spellings of valid names.
    for (const char* bad : {"", "enter", "ESC", "F0", "F11", "F01", "ab", "Shift", " "}) {
        EXPECT_FALSE(key_from_name(bad).has_value()) << '"' << bad << '"';
    }
}

struct ErrorCase {
    std::string script;
    int line;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << '"' << c.script << '"';
}

class ScriptErrors : public ::testing::TestWithParam<ErrorCase> {};

// Each bad script must give an error on the expected line with a non-empty message.
TEST_P(ScriptErrors, NameTheFirstBadLine) {
    const ParsedScript parsed = parse_script(GetParam().script);
    ASSERT_TRUE(parsed.error.has_value()) << GetParam().script;
    EXPECT_EQ(parsed.error->line, GetParam().line) << GetParam().script;
    EXPECT_FALSE(parsed.error->message.empty());
}

// Line numbers count blank and comment lines. Coordinates must be whole numbers, waits may not be
// negative, `type` takes only single-byte characters, and a page of -1 may not be written even
// though -1 is how a missing page is stored.
INSTANTIATE_TEST_SUITE_P(
    BadLines, ScriptErrors,
    ::testing::Values(ErrorCase{"jump 1 2", 1}, ErrorCase{"key a\nKEY b", 2}, ErrorCase{"key", 1},
                      ErrorCase{"key Enterr", 1}, ErrorCase{"key a b", 1}, ErrorCase{"type", 1},
                      ErrorCase{"type ", 1}, ErrorCase{"type caf\xc3\xa9", 1},
                      ErrorCase{"click 1", 1}, ErrorCase{"click 1 2 3", 1},
                      ErrorCase{"press x 2", 1}, ErrorCase{"move 1.5 2", 1},
                      ErrorCase{"release 1 2y", 1}, ErrorCase{"wait", 1}, ErrorCase{"wait -1", 1},
                      ErrorCase{"wait soon", 1}, ErrorCase{"wait 1 2", 1}, ErrorCase{"shot", 1},
                      ErrorCase{"shot a.png x", 1}, ErrorCase{"shot a.png -1", 1},
                      ErrorCase{"shot a.png 1 2", 1},
                      ErrorCase{"# fine\n\nkey a\ntype ok\nbad line\nkey b", 5}));

TEST(ScriptErrors, StopAtTheFirstBadLine) {
    const ParsedScript parsed = parse_script("key a\nnonsense\nalso nonsense");
    ASSERT_TRUE(parsed.error.has_value());
    EXPECT_EQ(parsed.error->line, 2);
    EXPECT_NE(parsed.error->message.find("nonsense"), std::string::npos);
}

}  // namespace
}  // namespace screen
