#include "screen/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <filesystem>
#include <random>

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

// Opens `path` without waiting on a pipe or a device, and keeps it only when it is a regular
// file. Returns the descriptor, or -1 with the error number in `error`.
int open_regular(const std::string& path, int flags, int& error) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = errno == ENOENT || errno == ENOTDIR ? err::kFileNotFound : err::kPathAccess;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = err::kPathAccess;
        return -1;
    }
    // A regular file never makes a read or write wait; stdio gets a plain descriptor.
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    error = err::kOk;
    return fd;
}

}  // namespace

int create_temporary(const std::string& folder, const std::string& prefix, std::string& path) {
    static constexpr std::string_view kChars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::minstd_rand random(
        static_cast<unsigned>(::getpid()) ^
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (int i = 0; i < 6; ++i) name.push_back(kChars[random() % kChars.size()]);
        path = folder + "/" + name;
        // O_EXCL: a name that exists (a link, a pipe, anything) is never opened.
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool FileSystem::valid_name(std::string_view name) const {
    return !name.empty() && name.find('/') == std::string_view::npos && !holds_nul(name);
}

std::string FileSystem::resolve(std::string_view name) const {
    const std::string plain = folder_ + "/" + std::string(name);
    if (!valid_name(name)) return std::string(name);
    struct stat st {};
    if (::lstat(plain.c_str(), &st) == 0) return plain;
    // The file a listed name stands for, while it is there.
    if (const auto listed = listed_.find(std::string(name)); listed != listed_.end()) {
        const std::string path = folder_ + "/" + listed->second;
        if (::lstat(path.c_str(), &st) == 0) return path;
    }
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
    int error = err::kOk;
    const int fd = open_regular(path, O_RDONLY, error);
    if (fd < 0) return error;
    struct stat st {};
    ::fstat(fd, &st);
    // The whole file in one buffer: the items are then read without a call per character.
    in_.clear();
    in_.resize(std::size_t(std::max<off_t>(st.st_size, 0)) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == in_.size()) in_.resize(in_.size() * 2);  // it grew since fstat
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
    // Never through a link; emptied only once it is known to be a regular file.
    int error = err::kOk;
    const int fd = open_regular(resolve(name), O_WRONLY | O_CREAT | O_NOFOLLOW, error);
    if (fd < 0) return err::kPathAccess;
    if (::ftruncate(fd, 0) != 0 || (file_ = ::fdopen(fd, "wb")) == nullptr) {
        ::close(fd);
        return err::kPathAccess;
    }
    length_ = 0;
    return err::kOk;
}

int FileSystem::open_bytes(std::string bytes) {
    close();
    in_ = std::move(bytes);
    pos_ = 0;
    reading_ = true;
    length_ = std::min<std::int64_t>(std::int64_t(in_.size()), INT32_MAX);
    return err::kOk;
}

int FileSystem::open_listing() {
    close();
    PatternListing listing;
    if (!pattern_listing(folder_, listing)) return err::kPathAccess;
    listed_ = std::move(listing.files);
    return open_bytes(std::move(listing.text));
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
    // The closing quote within kMaxItem characters; a failure leaves the reader where reading
    // character by character would have stopped (the end, or the character past the limit).
    const std::string_view rest = std::string_view(in_).substr(pos_);
    const std::size_t quote = rest.substr(0, kMaxItem + 1).find('"');
    if (quote == std::string_view::npos) {
        pos_ += std::min(rest.size(), kMaxItem + 1);
        return err::kInputPastEnd;
    }
    value.assign(rest.data(), quote);
    pos_ += quote + 1;
    // The separator after the closing quote belongs to this item.
    skip_separator();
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
    std::string temp;
    const int fd = create_temporary(folder_, ".needlepad-", temp);
    if (fd < 0) return err::kPathAccess;
    auto give_up = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        return error;
    };
    // A replaced file keeps its permissions; a new one has those the umask gave.
    struct stat old {};
    if (::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd, old.st_mode & 0777) != 0)
        return give_up(err::kPathAccess);
    std::size_t done = 0;
    while (done < content.size()) {
        // Past the file size limit this fails with EFBIG (the signal is ignored).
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
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return err::kOk;
}

}  // namespace screen
