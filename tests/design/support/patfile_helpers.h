// Helpers of the pattern-file tests: files in the program's folder, text on the screen, the
// beeps played, and pattern files built byte by byte.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "design/grid.h"
#include "tests/design/support/session.h"

namespace patfile_testing {

inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in a folder, sorted, without the tone log and the logo the session keeps there.
inline std::vector<std::string> folder_names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name != "tones.log" && name != "LOGO.HQW") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// How many three-tone beeps were played after the first `from` tones.
inline int beeps_since(const testing_support::Session& s, std::size_t from) {
    const auto tones = s.tones();
    int n = 0;
    for (std::size_t i = from; i + 2 < tones.size(); ++i)
        if (tones[i].first == 700 && tones[i + 1].first == 800 && tones[i + 2].first == 750) ++n;
    return n;
}

// Page 0 shows `text` at (row, col) in colours (fg, bg) as the machine prints it: printing it
// again changes no pixel.
inline ::testing::AssertionResult TextShows(testing_support::Session& s, int row, int col,
                                            std::string_view text, int fg, int bg = 0) {
    const std::vector<std::uint8_t> before = s.page(0).px;
    s.m().screen(screen::ModeId::Ega, 0);
    s.m().color(fg, bg);
    s.m().locate(row, col);
    s.m().print(text);
    const screen::Page& after = s.page(0);
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after.px[i])
            return ::testing::AssertionFailure()
                   << "\"" << text << "\" is not at (" << row << "," << col << "): pixel ("
                   << i % std::size_t(after.width) << "," << i / std::size_t(after.width)
                   << ") differs";
    return ::testing::AssertionSuccess();
}

// The message line shows `text` centred as a message.
inline ::testing::AssertionResult MessageShows(testing_support::Session& s, std::string_view text) {
    return TextShows(s, 24, 5 + (45 - int(text.size())) / 2, text, 12);
}

// A run-length record: pairs of (run length, file cell code), each written plus 36.
inline std::string record(std::initializer_list<std::pair<int, int>> runs) {
    std::string out = "\"";
    for (auto [n, code] : runs) {
        out += char(n + 36);
        out += char(code + 36);
    }
    return out + "\"\r\n";
}

// A full-grid file: one record a column holding the file codes `code(c, r)`.
template <class Code>
std::string full_grid_file(Code code) {
    std::string out;
    for (int c = 1; c <= design::kColumns; ++c) {
        out += '"';
        for (int r = 1; r <= design::kRows; ++r) out += char(code(c, r));
        out += "\"\r\n";
    }
    return out;
}

// Every cell of the grid's border ring still holds 0.
inline ::testing::AssertionResult RingUntouched(const design::Grid& grid) {
    for (int c = 0; c <= design::kColumns + 1; ++c)
        for (int r : {0, design::kRows + 1})
            if (grid.at(c, r) != 0)
                return ::testing::AssertionFailure() << "ring cell " << c << "," << r;
    for (int r = 0; r <= design::kRows + 1; ++r)
        for (int c : {0, design::kColumns + 1})
            if (grid.at(c, r) != 0)
                return ::testing::AssertionFailure() << "ring cell " << c << "," << r;
    return ::testing::AssertionSuccess();
}

}  // namespace patfile_testing
