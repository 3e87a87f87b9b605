// The directory listing the command shell's "DIR *.PAT" writes, produced without a shell.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "screen/files.h"

namespace screen {

namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Characters DOS allows in a file name besides letters and digits.
bool dos_name_char(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 128 || std::isalnum(u)) return true;
    return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

// The upper-case base name when `name` is a DOS 8.3 name with the extension PAT.
bool pattern_base(const std::string& name, std::string& base) {
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos || dot == 0 || dot > 8) return false;
    if (upper(std::string_view(name).substr(dot + 1)) != "PAT") return false;
    const std::string_view stem = std::string_view(name).substr(0, dot);
    if (!std::all_of(stem.begin(), stem.end(), dos_name_char)) return false;
    base = upper(stem);
    return true;
}

struct Entry {
    std::string base;
    std::string name;
    long long size;
    std::time_t modified;
};

std::string folder_label(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(folder, ec).lexically_normal();
    if (!path.has_filename()) path = path.parent_path();
    return "C:\\" + upper(path.filename().string());
}

std::string file_line(const Entry& entry) {
    std::tm when{};
    localtime_r(&entry.modified, &when);
    const int hour12 = when.tm_hour % 12 == 0 ? 12 : when.tm_hour % 12;
    char line[80];
    std::snprintf(line, sizeof line, "%-8s PAT %9lld %02d-%02d-%02d  %2d:%02d%c\r\n",
                  entry.base.c_str(), entry.size, when.tm_mon + 1, when.tm_mday, when.tm_year % 100,
                  hour12, when.tm_min, when.tm_hour < 12 ? 'a' : 'p');
    return line;
}

}  // namespace

std::string dir_listing(const std::string& folder) {
    std::vector<Entry> entries;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code kind_ec;
        if (!item.is_regular_file(kind_ec)) continue;
        const std::string name = item.path().filename().string();
        std::string base;
        if (!pattern_base(name, base)) continue;
        struct stat st {};
        if (::stat(item.path().c_str(), &st) != 0) continue;
        entries.push_back({base, name, static_cast<long long>(st.st_size), st.st_mtime});
    }
    // Listed in name order, so the same folder always gives the same listing.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.base != b.base ? a.base < b.base : a.name < b.name;
    });

    std::string out =
        "\r\n Volume in drive C has no label\r\n Directory of " + folder_label(folder) + "\r\n\r\n";
    long long total = 0;
    for (const Entry& entry : entries) {
        out += file_line(entry);
        total += entry.size;
    }
    char totals[80];
    std::snprintf(totals, sizeof totals, "%9zu File(s) %9lld bytes\r\n", entries.size(), total);
    out += totals;
    return out;
}

}  // namespace screen
