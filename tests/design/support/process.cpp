/*
 * Runs a built program in a child process and collects its result. The child enters the folder,
 * takes stdin from /dev/null and sends stdout and stderr to files there, runs in_child, then
 * replaces itself with the program. The parent waits for the child, then reads both files back.
 */
#include "tests/design/support/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace testing_support {

std::filesystem::path built_program(const std::string& name) {
    return std::string(NEEDLEPAD_BINARY_DIR) + "/bin/" + name;
}

namespace {
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

ProcessResult run_process(const std::filesystem::path& program, const std::filesystem::path& folder,
                          std::map<std::string, std::string> env, const std::string& script,
                          const std::function<void()>& in_child) {
    // The script goes to a file in the folder, and two variables send the program to the headless
    // host that reads it.
    if (!script.empty()) {
        std::ofstream(folder / "script.txt") << script;
        env["NEEDLEPAD_HOST"] = "headless";
        env["NEEDLEPAD_SCRIPT"] = (folder / "script.txt").string();
    }
    // A PATH given by the caller is kept as it is.
    if (!env.count("PATH")) env["PATH"] = "/usr/bin:/bin";
    std::vector<std::string> entries;
    for (const auto& [k, v] : env) entries.push_back(k + "=" + v);
    // The pointers refer into `entries`, which must stay alive until execve; execve needs the
    // trailing null.
    std::vector<char*> envp;
    for (auto& e : entries) envp.push_back(e.data());
    envp.push_back(nullptr);
    const auto out_path = folder / "stdout.txt";
    const auto err_path = folder / "stderr.txt";
    const std::string prog = program.string();

    // The file paths and program string are made before fork, so the child only makes system
    // calls.
    const pid_t pid = fork();
    if (pid == 0) {
        // Failing to enter the folder or to start the program ends the child with 127. _exit skips
        // the parent's copied exit handlers and buffers.
        if (chdir(folder.c_str()) != 0) _exit(127);
        const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (in_child) in_child();
        char* argv[] = {const_cast<char*>(prog.c_str()), nullptr};
        execve(prog.c_str(), argv, envp.data());
        _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    ProcessResult r;
    // A program killed by a signal reports 128 plus the signal number: SIGKILL (9) gives 137.
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    // The files are read only after waitpid, so they hold all of the output.
    r.out = slurp(out_path);
    r.err = slurp(err_path);
    return r;
}

}  // namespace testing_support
