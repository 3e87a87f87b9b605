#include "screen/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <filesystem>

#include "screen/errors.h"

namespace screen {

namespace {

bool same_name_any_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

bool is_blank(int c) {
    return c == ' ' || c == '\t';
}
bool is_line_end(int c) {
    return c == '\r' || c == '\n';
}
bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

bool holds_nul(std::string_view name) {
    return name.find('\0') != std::string_view::npos;
}

}  // namespace

bool FileSystem::valid_name(std::string_view name) const {
    return !name.empty() && name.find('/') == std::string_view::npos && !holds_nul(name);
}

std::string FileSystem::resolve(std::string_view name) const {
    const std::string plain = folder_ + "/" + std::string(name);
    if (!valid_name(name)) return std::string(name);
    std::error_code ec;
    std::string any_case;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string entry_name = entry.path().filename().string();
        if (entry_name == name) return plain;
        if (any_case.empty() && same_name_any_case(entry_name, name)) any_case = entry_name;
    }
    return any_case.empty() ? plain : folder_ + "/" + any_case;
}

int FileSystem::open_read(std::string_view name) {
    close();
    std::string path;
    if (valid_name(name)) {
        path = resolve(name);
    } else if (!name.empty() && name.front() == '/' && !holds_nul(name)) {
        // An absolute path is opened as given: this is how the command shell the
        // environment names is checked for.
        path = std::string(name);
    } else {
        return err::kFileNotFound;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? err::kFileNotFound : err::kPathAccess;
    }
    if (!S_ISREG(st.st_mode)) return err::kPathAccess;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? err::kFileNotFound : err::kPathAccess;
    // The whole file in one buffer: the items are then read without a call per character.
    in_.clear();
    in_.resize(std::size_t(std::max<off_t>(st.st_size, 0)) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == in_.size()) in_.resize(in_.size() * 2);  // it grew since stat
        const ssize_t n = ::read(fd, in_.data() + have, in_.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            in_.clear();
            return err::kDeviceIo;
        }
        if (n == 0) break;
        have += std::size_t(n);
    }
    ::close(fd);
    in_.resize(have);
    pos_ = 0;
    reading_ = true;
    length_ = std::min<std::int64_t>(st.st_size, INT32_MAX);
    return err::kOk;
}

int FileSystem::open_write(std::string_view name) {
    close();
    if (!valid_name(name)) return err::kPathAccess;
    file_ = std::fopen(resolve(name).c_str(), "wb");
    if (file_ == nullptr) return err::kPathAccess;
    length_ = 0;
    return err::kOk;
}

int FileSystem::close() {
    if (reading_) {
        reading_ = false;
        std::string().swap(in_);
        pos_ = 0;
        length_ = 0;
    }
    if (file_ == nullptr) return err::kOk;
    const int result = std::fclose(file_);
    file_ = nullptr;
    length_ = 0;
    return result == 0 ? err::kOk : err::kDeviceIo;
}

// The items are read only from a file open for reading; one open for writing reads as ended.
int FileSystem::peek() {
    return pos_ < in_.size() ? static_cast<unsigned char>(in_[pos_]) : EOF;
}

int FileSystem::get() {
    return pos_ < in_.size() ? static_cast<unsigned char>(in_[pos_++]) : EOF;
}

bool FileSystem::skip_separator() {
    int c = peek();
    while (is_blank(c)) {
        get();
        c = peek();
    }
    if (c == ',' || c == '\n') {
        get();
        return true;
    }
    if (c == '\r') {
        get();
        if (peek() == '\n') get();
        return true;
    }
    return false;
}

int FileSystem::read_int(int& value) {
    if (!is_open()) return err::kBadFileNumber;
    int c = peek();
    while (is_blank(c) || is_line_end(c)) {
        get();
        c = peek();
    }
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        get();
        c = peek();
    }
    if (!is_digit(c)) return err::kInputPastEnd;
    std::int64_t number = 0;
    while (is_digit(c)) {
        number = number * 10 + (c - '0');
        if (number > std::int64_t{INT_MAX} + 1) return err::kInputPastEnd;
        get();
        c = peek();
    }
    if (negative) number = -number;
    if (number > INT_MAX) return err::kInputPastEnd;
    if (!skip_separator() && peek() != EOF) return err::kInputPastEnd;
    value = static_cast<int>(number);
    return err::kOk;
}

int FileSystem::read_string(std::string& value) {
    if (!is_open()) return err::kBadFileNumber;
    int c = peek();
    while (is_blank(c) || is_line_end(c)) {
        get();
        c = peek();
    }
    if (get() != '"') return err::kInputPastEnd;
    std::string item;
    for (;;) {
        c = get();
        if (c == EOF) return err::kInputPastEnd;
        if (c == '"') break;
        if (item.size() >= kMaxItem) return err::kInputPastEnd;
        item.push_back(static_cast<char>(c));
    }
    // The separator after the closing quote belongs to this item.
    skip_separator();
    value = std::move(item);
    return err::kOk;
}

int FileSystem::read_line(std::string& value) {
    if (!is_open()) return err::kBadFileNumber;
    if (peek() == EOF) return err::kInputPastEnd;
    std::string line;
    for (int c = get(); c != EOF && c != '\n'; c = get()) line.push_back(static_cast<char>(c));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    value = std::move(line);
    return err::kOk;
}

int FileSystem::write(std::string_view bytes) {
    if (!is_open()) return err::kBadFileNumber;
    if (bytes.empty()) return err::kOk;
    if (reading_) return err::kDeviceIo;  // as a write to a file opened for reading fails
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return err::kDeviceIo;
    length_ = std::min<std::int64_t>(length_ + std::int64_t(bytes.size()), INT32_MAX);
    return err::kOk;
}

bool FileSystem::eof() {
    return !is_open() || peek() == EOF;
}

int FileSystem::remove(std::string_view name) {
    if (!valid_name(name)) return err::kFileNotFound;
    const std::string path = resolve(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return err::kFileNotFound;
    if (S_ISDIR(st.st_mode)) return err::kPathAccess;
    if (::unlink(path.c_str()) != 0) {
        return errno == ENOENT ? err::kFileNotFound : err::kPathAccess;
    }
    return err::kOk;
}

int FileSystem::write_atomic(std::string_view name, std::string_view content) {
    if (!valid_name(name)) return err::kPathAccess;
    const std::string target = resolve(name);
    std::string temp = folder_ + "/.needlepad-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return err::kPathAccess;
    auto give_up = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        return error;
    };
    // The new file takes the old one's permissions, or the usual ones for a new file.
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0) return give_up(err::kPathAccess);
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return give_up(err::kDeviceIo);
        done += std::size_t(n);
    }
    if (::fsync(fd) != 0) return give_up(err::kDeviceIo);
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return err::kDeviceIo;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return err::kPathAccess;
    }
    // Make the rename itself durable; a folder that cannot be synced is no failure.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return err::kOk;
}

}  // namespace screen
