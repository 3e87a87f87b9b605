// What npimport and npexport share: options, messages, file names and the progress bar.
#pragma once

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace cli {

// Exit statuses.
constexpr int kDone = 0;
constexpr int kNotWritten = 1;  // the output exists (no --force) or could not be written
constexpr int kBadInput = 2;    // bad arguments or a file that cannot be used

inline std::string upper(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

inline bool ends_with_any_case(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && upper(s.substr(s.size() - tail.size())) == upper(tail);
}

// A whole number from the text, within [lo, hi].
inline bool parse_int(std::string_view text, int lo, int hi, int& value) {
    if (text.empty() || text.size() > 9) return false;
    int v = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return false;
        v = v * 10 + (ch - '0');
    }
    if (v < lo || v > hi) return false;
    value = v;
    return true;
}

// An existing file of that name in its folder, matched without regard to case as the design
// program does; the name itself when none matches.
inline std::string find_any_case(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    const fs::path p(path);
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const std::string want = upper(p.filename().string());
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (upper(entry.path().filename().string()) == want)
            return p.has_parent_path() ? (folder / entry.path().filename()).string()
                                       : entry.path().filename().string();
    return path;
}

// A bar on standard error while a long job runs, only when that is a terminal.
class ProgressBar {
  public:
    explicit ProgressBar(bool wanted) : on_(wanted && ::isatty(2) == 1) {}
    void show(double done) {
        if (!on_) return;
        const int percent = int(done * 100);
        if (percent == last_) return;
        last_ = percent;
        constexpr int kWidth = 30;
        const int filled = percent * kWidth / 100;
        std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(std::size_t(filled), '#').c_str(),
                     std::string(std::size_t(kWidth - filled), ' ').c_str(), percent);
        std::fflush(stderr);
    }
    void finish() {
        if (on_ && last_ >= 0) std::fprintf(stderr, "\r%*s\r", 40, "");
        last_ = -1;
    }
    ~ProgressBar() { finish(); }

  private:
    bool on_;
    int last_ = -1;
};

}  // namespace cli
