// The only C++ file that knows the browser. Every poll hands control back to the page
// (Asyncify unwinds the program's stack and resumes it later), so the program's own
// waiting loops run unchanged on the page's single thread. Given a script (NEEDLEPAD_SCRIPT,
// a file the page wrote), the page plays it by the shared script player's rules with
// virtual time, as the headless host does, and hands each shot to the page.
#include "screen/host/host_web.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "screen/display.h"
#include "screen/host/script.h"
#include "screen/host/script_player.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/png_write.h"

// The JavaScript half (web/needlepad_lib.js).
extern "C" {
// Shows an RGBA picture of w x h on the canvas.
void np_show(const std::uint8_t* rgba, int w, int h);
// The emulated mouse pointer over the picture (drawn by the page, never into the picture).
void np_pointer(int shown, int x, int y);
// The next input event from the page into `out` (kind, x, y, button); a key's name (as the
// script names keys) into `name`. Returns the kind: 0 none, 1 key, 2 move, 3 down, 4 up.
int np_next_event(int* out, char* name, int name_size);
// Hands control to the browser; with `idle_ms` > 0 waits that long or until input comes.
// While the working folder is being written to the browser's storage, it waits for that.
// `settled`: the program waits at a key poll and has taken all input (tests wait for this).
void np_yield(int idle_ms, int settled);
// True while a write of the working folder to the browser's storage is under way.
int np_storage_busy();
// A script's shot: the RGBA picture of w x h under the name the script gave.
void np_shot(const char* name, const std::uint8_t* rgba, int w, int h);
void np_tone(int frequency, int ticks);
void np_set_title(const char* title);
}

namespace screen {

namespace {

constexpr int kKeyIdleMs = 10;  // a key poll that found nothing waits this long for input
constexpr int kMouseIdleMs = 2;
constexpr double kCheckYieldSeconds = 0.008;  // key checks while working yield this often

// What the page shows: the page picture by its generation, and the pointer.
struct Shown {
    std::uint64_t generation = ~std::uint64_t{0};
    bool pointer = false;
    int x = -1;
    int y = -1;
};

// The canvas takes RGBA.
std::vector<std::uint8_t> to_rgba(const RgbImage& image) {
    std::vector<std::uint8_t> rgba(image.rgb.size() / 3 * 4, 0xFF);
    for (std::size_t i = 0, j = 0; i < image.rgb.size(); i += 3, j += 4) {
        rgba[j] = image.rgb[i];
        rgba[j + 1] = image.rgb[i + 1];
        rgba[j + 2] = image.rgb[i + 2];
    }
    return rgba;
}

class WebHost final : public Host, private ScriptSink {
  public:
    WebHost() = default;
    explicit WebHost(std::vector<ScriptStep> steps) : player_(std::in_place, std::move(steps)) {}

    void poll(PollKind kind, HostView view) override;
    bool input_exhausted() const override { return player_ && player_->exhausted(); }
    double now() const override {
        return player_ ? virtual_now_ : (emscripten_get_now() - start_ms_) / 1000.0;
    }
    void wait(double seconds) override;
    void tone(int frequency, int ticks) override { np_tone(frequency, ticks); }
    void finish(HostView view) override { refresh(view); }
    void set_title(std::string_view title) override { np_set_title(std::string(title).c_str()); }

  private:
    // Takes every waiting event from the page; true when there was any.
    bool pump(HostView view);
    void refresh(HostView view);
    // Playing a script: the page's own input is dropped, and the browser gets control back
    // now and then so the page stays alive and shows the run.
    void play(PollKind kind, HostView view);
    double real_seconds() const { return (emscripten_get_now() - start_ms_) / 1000.0; }

    void key(KeyStroke key, HostView view) override { view.keyboard.push(key); }
    void pointer(StepKind kind, int x, int y, HostView view) override;
    void shot(const ScriptStep& step, HostView view) override;
    void pass_time(double seconds) override { virtual_now_ += seconds; }

    Shown shown_;
    double start_ms_ = emscripten_get_now();
    double last_yield_ = 0.0;  // real seconds
    std::optional<ScriptPlayer> player_;
    double virtual_now_ = 0.0;
};

void WebHost::play(PollKind kind, HostView view) {
    std::array<int, 4> event{};
    std::array<char, 16> name{};
    while (np_next_event(event.data(), name.data(), int(name.size())) != 0) {
    }
    if (real_seconds() - last_yield_ >= kCheckYieldSeconds) {
        refresh(view);
        np_yield(0, 0);
        last_yield_ = real_seconds();
    }
    player_->poll(kind, view, *this);
}

void WebHost::pointer(StepKind kind, int x, int y, HostView view) {
    view.mouse.host_move(x, y);
    if (kind == StepKind::Press) view.mouse.host_button(0, true);
    if (kind == StepKind::Release) view.mouse.host_button(0, false);
}

void WebHost::shot(const ScriptStep& step, HostView view) {
    const Display& display = view.display;
    const int page = step.page < 0 ? display.visible() : step.page;
    if (page >= display.info().pages)
        ScriptPlayer::fail_at(step.line,
                              "shot: the mode has no display page " + std::to_string(page), 2);
    const RgbImage image = render_display_page(display, page);
    np_shot(step.file.c_str(), to_rgba(image).data(), image.width, image.height);
}

void WebHost::poll(PollKind kind, HostView view) {
    if (player_) return play(kind, view);
    if (kind == PollKind::KeyCheck && real_seconds() - last_yield_ < kCheckYieldSeconds) {
        pump(view);
        return;
    }
    // A save's message is shown only once the file is in the browser's storage.
    if (np_storage_busy() != 0) np_yield(0, 0);
    refresh(view);
    const bool waiting =
        kind == PollKind::Key || kind == PollKind::MouseStatus || kind == PollKind::MousePresses;
    const bool idle = waiting && view.keyboard.empty() && !pump(view);
    np_yield(idle ? (kind == PollKind::Key ? kKeyIdleMs : kMouseIdleMs) : 0,
             idle && kind == PollKind::Key ? 1 : 0);
    last_yield_ = real_seconds();
    pump(view);
}

void WebHost::wait(double seconds) {
    // A script's time is virtual: a pause waits for its lines, not for the clock.
    if (player_ || !(seconds > 0.0)) return;
    np_yield(std::max(1, int(std::ceil(std::min(seconds, 60.0) * 1000.0))), 0);
    last_yield_ = real_seconds();
}

bool WebHost::pump(HostView view) {
    bool any = false;
    std::array<int, 4> event{};
    std::array<char, 16> name{};
    for (;;) {
        const int kind = np_next_event(event.data(), name.data(), int(name.size()));
        if (kind == 0) return any;
        any = true;
        if (kind == 1) {
            if (const auto key = key_from_name(name.data())) view.keyboard.push(*key);
            continue;
        }
        // Pointer positions come as fractions of the picture, in units of 1/2^24.
        const ModeInfo& info = view.display.info();
        const int x = std::clamp(int(std::floor(double(event[1]) * info.width / 16777216.0)), 0,
                                 info.width - 1);
        const int y = std::clamp(int(std::floor(double(event[2]) * info.height / 16777216.0)), 0,
                                 info.height - 1);
        view.mouse.host_move(x, y);
        if (kind == 3 || kind == 4) view.mouse.host_button(event[3], kind == 3);
    }
}

void WebHost::refresh(HostView view) {
    const Display& display = view.display;
    const MouseDriver& mouse = view.mouse;
    if (display.generation() != shown_.generation) {
        const RgbImage image = render_visible(display);
        if (image.width <= 0 || image.height <= 0) return;
        np_show(to_rgba(image).data(), image.width, image.height);
        shown_.generation = display.generation();
    }
    const bool pointer = display.mode() != ModeId::Text && mouse.pointer_shown() &&
                         mouse.pointer_page() == display.visible();
    const int x = pointer ? mouse.screen_x() : -1;
    const int y = pointer ? mouse.screen_y() : -1;
    if (pointer == shown_.pointer && x == shown_.x && y == shown_.y) return;
    np_pointer(pointer ? 1 : 0, x, y);
    shown_.pointer = pointer;
    shown_.x = x;
    shown_.y = y;
}

}  // namespace

std::unique_ptr<Host> make_web_host() {
    return std::make_unique<WebHost>();
}

std::unique_ptr<Host> make_web_host(std::string_view script_text) {
    // A bad line is reported on stderr and ends the run with status 2 (ProgramEnd).
    return std::make_unique<WebHost>(ScriptPlayer::parse_or_end(script_text));
}

// In the browser build the page is the only host there is; with NEEDLEPAD_SCRIPT (a file the
// page wrote) it plays that script.
std::unique_ptr<Host> make_host_from_environment() {
    const char* path = std::getenv("NEEDLEPAD_SCRIPT");
    if (path == nullptr || *path == '\0') return make_web_host();
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        std::fprintf(stderr, "needlepad: cannot read the script %s\n", path);
        return nullptr;
    }
    std::string text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return make_web_host(text);
}

}  // namespace screen
