// THREADS.TXT: the user's own threads for the sixteen colours, one line a colour code:
// "4 321 Red" (code, thread number, thread name). Blank lines are allowed.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pattern {

struct Thread {
    std::string number;  // empty: no thread named for that colour
    std::string name;
};

struct ThreadList {
    std::array<Thread, 16> threads;
    std::vector<int> bad_lines;  // line numbers (from 1) that were skipped
};

constexpr const char* kThreadsFile = "THREADS.TXT";

// Reads the file's text; a line that is not a code 0..15, a number and a name is skipped.
ThreadList parse_threads(std::string_view text);

}  // namespace pattern
