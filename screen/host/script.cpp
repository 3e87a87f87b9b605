/*
 * Turns script text into steps. parse_script walks the text line by line, numbering lines from 1,
 * drops a trailing carriage return, skips blank and '#' lines and hands each other line to
 * parse_line, which splits off the command word and its blank-separated arguments and appends one
 * or more steps. Parsing stops at the first bad line, recording its number and message, so the
 * steps hold only the lines before it. key_from_name serves both `key` lines and hosts that
 * receive key names from the page.
 */
#include "screen/host/script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace screen {

namespace {

// Character keys fill the first field of the stroke and leave the scan code 0; extended keys give
// 0 and a scan code.
struct NamedKey {
    std::string_view name;
    KeyStroke key;
};

constexpr std::array<NamedKey, 15> kNamedKeys = {{
    {"Enter", {13, 0}},
    {"Esc", {27, 0}},
    {"Space", {' ', 0}},
    {"Backspace", {8, 0}},
    {"Tab", {9, 0}},
    {"Up", {0, scan::kUp}},
    {"Down", {0, scan::kDown}},
    {"Left", {0, scan::kLeft}},
    {"Right", {0, scan::kRight}},
    {"Home", {0, scan::kHome}},
    {"End", {0, scan::kEnd}},
    {"PgUp", {0, scan::kPgUp}},
    {"PgDn", {0, scan::kPgDn}},
    {"Ins", {0, scan::kIns}},
    {"Del", {0, scan::kDel}},
}};

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
// Excludes the space itself, so `key` cannot name a blank directly; the name Space covers it.
bool printable(char c) {
    return c > ' ' && c < 127;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// Runs of spaces or tabs count as one separator and no empty words come out: " 3\t 4 " gives "3"
// and "4".
std::vector<std::string_view> split_blanks(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_blank(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !is_blank(s[i])) ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// from_chars rejects a leading '+', so one is stripped first; the whole text must be consumed, so
// "12px" and "" fail, and out-of-range values fail through ec.
std::optional<int> parse_int(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// No '+' is accepted here; "inf" and "nan" parse but fail the finiteness check, negatives fail,
// and "0" is allowed.
std::optional<double> parse_seconds(std::string_view s) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    if (!std::isfinite(value) || value < 0.0) return std::nullopt;
    return value;
}

// Parses one non-blank, non-comment line, appending its steps; returns an error text or "".
std::string parse_line(std::string_view line, int number, std::vector<ScriptStep>& steps) {
    const std::string_view body = trim(line);
    const std::size_t gap = body.find_first_of(" \t");
    const std::string_view command = body.substr(0, gap);
    // With no blank after the command, rest and args are empty.
    const std::string_view rest =
        gap == std::string_view::npos ? std::string_view{} : trim(body.substr(gap));
    const std::vector<std::string_view> args = split_blanks(rest);

    ScriptStep step;
    step.line = number;

    if (command == "key") {
        if (args.size() != 1) return "key needs one key name";
        const auto key = key_from_name(args[0]);
        if (!key) return "unknown key name \"" + std::string(args[0]) + "\"";
        step.kind = StepKind::Key;
        step.key = *key;
        steps.push_back(step);
        return "";
    }
    if (command == "type") {
        // The text is everything after the one blank that follows the word, blanks included.
        const std::size_t start = line.find("type") + 5;
        const std::string_view text = start <= line.size() ? line.substr(start) : "";
        if (text.empty()) return "type needs text";
        // Every character is checked before any step is appended.
        for (char c : text) {
            if (c != ' ' && !printable(c)) return "type takes printable ASCII characters only";
        }
        for (char c : text) {
            step.kind = StepKind::Key;
            step.key = KeyStroke{c, 0};
            steps.push_back(step);
        }
        return "";
    }
    // Coordinates are not range-checked here, and negatives parse.
    if (command == "click" || command == "press" || command == "release" || command == "move") {
        if (args.size() != 2) return std::string(command) + " needs X and Y";
        const auto x = parse_int(args[0]);
        const auto y = parse_int(args[1]);
        if (!x || !y) return std::string(command) + ": X and Y must be whole numbers";
        step.x = *x;
        step.y = *y;
        if (command == "move") {
            step.kind = StepKind::Move;
        } else if (command == "release") {
            step.kind = StepKind::Release;
        } else {
            step.kind = StepKind::Press;
        }
        steps.push_back(step);
        // The Release reuses the step, so it keeps the Press's X and Y.
        if (command == "click") {
            step.kind = StepKind::Release;
            steps.push_back(step);
        }
        return "";
    }
    if (command == "wait") {
        if (args.size() != 1) return "wait needs a number of seconds";
        const auto seconds = parse_seconds(args[0]);
        if (!seconds) return "wait: \"" + std::string(args[0]) + "\" is not a number of seconds";
        step.kind = StepKind::Wait;
        step.seconds = *seconds;
        steps.push_back(step);
        return "";
    }
    if (command == "shot") {
        if (args.empty() || args.size() > 2) return "shot needs a file name and maybe a page";
        step.kind = StepKind::Shot;
        step.file = std::string(args[0]);
        // Without a second argument the page stays -1, the visible page.
        if (args.size() == 2) {
            const auto page = parse_int(args[1]);
            if (!page || *page < 0) return "shot: the page must be a display page number";
            step.page = *page;
        }
        steps.push_back(step);
        return "";
    }
    return "unknown command \"" + std::string(command) + "\"";
}

}  // namespace

std::optional<KeyStroke> key_from_name(std::string_view name) {
    // A single printable character wins first, so "F" alone is the letter F, not a function key.
    if (name.size() == 1 && printable(name[0])) return KeyStroke{name[0], 0};
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == name) return named.key;
    }
    // F1 .. F10
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && name[1] >= '1' &&
        name[1] <= '9') {
        // "F1".."F9" give n from the digit; a three-character name passes only as "F10", so "F11"
        // fails; "F10" yields kF1 + 9.
        int n = name[1] - '0';
        if (name.size() == 3) {
            if (name != "F10") return std::nullopt;
            n = 10;
        }
        return KeyStroke{0, std::uint8_t(scan::kF1 + n - 1)};
    }
    // Ctrl+A .. Ctrl+Z: character codes 1 to 26, as the keyboard gives them.
    if (name.size() == 6 && name.substr(0, 5) == "Ctrl+" && name[5] >= 'A' && name[5] <= 'Z')
        return KeyStroke{char(name[5] - 'A' + 1), 0};
    return std::nullopt;
}

ParsedScript parse_script(std::string_view text) {
    ParsedScript result;
    int number = 0;
    std::size_t pos = 0;
    // A final '\n' moves pos to the end, so no extra empty line is counted; blank and comment
    // lines still count, so error numbers match the file.
    while (pos < text.size()) {
        ++number;
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Stripping '\r' keeps CRLF files from ending `type` text with a carriage return.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view body = trim(line);
        if (body.empty() || body.front() == '#') continue;
        // The untrimmed line is passed so `type` can keep its leading and trailing blanks.
        std::string error = parse_line(line, number, result.steps);
        if (!error.empty()) {
            result.error = ScriptError{number, std::move(error)};
            break;
        }
    }
    return result;
}

}  // namespace screen
