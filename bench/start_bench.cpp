// Headless start to exit and the resident memory of headless runs, measured on the built
// programs as child processes (CPU time and peak resident set from wait4), each beside an
// empty C++ program started the same way.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder holding the logo file, a fully stitched pattern and the scripts of the runs.
struct Folder {
    fs::path path;
    Folder() {
        std::random_device rd;
        do path = fs::temp_directory_path() / ("needlepad-start-" + std::to_string(rd()));
        while (!fs::create_directory(path));
        fs::copy_file(NEEDLEPAD_SOURCE_DIR "/data/LOGO.HQW", path / "LOGO.HQW");
        std::string pattern;
        for (int c = 1; c <= 200; ++c) {
            pattern += '"';
            for (int r = 1; r <= 140; ++r) pattern += char(1 + (7 * c + 3 * r) % 15);
            pattern += "\"\r\n";
        }
        write("FULL.PAT", pattern);
        const std::string skip = "key Space\nkey Space\n", leave = "key Esc\nkey y\n";
        write("start.txt", skip + leave);
        write("paint.txt", skip + "key b\nkey y\n" + leave);
        write("load.txt", skip + "key l\nkey Enter\n" + leave);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(path / name, std::ios::binary) << text;
    }
};

struct Run {
    double cpu_seconds;
    long max_rss_kb;
    int status;
};

Run wait_for(pid_t pid) {
    int status = 0;
    rusage use{};
    ::wait4(pid, &status, 0, &use);
    const double cpu = double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
                       1e-6 * double(use.ru_utime.tv_usec + use.ru_stime.tv_usec);
    return {cpu, use.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// The peak resident set of one run: a forked child starts its own count at the exec (a
// spawned one shares this process's memory until then and reports it as its own).
long peak_rss_kb(const std::string& program, const fs::path& folder, const std::string& script) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(120);
        ::setenv("NEEDLEPAD_HOST", "headless", 1);
        ::setenv("NEEDLEPAD_SCRIPT", script.c_str(), 1);
        ::setenv("NEEDLEPAD_MOUSE", "none", 1);
        if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(121);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return wait_for(pid).max_rss_kb;
}

// Starts `program` in `folder` headless with the script, output to /dev/null, and waits. The
// child is spawned (no copy of this process is made), so its CPU time is the program's own.
Run run(const std::string& program, const fs::path& folder, const std::string& script) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env = {"NEEDLEPAD_HOST=headless", "NEEDLEPAD_SCRIPT=" + script,
                                    "NEEDLEPAD_MOUSE=none", "COMSPEC=/bin/sh"};
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {0, 0, -2};
    return wait_for(pid);
}

// Reports the child's CPU time as the iteration time, and its peak resident set in MB.
void measure(benchmark::State& state, const std::string& program, const std::string& script) {
    Folder folder;
    const long rss = peak_rss_kb(program, folder.path, script);
    for (auto _ : state) {
        const Run r = run(program, folder.path, script);
        if (r.status != 0) {
            state.SkipWithError(("the run ended with status " + std::to_string(r.status)).c_str());
            break;
        }
        state.SetIterationTime(r.cpu_seconds);
    }
    state.counters["rss_MB"] = double(rss) / 1024.0;
}

const std::string kProgram = NEEDLEPAD_BINARY_DIR "/bin/NPCOLOR";
const std::string kEmpty = NEEDLEPAD_BINARY_DIR "/bin/needlepad_empty";

void BM_HeadlessStartToExit(benchmark::State& state) {
    measure(state, kProgram, "start.txt");
}
void BM_HeadlessPaintRun(benchmark::State& state) {
    measure(state, kProgram, "paint.txt");
}
void BM_HeadlessLoadRun(benchmark::State& state) {
    measure(state, kProgram, "load.txt");
}
void BM_HeadlessStartToExit_PlainLoop(benchmark::State& state) {
    measure(state, kEmpty, "start.txt");
}
BENCHMARK(BM_HeadlessStartToExit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_HeadlessPaintRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HeadlessLoadRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HeadlessStartToExit_PlainLoop)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

}  // namespace
