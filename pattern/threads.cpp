/*
 * Parses the threads file one line at a time, splitting at '\n' and letting trim drop a trailing
 * '\r'. Blank lines are skipped but still counted. A line that parses is stored at the index of
 * its colour code, so a later line for the same code replaces an earlier one. The number of any
 * other line goes to bad_lines.
 */
#include "pattern/threads.h"

#include <cctype>

namespace pattern {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The next blank-separated word of `s`, removed from it.
std::string_view take_word(std::string_view& s) {
    s = trim(s);
    std::size_t n = 0;
    while (n < s.size() && !std::isspace(static_cast<unsigned char>(s[n]))) ++n;
    const std::string_view word = s.substr(0, n);
    s.remove_prefix(n);
    return word;
}

bool printable(std::string_view s) {
    for (char ch : s)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) return false;
    return true;
}

// The code is one or two digits up to 15, so "07" gives 7 and "16" fails. The name is the rest of
// the line, trimmed, and may hold spaces: "4 321 Dark Red" gives number "321" and name "Dark Red".
// Control characters are refused.
bool parse_line(std::string_view line, int& code, Thread& thread) {
    const std::string_view code_text = take_word(line);
    if (code_text.empty() || code_text.size() > 2) return false;
    code = 0;
    for (char ch : code_text) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
        code = code * 10 + (ch - '0');
    }
    if (code > 15) return false;
    const std::string_view number = take_word(line);
    const std::string_view name = trim(line);
    if (number.empty() || name.empty() || number.size() > 16 || name.size() > 40) return false;
    if (!printable(number) || !printable(name)) return false;
    thread = {std::string(number), std::string(name)};
    return true;
}

}  // namespace

ThreadList parse_threads(std::string_view text) {
    ThreadList list;
    int line_no = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line with no '\n' takes the rest of the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++line_no;
        if (trim(line).empty()) continue;
        int code = 0;
        Thread thread;
        if (parse_line(line, code, thread))
            list.threads[std::size_t(code)] = std::move(thread);
        else
            list.bad_lines.push_back(line_no);
    }
    return list;
}

}  // namespace pattern
