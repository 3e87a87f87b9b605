// The directory listing the command shell's "DIR *.PAT" writes, produced without a shell.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "screen/files.h"

namespace screen {

namespace {

// What stands for a character that cannot be shown, in a heading or a listed name.
constexpr char kPlaceholder = '_';

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool control_char(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
}

std::string shown(std::string_view text) {
    std::string out(text);
    std::replace_if(out.begin(), out.end(), control_char, kPlaceholder);
    return out;
}

// Characters DOS allows in a file name besides letters and digits.
bool dos_name_char(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 128 || std::isalnum(u)) return true;
    return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

struct Entry {
    std::string name;  // the file's own name
    std::string base;  // upper case, control characters as the placeholder
    bool exact;        // the base shows the name as it is
    long long size;
    std::time_t modified;
    std::string listed;  // the base the listing shows
};

// A pattern file of the listing when `name` is a DOS 8.3 name with the extension PAT,
// allowing control characters, which a DOS name cannot show.
bool pattern_entry(const std::string& name, Entry& entry) {
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos || dot == 0 || dot > 8) return false;
    if (upper(std::string_view(name).substr(dot + 1)) != "PAT") return false;
    const std::string_view stem = std::string_view(name).substr(0, dot);
    if (!std::all_of(stem.begin(), stem.end(),
                     [](char c) { return dos_name_char(c) || control_char(c); }))
        return false;
    entry.name = name;
    entry.base = upper(shown(stem));
    entry.exact = std::none_of(stem.begin(), stem.end(), control_char);
    return true;
}

std::string folder_label(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(folder, ec).lexically_normal();
    if (!path.has_filename()) path = path.parent_path();
    return "C:\\" + upper(shown(path.filename().string()));
}

std::string file_line(const Entry& entry) {
    std::tm when{};
    localtime_r(&entry.modified, &when);
    const int hour12 = when.tm_hour % 12 == 0 ? 12 : when.tm_hour % 12;
    char line[80];
    std::snprintf(line, sizeof line, "%-8s PAT %9lld %02d-%02d-%02d  %2d:%02d%c\r\n",
                  entry.listed.c_str(), entry.size, when.tm_mon + 1, when.tm_mday,
                  when.tm_year % 100, hour12, when.tm_min, when.tm_hour < 12 ? 'a' : 'p');
    return line;
}

// Gives every entry the base the listing shows. A base shows its file as it is when it holds
// no control character and no other file has it (of several files that differ only in case,
// the one named in capitals, or else the first in name order, keeps it). The others get a
// short name, "A_B~1": at most six characters of the base, a tilde and a number, not the
// base of any file of the folder, so that the name always stands for that one file.
void choose_listed_names(std::vector<Entry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const bool a_capitals = a.name.compare(0, a.base.size(), a.base) == 0;
        const bool b_capitals = b.name.compare(0, b.base.size(), b.base) == 0;
        if (a.base != b.base) return a.base < b.base;
        if (a_capitals != b_capitals) return a_capitals;
        return a.name < b.name;
    });
    std::set<std::string> used;
    for (const Entry& e : entries) used.insert(e.base);
    std::set<std::string> shown_as_is;
    std::vector<Entry*> short_named;
    for (Entry& e : entries) {
        if (e.exact && shown_as_is.insert(e.base).second) {
            e.listed = e.base;
        } else {
            short_named.push_back(&e);
        }
    }
    for (Entry* e : short_named) {
        for (int n = 1;; ++n) {
            const std::string tail = "~" + std::to_string(n);
            const std::string candidate =
                e->base.substr(0, std::min<std::size_t>(6, 8 - tail.size())) + tail;
            if (used.insert(candidate).second) {
                e->listed = candidate;
                break;
            }
        }
    }
}

void write_listing(const std::string& folder, const std::vector<Entry>& entries,
                   PatternListing& listing) {
    listing.files.clear();
    listing.text =
        "\r\n Volume in drive C has no label\r\n Directory of " + folder_label(folder) + "\r\n\r\n";
    long long total = 0;
    for (const Entry& entry : entries) {
        listing.text += file_line(entry);
        listing.files[entry.listed + ".PAT"] = entry.name;
        total += entry.size;
    }
    char totals[80];
    std::snprintf(totals, sizeof totals, "%9zu File(s) %9lld bytes\r\n", entries.size(), total);
    listing.text += totals;
}

}  // namespace

bool pattern_listing(const std::string& folder, PatternListing& listing) {
    std::vector<Entry> entries;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return false;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) return false;
        std::error_code kind_ec;
        if (!it->is_regular_file(kind_ec)) continue;
        Entry entry;
        if (!pattern_entry(it->path().filename().string(), entry)) continue;
        struct stat st {};
        if (::stat(it->path().c_str(), &st) != 0) continue;
        entry.size = static_cast<long long>(st.st_size);
        entry.modified = st.st_mtime;
        entries.push_back(std::move(entry));
    }
    if (ec) return false;
    choose_listed_names(entries);
    // Listed in name order, so the same folder always gives the same listing.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.listed < b.listed; });

    write_listing(folder, entries, listing);
    return true;
}

std::string dir_listing(const std::string& folder) {
    PatternListing listing;
    if (!pattern_listing(folder, listing)) write_listing(folder, {}, listing);
    return listing.text;
}

}  // namespace screen
