/*
 * Reads a regular file in 64 KiB chunks up to a size cap, and writes a file atomically. The
 * content goes to a temporary file made in the target's folder, which is flushed and then renamed
 * over the target or hard-linked to its name. Finally the folder itself is flushed. Failures
 * return the text of errno.
 */
#include "pattern/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pattern {

namespace {

// "a/b.txt" gives "a", "/x" gives "/", "x" gives "."; the temporary file must share the target's
// folder so rename and link stay on one filesystem.
std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Must run straight after the failing call, before anything else can change errno.
std::string why() {
    return std::strerror(errno);
}

}  // namespace

bool read_whole_file(const std::string& path, std::string& content, std::string& error,
                     std::size_t max_bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = why();
        return false;
    }
    struct stat st {};
    // Directories, devices and pipes are refused before any read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a file";
        ::close(fd);
        return false;
    }
    content.clear();
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = why();
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        content.append(buf, std::size_t(n));
        // Exactly max_bytes is accepted; on failure `content` keeps the part already read.
        if (content.size() > max_bytes) {
            error = "the file is too large";
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

WriteResult write_file_atomic(const std::string& path, const std::string& content, bool replace,
                              std::string& error) {
    struct stat old {};
    // lstat also sees a dangling symlink, so that counts as existing; the link step below checks
    // again, because the name can appear in between.
    if (!replace && ::lstat(path.c_str(), &old) == 0) return WriteResult::Exists;
    const std::string folder = folder_of(path);
    std::string temp = folder + "/.needlepad-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = why();
        return WriteResult::Failed;
    }
    // Closes and removes the temporary file, reporting the errno of the call that failed.
    auto fail = [&] {
        error = why();
        ::close(fd);
        ::unlink(temp.c_str());
        return WriteResult::Failed;
    };
    // umask can only be read by setting it, so it is put straight back. The file then gets the
    // mode an ordinary create would give instead of mkstemp's 0600, e.g. 0644 under umask 022.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) return fail();
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes is taken as failure so the loop cannot spin.
        if (n <= 0) return fail();
        done += std::size_t(n);
    }
    // Flushed before the rename or link, so the target name never points at unwritten data after a
    // crash.
    if (::fsync(fd) != 0) return fail();
    if (::close(fd) != 0) {
        error = why();
        ::unlink(temp.c_str());
        return WriteResult::Failed;
    }
    if (replace) {
        if (::rename(temp.c_str(), path.c_str()) != 0) {
            error = why();
            ::unlink(temp.c_str());
            return WriteResult::Failed;
        }
    } else {
        // A hard link takes the name only while nothing has it.
        const int linked = ::link(temp.c_str(), path.c_str());
        // Saved because the unlink below may change errno.
        const int link_errno = errno;
        ::unlink(temp.c_str());
        if (linked != 0) {
            errno = link_errno;
            if (errno == EEXIST) return WriteResult::Exists;
            error = why();
            return WriteResult::Failed;
        }
    }
    // Flushes the folder so the new name lasts; a failure here is ignored and the result is still
    // Written.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return WriteResult::Written;
}

}  // namespace pattern
