// Files of the current folder with DOS-style names: a name is matched without regard to
// case, so FLOWER.PAT opens flower.pat. Channel 1 holds one open file with the item reader.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace screen {

class FileSystem {
  public:
    explicit FileSystem(std::string folder = ".") : folder_(std::move(folder)) {}

    const std::string& folder() const { return folder_; }
    // The path of an existing file whose name matches without regard to case; if none
    // matches, the path the name would have. A name holding a path separator never matches.
    // A name the last pattern listing showed, and no file has, stands for the file it was
    // listed for.
    std::string resolve(std::string_view name) const;
    bool valid_name(std::string_view name) const;

    // Channel 1. Each returns 0 or an error number. Only regular files open: a pipe or a
    // device is refused without waiting on it. Writing never follows a link.
    int open_read(std::string_view name);
    int open_write(std::string_view name);  // creates or empties the file
    // The listing of the folder's pattern files (see pattern_listing), read from memory:
    // no file is written for it. Fails when the folder cannot be read.
    int open_listing();
    // Channel 1 on bytes held in memory, read as a file of that content.
    int open_bytes(std::string bytes);
    int close();
    bool is_open() const { return file_ != nullptr || reading_; }

    // Integer item: blanks skipped, digits (with a sign) up to a comma or line end.
    int read_int(int& value);
    // Quoted string item: everything between the quotes; the line end after it is skipped.
    // An item of more than kMaxItem characters or without a closing quote is an error.
    int read_string(std::string& value);
    int read_line(std::string& value);  // up to the line end (CR LF or LF), which is dropped
    int write(std::string_view bytes);
    bool eof();
    std::int64_t length() const { return length_; }

    int remove(std::string_view name);
    // Writes the whole content to a new temporary file in the folder and renames it over
    // `name`, so a failure leaves any old file as it was and removes the temporary file. A
    // new file gets the permissions the user's umask gives; a replaced one keeps its own.
    int write_atomic(std::string_view name, std::string_view content);

    static constexpr std::size_t kMaxItem = 4096;

    ~FileSystem() { close(); }
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

  private:
    int peek();
    int get();
    // Skips blanks, then a comma or a line end (CR LF, CR or LF); false when none followed.
    bool skip_separator();

    std::string folder_;
    std::FILE* file_ = nullptr;  // a file open for writing
    std::int64_t length_ = 0;
    // A file open for reading is read whole when opened (or given as bytes); the items are
    // read from memory.
    bool reading_ = false;
    std::string in_;
    std::size_t pos_ = 0;
    std::map<std::string, std::string> listed_;  // of the last listing
};

// Creates a new, empty file for writing in `folder`, named `prefix` and six random
// characters, without following a link; the permissions are those the umask gives. Returns
// the descriptor (or -1) and the path.
int create_temporary(const std::string& folder, const std::string& prefix, std::string& path);

// The listing "DIR *.PAT" gives for a folder: four heading lines, one line a pattern file
// (base name padded to eight columns, then the extension and the size), and a totals line.
// Control characters of the folder's name show as '_'. A pattern file whose name the
// listing cannot show as it is (control or other characters DOS names lack, or a name that
// differs from another one only in case) is listed under a short name like "A_B~1".
struct PatternListing {
    std::string text;
    // Each listed file name ("A_B~1.PAT", "ROSE.PAT") and the file it stands for.
    std::map<std::string, std::string> files;
};
// False when the folder cannot be read.
bool pattern_listing(const std::string& folder, PatternListing& listing);
// The listing's text; an empty folder's when the folder cannot be read.
std::string dir_listing(const std::string& folder);

}  // namespace screen
