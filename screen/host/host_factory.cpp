// Chooses the host from NEEDLEPAD_HOST and, for the headless host, reads NEEDLEPAD_SCRIPT.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "screen/host/host.h"
#include "screen/host/host_headless.h"
#include "screen/host/host_sdl.h"

namespace screen {

namespace {

std::string env_value(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool read_file(const std::string& path, std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

}  // namespace

std::unique_ptr<Host> make_host_from_environment() {
    const std::string kind = env_value("NEEDLEPAD_HOST");
    if (kind.empty() || kind == "sdl") return make_sdl_host();
    if (kind != "headless") {
        std::fprintf(stderr, "needlepad: unknown NEEDLEPAD_HOST \"%s\" (sdl or headless)\n",
                     kind.c_str());
        return nullptr;
    }
    const std::string path = env_value("NEEDLEPAD_SCRIPT");
    if (path.empty()) {
        std::fputs("needlepad: the headless host needs NEEDLEPAD_SCRIPT (the input script)\n",
                   stderr);
        return nullptr;
    }
    std::string text;
    if (!read_file(path, text)) {
        std::fprintf(stderr, "needlepad: cannot read the script %s\n", path.c_str());
        return nullptr;
    }
    // A bad line is reported here and ends the run with status 2 (ProgramEnd).
    return std::make_unique<HeadlessHost>(text);
}

}  // namespace screen
