/*
 * Support for tests that run a built program as a child process and check what it leaves behind.
 * run_tool forks; the child moves into the given folder, takes standard input from /dev/null,
 * sends standard output and error to files in a separate temporary folder and execs the program
 * from the build's bin folder, while the parent waits and collects the status and both logs. The
 * byte helpers read and write whole files in binary mode, png_file builds an RGB picture from a
 * colour function and encodes it, and read_pat turns a pattern file into a grid, failing the
 * current test when it cannot.
 */
#include "tests/pattern/support/tool_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "pattern/pat_layouts.h"
#include "pattern/picture.h"

namespace tool_testing {

namespace fs = std::filesystem;

void write_bytes(const fs::path& path, const std::string& bytes) {
    // The unnamed stream is flushed and closed at the end of the statement, so the file is
    // complete once the call returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

ToolResult run_tool(const std::string& name, const fs::path& folder,
                    const std::vector<std::string>& args) {
    const TempFolder log_folder;  // removed with the logs when the run is read
    const fs::path& logs = log_folder.path;
    // The program is looked up by name in the build tree's bin folder, not on the search path.
    const std::string program = std::string(NEEDLEPAD_BINARY_DIR) + "/bin/" + name;
    const fs::path out_path = logs / "out", err_path = logs / "err";
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A child that cannot enter the folder, or whose execv returns, exits with 127, which the
        // parent reports as the status.
        if (::chdir(folder.c_str()) != 0) ::_exit(127);
        const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // With standard input on /dev/null, a program that reads input sees end of file instead of
        // waiting on the test's terminal.
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // argv[0] is the program path and the list ends with nullptr as execv requires; the casts
        // only satisfy execv's char* parameter type.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    ToolResult r;
    // A normal exit gives its exit code; a program killed by a signal gives 128 plus the signal
    // number, so SIGKILL (9) shows as 137.
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    // Both logs are read before log_folder is removed when run_tool returns.
    r.out = read_bytes(out_path);
    r.err = read_bytes(err_path);
    return r;
}

std::string png_file(int w, int h, std::uint32_t (*colour)(int x, int y)) {
    pattern::DesignPicture p;
    p.width = w;
    p.height = h;
    // Three bytes per pixel, rows top to bottom, each row left to right.
    p.rgb.resize(std::size_t(w) * std::size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = colour(x, y);
            std::uint8_t* px = &p.rgb[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3];
            // From 0xRRGGBB the casts keep the low byte of each shift: red from bits 16 to 23,
            // green from 8 to 15, blue from 0 to 7.
            px[0] = std::uint8_t(c >> 16);
            px[1] = std::uint8_t(c >> 8);
            px[2] = std::uint8_t(c);
        }
    return pattern::png_bytes(p);
}

pattern::Grid read_pat(const fs::path& path) {
    pattern::Grid grid;
    // EXPECT rather than ASSERT lets the function still return a grid; on failure that grid is
    // whatever read_pattern_text left in it.
    EXPECT_TRUE(pattern::read_pattern_text(read_bytes(path), grid)) << path;
    return grid;
}

}  // namespace tool_testing
