// Stands in for a build in the launcher's end-to-end tests. Prints the file that runs, the
// program name and argument count it was given, and its environment, one item a line.
#include <unistd.h>

#include <climits>
#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
    char exe[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::printf("exe %s\n", length > 0 ? exe : "?");
    std::printf("argv0 %s\n", argc > 0 ? argv[0] : "");
    std::printf("argc %d\n", argc);
    for (char** entry = environ; *entry; ++entry) std::printf("env %s\n", *entry);
    return 7;
}
