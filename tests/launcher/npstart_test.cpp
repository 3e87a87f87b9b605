// NPSTART as a process: which build it starts from its own folder, how, and its failure.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The exact text NPSTART prints when it starts no build, newline included; every failure case
// compares the whole output to it, so nothing else may be written to standard output on that path.
const char* const kMessage = "Error: No Compatible Graphics Adaptor Active\n";
constexpr int kStandinStatus = 7;  // what the stand-in build ends with

// Exit code and captured standard output of one run. A status of -1 means the pipe could not be
// made or the process did not end by calling exit.
struct Outcome {
    int status = -1;
    std::string out;
};

// Runs `program` as "NPSTART" with exactly `env`, in the folder `cwd`.
Outcome run(const fs::path& program, const fs::path& cwd, const std::vector<std::string>& env) {
    // These pointers point into the caller's strings, so `env` must stay alive until execve has
    // copied them; the trailing nullptr ends the array as execve requires.
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    // argv needs non-const char*, so the name is copied into a writable array rather than pointing
    // at a string literal.
    char name[] = "NPSTART";
    char* const argv[] = {name, nullptr};
    const std::string path = program.string();
    const std::string dir = cwd.string();

    int pipe_fds[2];
    // If the pipe fails, the default Outcome comes back with status -1 and empty output, and the
    // test's expectations report the failure.
    if (pipe(pipe_fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        // In the child only standard output goes into the pipe, while standard error stays on the
        // test's own stream. Both pipe ends are then closed, so the child holds nothing but the
        // duplicated descriptor.
        dup2(pipe_fds[1], STDOUT_FILENO);
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        // 126 and 127 differ from 45 and from the reporting program's 7, so a failed chdir or exec
        // shows up as a wrong status rather than as a pass.
        if (chdir(dir.c_str()) != 0) _exit(126);
        execve(path.c_str(), argv, envp.data());
        // _exit rather than exit, so the forked copy of the test process skips atexit handlers and
        // does not flush stdio buffers it inherited from the parent.
        _exit(127);
    }
    // The parent must close its copy of the write end, or read would never see end of file,
    // because a writer would still be open.
    close(pipe_fds[1]);
    Outcome result;
    char buffer[4096];
    // Reads until end of file (0) or an error (-1), appending each chunk. Draining the pipe before
    // waitpid keeps a child with large output from blocking on a full pipe.
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
        result.out.append(buffer, size_t(n));
    close(pipe_fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status, so it is recorded as -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// What the stand-in reported about itself.
struct Started {
    // The resolved path of the running file, as read from /proc/self/exe.
    std::string exe;
    std::string argv0;
    std::string argc;
    // A set, so the order of variables does not matter and a repeated entry counts once.
    std::set<std::string> env;
};

// Splits each line at its first space only, so "env NEEDLEPAD_PROBE=a b=c" gives key "env" and
// value "NEEDLEPAD_PROBE=a b=c". A line without a space gives an empty value, and unknown keys are
// ignored.
Started parse(const std::string& out) {
    Started s;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto blank = line.find(' ');
        const std::string key = line.substr(0, blank);
        const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (key == "exe") s.exe = value;
        if (key == "argv0") s.argv0 = value;
        if (key == "argc") s.argc = value;
        if (key == "env") s.env.insert(value);
    }
    return s;
}

// A folder "bin" holding a copy of NPSTART and stand-ins for the three builds, and a
// separate folder "work" to run it from.
class NpstartProcess : public testing::Test {
  protected:
    // root_ is already set here from temp_.path, because temp_ is declared before root_ and
    // members are initialised in declaration order.
    void SetUp() override {
        bin_ = root_ / "bin";
        work_ = root_ / "work";
        fs::create_directories(bin_);
        fs::create_directories(work_);
        install(NEEDLEPAD_NPSTART_PATH, bin_ / "NPSTART");
        for (const char* build : {"NPCOLOR", "NPLORES", "NPHIRES"}) {
            install(NEEDLEPAD_STANDIN_PATH, bin_ / build);
        }
    }

    // overwrite_existing lets a test reinstall over a file it broke. The permissions give the
    // owner read, write and execute, the group read and execute, and others nothing.
    static void install(const fs::path& from, const fs::path& to) {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        fs::permissions(to, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    }

    // Runs from work_, not bin_, so a build can only be found next to NPSTART itself, never
    // through the current folder.
    Outcome npstart(const std::vector<std::string>& env) {
        return run(bin_ / "NPSTART", work_, env);
    }

    TempFolder temp_;  // removed with everything in it after the test
    // Must stay after temp_, since root_ is copied from temp_.path when the fixture is built.
    fs::path root_ = temp_.path, bin_, work_;
};

// Each row names an adapter and the build NPSTART must start for it. "mda" and "none" must end
// with the message and status 45, and an unset variable falls back to NPCOLOR.
TEST_F(NpstartProcess, EachAdapterStartsItsBuild) {
    const struct {
        std::optional<std::string> adapter;  // none: NEEDLEPAD_ADAPTER unset
        std::optional<std::string> build;    // none: the error message
    } rows[] = {
        {"vga", "NPCOLOR"},     {"ega", "NPCOLOR"},        {"ega-mono", "NPCOLOR"},
        {"cga", "NPLORES"},     {"hercules", "NPHIRES"},   {"mda", std::nullopt},
        {"none", std::nullopt}, {std::nullopt, "NPCOLOR"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.adapter.value_or("(unset)"));
        // The probe value holds a space and a second '=', to show the environment reaches the
        // build unchanged. PATH points at the working folder, which holds no builds.
        std::vector<std::string> env = {"NEEDLEPAD_HOST=headless", "NEEDLEPAD_PROBE=a b=c",
                                        "PATH=" + work_.string()};
        if (row.adapter) env.push_back("NEEDLEPAD_ADAPTER=" + *row.adapter);
        const Outcome r = npstart(env);
        if (!row.build) {
            EXPECT_EQ(r.status, 45);
            EXPECT_EQ(r.out, kMessage);
            continue;
        }
        EXPECT_EQ(r.status, kStandinStatus);
        const Started s = parse(r.out);
        // The build must be the one in bin_, given by its full path, and not one looked up by
        // name.
        EXPECT_EQ(s.exe, (bin_ / *row.build).string());
        EXPECT_EQ(s.argv0, *row.build);
        // A count of 1 means the build gets only its name and no extra arguments.
        EXPECT_EQ(s.argc, "1");
        // The build must see exactly the variables NPSTART was given, none added and none dropped.
        EXPECT_EQ(s.env, std::set<std::string>(env.begin(), env.end()));
    }
}

// Each row breaks the build its adapter would pick, either by deleting it or by clearing its
// execute bits. The expected failure shows that no other build is tried in its place.
TEST_F(NpstartProcess, MissingOrUnrunnableBuildIsPassedOver) {
    const struct {
        const char* adapter;
        const char* build;
        bool remove;  // else left without execute permission
    } rows[] = {
        {"vga", "NPCOLOR", true},
        {"ega", "NPCOLOR", false},
        {"cga", "NPLORES", true},
        {"hercules", "NPHIRES", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.adapter);
        const fs::path file = bin_ / row.build;
        if (row.remove) {
            fs::remove(file);
        } else {
            // Leaves only owner read and write, so the file is still there but execve refuses it.
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        }
        const Outcome r = npstart({"NEEDLEPAD_ADAPTER=" + std::string(row.adapter)});
        EXPECT_EQ(r.status, 45);
        EXPECT_EQ(r.out, kMessage);
        // Restores the build before the next row, since all rows share one fixture and one bin_
        // folder.
        install(NEEDLEPAD_STANDIN_PATH, file);
    }
}

// A build file in the folder the user stands in, or on the search path, is never run.
TEST_F(NpstartProcess, BuildInCurrentFolderIsNotRun) {
    // NPCOLOR is moved out of bin_ into the working folder, which is also the only PATH entry.
    // Status 45 shows that neither place is searched.
    fs::remove(bin_ / "NPCOLOR");
    install(NEEDLEPAD_STANDIN_PATH, work_ / "NPCOLOR");
    const Outcome r = npstart({"NEEDLEPAD_ADAPTER=vga", "PATH=" + work_.string()});
    EXPECT_EQ(r.status, 45);
    EXPECT_EQ(r.out, kMessage);
}

}  // namespace
