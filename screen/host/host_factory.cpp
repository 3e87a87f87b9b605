// Chooses the host from NEEDLEPAD_HOST and reads NEEDLEPAD_SCRIPT, NEEDLEPAD_WINDOW and
// NEEDLEPAD_SCALE for it.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/errors.h"
#include "screen/host/host.h"
#include "screen/host/host_headless.h"
#include "screen/host/host_sdl.h"
#include "screen/host/script_player.h"
#include "screen/host/window_module.h"

namespace screen {

namespace {

// An unset variable and an empty one both give "", so callers treat them the same: an unset
// NEEDLEPAD_HOST chooses the SDL host.
std::string env_value(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Appends the whole file to `text` in 4096-byte chunks; false when the file cannot be opened or a
// read fails, in which case `text` may hold part of it.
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

// NEEDLEPAD_WINDOW: the window's first size as WIDTHxHEIGHT.
bool parse_window_size(const std::string& text, SdlOptions& options) {
    int w = 0;
    int h = 0;
    char x = 0;
    char extra = 0;
    // Exactly three conversions must succeed: "640x480" gives 640, 'x' and 480, while "640x480 "
    // also fills `extra`, returns 4 and is refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x') return false;
    if (w < 160 || h < 120 || w > 16384 || h > 16384) return false;
    options.width = w;
    options.height = h;
    return true;
}

// A line on stderr and status 2 for a value the program does not know.
[[noreturn]] void refuse(const char* variable, const std::string& value, const char* allowed) {
    std::fprintf(stderr, "needlepad: %s=\"%s\" is not known (allowed: %s)\n", variable,
                 value.c_str(), allowed);
    // Throws instead of returning, so a caller never goes on with the unknown value.
    throw ProgramEnd{2};
}

}  // namespace

std::unique_ptr<Host> make_host_from_environment() {
    const std::string kind = env_value("NEEDLEPAD_HOST");
    // Any value but "sdl" or "headless" stops the run before the script is even read.
    if (!kind.empty() && kind != "sdl" && kind != "headless")
        refuse("NEEDLEPAD_HOST", kind, "sdl, headless");
    const std::string path = env_value("NEEDLEPAD_SCRIPT");
    std::optional<std::vector<ScriptStep>> script;
    // The script is read for either host; the SDL host can play it through its window too.
    if (!path.empty()) {
        std::string text;
        if (!read_file(path, text)) {
            std::fprintf(stderr, "needlepad: cannot read the script %s\n", path.c_str());
            return nullptr;
        }
        // A bad line is reported here and ends the run with status 2 (ProgramEnd).
        script = ScriptPlayer::parse_or_end(text);
    }
    if (kind == "headless") {
        // The headless host has no other source of input, so it cannot run without a script.
        if (!script) {
            std::fputs("needlepad: the headless host needs NEEDLEPAD_SCRIPT (the input script)\n",
                       stderr);
            return nullptr;
        }
        return std::make_unique<HeadlessHost>(std::move(*script));
    }
    // Every case other than "headless" builds the SDL host.
    SdlOptions options;
    options.script = std::move(script);
    const std::string size = env_value("NEEDLEPAD_WINDOW");
    if (!size.empty() && !parse_window_size(size, options))
        refuse("NEEDLEPAD_WINDOW", size, "WIDTHxHEIGHT, at least 160x120");
    const std::string scale = env_value("NEEDLEPAD_SCALE");
    if (!scale.empty()) {
        const std::optional<ScaleMode> mode = scale_mode_from_name(scale);
        // A name that scale_mode_from_name does not know gives no value and is refused.
        if (!mode) refuse("NEEDLEPAD_SCALE", scale, "sharp, integer");
        options.scale = *mode;
    }
    return load_sdl_host(options);  // SDL is loaded only here
}

}  // namespace screen
