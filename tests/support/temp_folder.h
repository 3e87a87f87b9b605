// A fresh folder under the system's temporary folder, removed with everything in it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

struct TempFolder {
    std::filesystem::path path;

    TempFolder() {
        // mkdtemp replaces the X's in place and creates the folder under a unique name. Without a
        // folder no test can run, so failure aborts.
        std::string templ = (std::filesystem::temp_directory_path() / "np-test-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) std::abort();
        path = templ;
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form keeps the destructor from throwing when removal fails.
        std::filesystem::remove_all(path, ec);
    }
    // A copy would remove the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string str() const { return path.string(); }
    std::string at(const std::string& name) const { return (path / name).string(); }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    void put(const std::string& name, const std::string& content) const {
        // The temporary stream writes and closes at the end of the statement. A failed open is
        // silent.
        std::ofstream(path / name, std::ios::binary) << content;
    }
    std::string get(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        // A missing file reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool has(const std::string& name) const { return std::filesystem::exists(path / name); }
    // Names of everything in the folder, sorted.
    std::set<std::string> names() const {
        std::set<std::string> sorted;
        // Collecting into a set gives sorted output whatever order the directory lists.
        for (const auto& e : std::filesystem::directory_iterator(path))
            sorted.insert(e.path().filename().string());
        return sorted;
    }
    // The same names as one line, each followed by a blank.
    std::string listing() const {
        std::string line;
        for (const auto& n : names()) line += n + " ";
        return line;
    }
};
