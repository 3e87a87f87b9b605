// The only C++ file that knows the browser. Every poll hands control back to the page
// (Asyncify unwinds the program's stack and resumes it later), so the program's own
// waiting loops run unchanged on the page's single thread.
#include "screen/host/host_web.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "screen/display.h"
#include "screen/host/script.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/png_write.h"

// The JavaScript half (web/needlepad_lib.js).
extern "C" {
// Shows an RGB picture of w x h on the canvas.
void np_show(const std::uint8_t* rgb, int w, int h);
// The next input event from the page into `out` (kind, x, y, button); a key's name (as the
// script names keys) into `name`. Returns the kind: 0 none, 1 key, 2 move, 3 down, 4 up.
int np_next_event(int* out, char* name, int name_size);
// Hands control to the browser; with `idle_ms` > 0 waits that long or until input comes.
// While the working folder is being written to the browser's storage, it waits for that.
void np_yield(int idle_ms);
// True while a write of the working folder to the browser's storage is under way.
int np_storage_busy();
void np_tone(int frequency, int ticks);
void np_set_title(const char* title);
}

namespace screen {

namespace {

constexpr int kKeyIdleMs = 10;  // a key poll that found nothing waits this long for input
constexpr int kMouseIdleMs = 2;
constexpr double kCheckYieldSeconds = 0.008;  // key checks while working yield this often

// The emulated mouse pointer, as the window draws it: 'X' black outline, '.' white.
constexpr std::array<const char*, 17> kArrow = {{
    "X          ",
    "XX         ",
    "X.X        ",
    "X..X       ",
    "X...X      ",
    "X....X     ",
    "X.....X    ",
    "X......X   ",
    "X.......X  ",
    "X........X ",
    "X.....XXXXX",
    "X..X..X    ",
    "X.X X..X   ",
    "XX  X..X   ",
    "X    X..X  ",
    "     X..X  ",
    "      XX   ",
}};

void draw_arrow(RgbImage& image, int px, int py) {
    for (int row = 0; row < int(kArrow.size()); ++row) {
        for (int col = 0; kArrow[std::size_t(row)][col] != '\0'; ++col) {
            const char c = kArrow[std::size_t(row)][col];
            const int x = px + col;
            const int y = py + row;
            if (c == ' ' || x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            image.set(x, y, c == 'X' ? Rgb{0, 0, 0} : Rgb{0xFF, 0xFF, 0xFF});
        }
    }
}

struct Shown {
    std::uint64_t generation = ~std::uint64_t{0};
    bool pointer = false;
    int x = -1;
    int y = -1;
    bool operator==(const Shown&) const = default;
};

class WebHost final : public Host {
  public:
    void poll(PollKind kind, HostView view) override;
    bool input_exhausted() const override { return false; }
    double now() const override { return (emscripten_get_now() - start_ms_) / 1000.0; }
    void wait(double seconds) override;
    void tone(int frequency, int ticks) override { np_tone(frequency, ticks); }
    void finish(HostView view) override { refresh(view); }
    void set_title(std::string_view title) override { np_set_title(std::string(title).c_str()); }

  private:
    // Takes every waiting event from the page; true when there was any.
    bool pump(HostView view);
    void refresh(HostView view);

    Shown shown_;
    double start_ms_ = emscripten_get_now();
    double last_yield_ = 0.0;
};

void WebHost::poll(PollKind kind, HostView view) {
    if (kind == PollKind::KeyCheck && now() - last_yield_ < kCheckYieldSeconds) {
        pump(view);
        return;
    }
    // A save's message is shown only once the file is in the browser's storage.
    if (np_storage_busy() != 0) np_yield(0);
    refresh(view);
    const bool waiting =
        kind == PollKind::Key || kind == PollKind::MouseStatus || kind == PollKind::MousePresses;
    const bool idle = waiting && view.keyboard.empty() && !pump(view);
    np_yield(idle ? (kind == PollKind::Key ? kKeyIdleMs : kMouseIdleMs) : 0);
    last_yield_ = now();
    pump(view);
}

void WebHost::wait(double seconds) {
    if (!(seconds > 0.0)) return;
    np_yield(std::max(1, int(std::ceil(std::min(seconds, 60.0) * 1000.0))));
    last_yield_ = now();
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
        // Pointer positions come as fractions of the picture (0..65536).
        const ModeInfo& info = view.display.info();
        const int x =
            std::clamp(int(std::floor(double(event[1]) * info.width / 65536.0)), 0, info.width - 1);
        const int y = std::clamp(int(std::floor(double(event[2]) * info.height / 65536.0)), 0,
                                 info.height - 1);
        view.mouse.host_move(x, y);
        if (kind == 3 || kind == 4) view.mouse.host_button(event[3], kind == 3);
    }
}

void WebHost::refresh(HostView view) {
    const Display& display = view.display;
    const MouseDriver& mouse = view.mouse;
    Shown now;
    now.generation = display.generation();
    now.pointer = display.mode() != ModeId::Text && mouse.pointer_shown() &&
                  mouse.pointer_page() == display.visible();
    if (now.pointer) {
        now.x = mouse.screen_x();
        now.y = mouse.screen_y();
    }
    if (now == shown_) return;
    // The pointer is drawn over a copy of the page, never into page memory.
    RgbImage image = render_visible(display);
    if (image.width <= 0 || image.height <= 0) return;
    if (now.pointer) draw_arrow(image, now.x, now.y);
    np_show(image.rgb.data(), image.width, image.height);
    shown_ = now;
}

}  // namespace

std::unique_ptr<Host> make_web_host() {
    return std::make_unique<WebHost>();
}

// In the browser build the page is the only host there is.
std::unique_ptr<Host> make_host_from_environment() {
    return make_web_host();
}

}  // namespace screen
