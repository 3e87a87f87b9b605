// Files of the current folder with DOS-style names: a name is matched without regard to
// case, so FLOWER.PAT opens flower.pat. Channel 1 holds one open file with the item reader.
#pragma once

#include <cstdint>
#include <cstdio>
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
    std::string resolve(std::string_view name) const;
    bool valid_name(std::string_view name) const;

    // Channel 1. Each returns 0 or an error number.
    int open_read(std::string_view name);
    int open_write(std::string_view name);  // creates or empties the file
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
    // Writes the whole content to a temporary file in the folder and renames it over `name`,
    // so a failure leaves any old file as it was.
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
    // A file open for reading is read whole when opened; the items are read from memory.
    bool reading_ = false;
    std::string in_;
    std::size_t pos_ = 0;
};

// The listing "DIR *.PAT" gives for the folder: four heading lines, one line a pattern file
// (base name padded to eight columns, then the extension and the size), and a totals line.
std::string dir_listing(const std::string& folder);

}  // namespace screen
