// Helpers of the pattern-file tests run on any build: a session in the build's design mode
// with pattern files in its folder, the browser's rows as texts, and the message line
// checked by showing the same message again.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/dialogs.h"
#include "design/patfiles/disk.h"
#include "design/patfiles/loadpat.h"
#include "profiles/profile.h"
#include "tests/design/support/patfile_helpers.h"
#include "tests/design/support/session.h"
#include "tests/design/support/text_check.h"

namespace pattern_folder {

using Files = std::vector<std::pair<std::string, std::string>>;

inline testing_support::SessionOptions options(const profiles::Profile& p) {
    testing_support::SessionOptions o;
    o.profile = &p;
    o.adapter = testing_support::adapter_for(p);
    return o;
}

// The build's design screen mode selected, the files written, keys from `keys`.
struct Folder {
    Folder(const profiles::Profile& p, const Files& files, const std::string& keys)
        : s(keys, options(p)) {
        s.m().screen(p.design_mode, 0);
        for (const auto& [name, bytes] : files)
            patfile_testing::write_file(s.folder() / name, bytes);
        tones_before = s.tones().size();
    }
    int disk(int mode) {
        return s.call([&](design::Program& g) { design::DISK(g, mode); });
    }
    int load(const std::string& name) {
        return s.call([&](design::Program& g) { design::LOADPAT(g, name); });
    }
    int beeps() { return patfile_testing::beeps_since(s, tones_before); }
    // Row `row` of the page from column `col` shows `text` in colour `fg` (-1: the mode's
    // own colours).
    ::testing::AssertionResult shows(int row, int col, std::string_view text, int fg = -1) {
        return testing_support::TextInMode(s.page(0), s.g().p.design_mode, row, col, text, fg);
    }
    // The message line shows `text`: showing it again changes no pixel.
    ::testing::AssertionResult message(std::string_view text) {
        const auto before = s.page(0).px;
        design::SHOWMSG(s.g(), text);
        if (s.page(0).px == before) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the message line does not show \"" << text << "\"";
    }
    testing_support::Session s;
    std::size_t tones_before = 0;
};

// A run-length file of one row: colour k from column c1 to c2 of row r.
inline std::string row_file(int c1, int c2, int r, int k) {
    return std::to_string(c1) + "," + std::to_string(c2) + "," + std::to_string(r) + "," +
           std::to_string(r) + "\r\n" + patfile_testing::record({{c2 - c1 + 1, k}});
}

// Rows 1 and 2 announced, only row 1 present: row 1 is laid, then the read fails.
inline std::string truncated_file(int c1, int c2, int k) {
    return std::to_string(c1) + "," + std::to_string(c2) + ",1,2\r\n" +
           patfile_testing::record({{c2 - c1 + 1, k}});
}

}  // namespace pattern_folder
