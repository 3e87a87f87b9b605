// The only file that knows SDL.
#include "screen/host/host_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "screen/display.h"
#include "screen/errors.h"
#include "screen/host/script_player.h"
#include "screen/host/window_fit.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/png_write.h"
#include "screen/speaker.h"

namespace screen {

namespace {

constexpr int kAudioRate = 44100;
constexpr std::int16_t kAudioLevel = 4000;
constexpr double kAudioDrainSeconds = 3.0;
// An idle program sleeps in the event wait; it wakes at least this often all the same.
constexpr int kIdleWakeMs = 1000;
// While the program works and only checks for a key, events and the picture are looked at
// no more often than this.
constexpr Uint32 kCheckPumpMs = 5;
constexpr Uint32 kCheckFrameMs = 16;

// The emulated mouse pointer: 'X' black outline, '.' white, hot spot top left.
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

// What the window shows apart from page memory: used to tell whether to draw again.
struct Shown {
    std::uint64_t generation = ~std::uint64_t{0};
    bool pointer = false;
    int x = -1;
    int y = -1;
    bool operator==(const Shown&) const = default;
};

// Runs `body` with the standard error stream sent to /dev/null: the sound libraries write
// their complaints there when a machine has no sound card.
template <typename Body>
auto quietly(Body body) {
    std::fflush(stderr);
    const int saved = dup(2);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0) dup2(null, 2);
    if (null >= 0) close(null);
    auto result = body();
    if (saved >= 0) {
        dup2(saved, 2);
        close(saved);
    }
    return result;
}

// The SDL key for an extended key's scan code.
SDL_Keycode key_for_scan(std::uint8_t code) {
    switch (code) {
        case scan::kUp:
            return SDLK_UP;
        case scan::kDown:
            return SDLK_DOWN;
        case scan::kLeft:
            return SDLK_LEFT;
        case scan::kRight:
            return SDLK_RIGHT;
        case scan::kHome:
            return SDLK_HOME;
        case scan::kEnd:
            return SDLK_END;
        case scan::kPgUp:
            return SDLK_PAGEUP;
        case scan::kPgDn:
            return SDLK_PAGEDOWN;
        case scan::kIns:
            return SDLK_INSERT;
        case scan::kDel:
            return SDLK_DELETE;
        default:
            break;
    }
    if (code >= scan::kF1 && code < scan::kF1 + 10) return SDLK_F1 + (code - scan::kF1);
    return SDLK_UNKNOWN;
}

class SdlHost final : public Host, private ScriptSink {
  public:
    explicit SdlHost(const SdlOptions& options);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    void poll(PollKind kind, HostView view) override;
    bool input_exhausted() const override { return script_ ? script_->exhausted() : !display_; }
    double now() const override;
    void wait(double seconds) override;
    void tone(int frequency, int ticks) override;
    void finish(HostView view) override;
    bool has_display() const override { return display_; }
    void set_title(std::string_view title) override;

  private:
    bool open_window(int width, int height);
    // Opens the sound device at the first tone; without one, tones are skipped.
    void open_audio();
    // Takes every waiting event; true when there was any.
    bool pump(HostView view);
    void handle(const SDL_Event& event, HostView view);
    void handle_key(const SDL_KeyboardEvent& event, Keyboard& keyboard);
    void pointer_to(int wx, int wy, HostView view);
    void refresh(HostView view);
    // Draws the picture into the renderer's back buffer (not yet presented).
    void draw_frame();
    WindowFit fit() const;
    // The window's size and its renderer's output size in pixels (they differ on
    // high-density screens).
    struct Sizes {
        int window_w = 1, window_h = 1, output_w = 1, output_h = 1;
    };
    Sizes sizes() const;
    // Sleeps in the event wait when the program has gone round its loop with nothing new.
    void idle(HostView view);
    // Pauses the sound device once every queued tone has played.
    void settle_audio();

    // A script's lines become the window's own events.
    void key(KeyStroke key, HostView view) override;
    void pointer(StepKind kind, int x, int y, HostView view) override;
    void shot(const ScriptStep& step, HostView view) override;
    void pass_time(double seconds) override { skipped_ += seconds; }
    void push_event(SDL_Event& event, HostView view);
    // The window's pixels as shown, read back from the renderer.
    RgbImage window_picture();

    ScaleMode scale_;
    std::optional<ScriptPlayer> script_;
    bool display_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;  // the page, one texel a pixel
    SDL_Texture* sharp_ = nullptr;    // the page enlarged by whole factors
    int texture_w_ = 0;
    int texture_h_ = 0;
    int sharp_w_ = 0;
    int sharp_h_ = 0;
    bool window_shown_ = false;
    bool dirty_ = true;  // the window needs drawing whatever the display says
    Shown shown_;
    Uint32 last_frame_ = 0;
    Uint32 last_pump_ = 0;
    // Idle detection: waiting polls in a row that brought no event and no change of picture.
    int quiet_polls_ = 0;
    std::uint64_t quiet_generation_ = 0;
    bool host_cursor_hidden_ = false;
    char suppress_text_ = 0;  // the digit a keypad key already sent as a movement key
    SDL_AudioDeviceID audio_ = 0;
    bool audio_tried_ = false;  // the device is opened at the first tone
    bool audio_paused_ = true;
    double skipped_ = 0.0;  // time a script's `wait` lines have passed
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

SdlHost::SdlHost(const SdlOptions& options) : scale_(options.scale) {
    if (options.script) script_.emplace(*options.script);
    // Ctrl+C in the terminal should end the process, not arrive as a close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The picture is drawn by the processor: no graphics driver stack is loaded, and the
    // window's surface is the system's own.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(0);
    display_ = open_window(options.width, options.height);
    if (!display_)
        std::fputs(
            "needlepad: no window can be opened (no X11 or Wayland display); "
            "running in text mode\n",
            stderr);
}

SdlHost::~SdlHost() {
    if (audio_ != 0) SDL_CloseAudioDevice(audio_);
    if (sharp_ != nullptr) SDL_DestroyTexture(sharp_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool SdlHost::open_window(int width, int height) {
    // Without a display server to talk to there is nothing to try (and the display
    // libraries would only complain on the terminal).
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) return false;
    if (quietly([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }) != 0) return false;
    // SDL falls back to drivers that draw nowhere and never give input; that is no display.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy" || name == "evdev") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    window_ = SDL_CreateWindow("Needlepad", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 160, 120);
    return true;
}

void SdlHost::open_audio() {
    audio_tried_ = true;
    SDL_AudioSpec want{};
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    audio_ = quietly([&] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_AudioDeviceID{0};
        SDL_AudioSpec have{};
        return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    });
    if (audio_ == 0) std::fputs("needlepad: no sound device; tones are silent\n", stderr);
}

double SdlHost::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() +
           skipped_;
}

void SdlHost::set_title(std::string_view title) {
    if (window_ != nullptr) SDL_SetWindowTitle(window_, std::string(title).c_str());
}

void SdlHost::poll(PollKind kind, HostView view) {
    if (script_) script_->poll(kind, view, *this);
    if (!display_) {
        // No input can ever come: a pause ends at once, any other wait for input ends the run.
        if (kind != PollKind::Pause && kind != PollKind::KeyCheck && view.keyboard.empty()) {
            std::fputs("needlepad: no display\n", stderr);
            throw ProgramEnd{1};
        }
        return;
    }
    settle_audio();
    if (kind == PollKind::KeyCheck) {
        // The program is busy: look for input and show progress now and then, never wait.
        const Uint32 ticks = SDL_GetTicks();
        if (ticks - last_pump_ >= kCheckPumpMs) {
            last_pump_ = ticks;
            pump(view);
        }
        if (ticks - last_frame_ >= kCheckFrameMs) refresh(view);
        return;
    }
    const bool got = pump(view);
    refresh(view);
    if (got || kind == PollKind::Pause || !view.keyboard.empty() || script_) {
        quiet_polls_ = 0;
        return;
    }
    idle(view);
}

void SdlHost::idle(HostView view) {
    // A program waiting for input goes round a loop of polls. Once a whole round has passed
    // with no event and no change of picture, it has acted on everything: sleep until the
    // next event, or until the queued tones have played.
    const std::uint64_t generation = view.display.generation();
    if (generation != quiet_generation_) {
        quiet_generation_ = generation;
        quiet_polls_ = 0;
        return;
    }
    if (++quiet_polls_ < 2) return;
    int timeout = kIdleWakeMs;
    if (audio_ != 0 && !audio_paused_) {
        const double queued = double(SDL_GetQueuedAudioSize(audio_)) / (kAudioRate * 2);
        timeout = std::clamp(int(std::ceil(queued * 1000.0)), 1, kIdleWakeMs);
    }
    if (SDL_WaitEventTimeout(nullptr, timeout)) {
        quiet_polls_ = 0;
        pump(view);
        refresh(view);
    }
    settle_audio();
}

void SdlHost::wait(double seconds) {
    if (!display_ || script_ || !(seconds > 0.0)) return;
    const double ms = std::min(seconds * 1000.0, 60'000.0);
    SDL_WaitEventTimeout(nullptr, std::max(1, int(std::ceil(ms))));
}

bool SdlHost::pump(HostView view) {
    bool any = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event, view);
        any = true;
    }
    return any;
}

void SdlHost::handle(const SDL_Event& event, HostView view) {
    switch (event.type) {
        case SDL_QUIT:
            // The window's close button asks the program's own exit question.
            view.keyboard.push(KeyStroke{27, 0});
            break;
        case SDL_KEYDOWN:
            handle_key(event.key, view.keyboard);
            break;
        case SDL_TEXTINPUT:
            for (const char* p = event.text.text; *p != '\0'; ++p) {
                const char c = *p;
                if (c == suppress_text_) {
                    suppress_text_ = 0;
                    continue;
                }
                if (c >= ' ' && c < 127) view.keyboard.push(KeyStroke{c, 0});
            }
            break;
        case SDL_MOUSEMOTION:
            pointer_to(event.motion.x, event.motion.y, view);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = -1;
            if (event.button.button == SDL_BUTTON_LEFT) button = 0;
            if (event.button.button == SDL_BUTTON_RIGHT) button = 1;
            if (event.button.button == SDL_BUTTON_MIDDLE) button = 2;
            pointer_to(event.button.x, event.button.y, view);
            if (button >= 0) view.mouse.host_button(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && host_cursor_hidden_) {
                SDL_ShowCursor(SDL_ENABLE);
                host_cursor_hidden_ = false;
            }
            dirty_ = true;
            break;
        default:
            break;
    }
}

void SdlHost::handle_key(const SDL_KeyboardEvent& event, Keyboard& keyboard) {
    const SDL_Keycode sym = event.keysym.sym;
    const Uint16 mod = event.keysym.mod;
    suppress_text_ = 0;
    const auto extended = [&](std::uint8_t code) { keyboard.push(KeyStroke{0, code}); };

    if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT) != 0) {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        dirty_ = true;
        return;
    }

    // The numeric pad. Its eight movement keys always move, with Num Lock on as well, since
    // the program's movement keys are the pad's; the digit SDL would also type is dropped.
    // Num Lock off turns 0 and the point into Ins and Del; 5 does nothing then.
    struct PadKey {
        SDL_Scancode scancode;
        char digit;
        std::uint8_t code;
    };
    static constexpr std::array<PadKey, 8> kPad = {{
        {SDL_SCANCODE_KP_7, '7', scan::kHome},
        {SDL_SCANCODE_KP_8, '8', scan::kUp},
        {SDL_SCANCODE_KP_9, '9', scan::kPgUp},
        {SDL_SCANCODE_KP_4, '4', scan::kLeft},
        {SDL_SCANCODE_KP_6, '6', scan::kRight},
        {SDL_SCANCODE_KP_1, '1', scan::kEnd},
        {SDL_SCANCODE_KP_2, '2', scan::kDown},
        {SDL_SCANCODE_KP_3, '3', scan::kPgDn},
    }};
    // Ctrl and a letter give the character codes 1 to 26, as the keyboard always has.
    if ((mod & KMOD_CTRL) != 0 && (mod & KMOD_ALT) == 0 && sym >= SDLK_a && sym <= SDLK_z) {
        keyboard.push(KeyStroke{char(sym - SDLK_a + 1), 0});
        return;
    }
    const SDL_Scancode sc = event.keysym.scancode;
    for (const PadKey& pad : kPad) {
        if (pad.scancode == sc) {
            extended(pad.code);
            suppress_text_ = pad.digit;
            return;
        }
    }
    const bool num_lock = (mod & KMOD_NUM) != 0;
    if (sc == SDL_SCANCODE_KP_0 || sc == SDL_SCANCODE_KP_PERIOD || sc == SDL_SCANCODE_KP_5) {
        if (num_lock) return;  // the digit or point arrives as text
        if (sc == SDL_SCANCODE_KP_0) extended(scan::kIns);
        if (sc == SDL_SCANCODE_KP_PERIOD) extended(scan::kDel);
        return;
    }

    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            keyboard.push(KeyStroke{13, 0});
            return;
        case SDLK_ESCAPE:
            keyboard.push(KeyStroke{27, 0});
            return;
        case SDLK_BACKSPACE:
            keyboard.push(KeyStroke{8, 0});
            return;
        case SDLK_TAB:
            keyboard.push(KeyStroke{9, 0});
            return;
        case SDLK_UP:
            return extended(scan::kUp);
        case SDLK_DOWN:
            return extended(scan::kDown);
        case SDLK_LEFT:
            return extended(scan::kLeft);
        case SDLK_RIGHT:
            return extended(scan::kRight);
        case SDLK_HOME:
            return extended(scan::kHome);
        case SDLK_END:
            return extended(scan::kEnd);
        case SDLK_PAGEUP:
            return extended(scan::kPgUp);
        case SDLK_PAGEDOWN:
            return extended(scan::kPgDn);
        case SDLK_INSERT:
            return extended(scan::kIns);
        case SDLK_DELETE:
            return extended(scan::kDel);
        default:
            break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F10) extended(std::uint8_t(scan::kF1 + (sym - SDLK_F1)));
}

WindowFit SdlHost::fit() const {
    int ow = 0;
    int oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return fit_picture(ow, oh, texture_w_, texture_h_, scale_);
}

SdlHost::Sizes SdlHost::sizes() const {
    Sizes s;
    SDL_GetWindowSize(window_, &s.window_w, &s.window_h);
    SDL_GetRendererOutputSize(renderer_, &s.output_w, &s.output_h);
    s.window_w = std::max(s.window_w, 1);
    s.window_h = std::max(s.window_h, 1);
    s.output_w = std::max(s.output_w, 1);
    s.output_h = std::max(s.output_h, 1);
    return s;
}

void SdlHost::pointer_to(int wx, int wy, HostView view) {
    // Window coordinates to renderer pixels (they differ on high-density screens).
    const Sizes z = sizes();
    const double ox = double(wx) * z.output_w / z.window_w;
    const double oy = double(wy) * z.output_h / z.window_h;
    const ModeInfo& info = view.display.info();
    const WindowFit f = fit_picture(z.output_w, z.output_h, info.width, info.height, scale_);
    const FitRect& rect = f.picture;
    if (rect.w <= 0 || rect.h <= 0) return;
    const bool inside =
        ox >= rect.x && oy >= rect.y && ox < rect.x + rect.w && oy < rect.y + rect.h;
    if (inside != host_cursor_hidden_) {
        SDL_ShowCursor(inside ? SDL_DISABLE : SDL_ENABLE);
        host_cursor_hidden_ = inside;
    }
    const Point p = source_pixel(f, info.width, info.height, ox, oy);
    view.mouse.host_move(p.x, p.y);
}

void SdlHost::refresh(HostView view) {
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
    if (!dirty_ && now == shown_) return;

    if (now.generation != shown_.generation || now.pointer != shown_.pointer || now.x != shown_.x ||
        now.y != shown_.y || texture_ == nullptr) {
        // The pointer is drawn over a copy of the page, never into page memory.
        RgbImage image = render_visible(display);
        if (image.width <= 0 || image.height <= 0) return;
        if (now.pointer) draw_arrow(image, now.x, now.y);
        if (texture_ == nullptr || texture_w_ != image.width || texture_h_ != image.height) {
            if (texture_ != nullptr) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24,
                                         SDL_TEXTUREACCESS_STREAMING, image.width, image.height);
            texture_w_ = image.width;
            texture_h_ = image.height;
            if (texture_ == nullptr) return;
        }
        SDL_UpdateTexture(texture_, nullptr, image.rgb.data(), image.width * 3);
        if (sharp_ != nullptr) {
            SDL_DestroyTexture(sharp_);  // enlarged again from the new picture below
            sharp_ = nullptr;
        }
    }
    if (!window_shown_) {
        SDL_ShowWindow(window_);
        window_shown_ = true;
    }
    draw_frame();
    SDL_RenderPresent(renderer_);
    last_frame_ = SDL_GetTicks();
    shown_ = now;
    dirty_ = false;
}

void SdlHost::draw_frame() {
    const WindowFit f = fit();
    const SDL_Rect rect{f.picture.x, f.picture.y, f.picture.w, f.picture.h};
    SDL_Texture* source = texture_;
    if (scale_ == ScaleMode::Sharp && (f.prescale_x > 1 || f.prescale_y > 1)) {
        const int w = texture_w_ * f.prescale_x;
        const int h = texture_h_ * f.prescale_y;
        if (sharp_ != nullptr && (sharp_w_ != w || sharp_h_ != h)) {
            SDL_DestroyTexture(sharp_);
            sharp_ = nullptr;
        }
        if (sharp_ == nullptr) {
            sharp_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                       w, h);
            sharp_w_ = w;
            sharp_h_ = h;
            if (sharp_ != nullptr) {
                SDL_SetTextureScaleMode(sharp_, SDL_ScaleModeLinear);
                SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
                SDL_SetRenderTarget(renderer_, sharp_);
                SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
                SDL_SetRenderTarget(renderer_, nullptr);
            }
        }
        if (sharp_ != nullptr) source = sharp_;
    }
    SDL_SetTextureScaleMode(
        source, scale_ == ScaleMode::Sharp ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, source, nullptr, &rect);
}

void SdlHost::settle_audio() {
    if (audio_ == 0 || audio_paused_) return;
    if (SDL_GetQueuedAudioSize(audio_) > 0) return;
    // Nothing left to play: a paused device makes the sound system stop waking us.
    SDL_PauseAudioDevice(audio_, 1);
    audio_paused_ = true;
}

void SdlHost::tone(int frequency, int ticks) {
    if (!audio_tried_) open_audio();
    if (audio_ == 0 || ticks <= 0) return;
    const auto samples = std::size_t(std::lround(ticks / kTicksPerSecond * kAudioRate));
    std::vector<std::int16_t> wave(samples, 0);
    // Frequencies outside hearing are played as silence of the same length.
    if (frequency >= 20 && frequency <= 20000) {
        for (std::size_t i = 0; i < samples; ++i) {
            const double phase = std::fmod(double(i) * frequency / kAudioRate, 1.0);
            wave[i] = phase < 0.5 ? kAudioLevel : std::int16_t(-kAudioLevel);
        }
    }
    SDL_QueueAudio(audio_, wave.data(), Uint32(wave.size() * sizeof(std::int16_t)));
    if (audio_paused_) {
        SDL_PauseAudioDevice(audio_, 0);
        audio_paused_ = false;
    }
}

void SdlHost::finish(HostView view) {
    if (display_) refresh(view);
    // Let the tones already queued play out before the device closes.
    const double until = now() + kAudioDrainSeconds;
    while (audio_ != 0 && !audio_paused_ && SDL_GetQueuedAudioSize(audio_) > 0 && now() < until)
        SDL_Delay(10);
}

void SdlHost::push_event(SDL_Event& event, HostView view) {
    SDL_PushEvent(&event);
    pump(view);
}

void SdlHost::key(KeyStroke stroke, HostView view) {
    SDL_Event event{};
    if (stroke.ch == 0 || stroke.ch < ' ' || stroke.ch == 127) {
        // A key with no text of its own: a key-down event as the keyboard sends it.
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.windowID = SDL_GetWindowID(window_);
        SDL_Keysym& sym = event.key.keysym;
        switch (stroke.ch) {
            case 0:
                sym.sym = key_for_scan(stroke.scan);
                break;
            case 8:
                sym.sym = SDLK_BACKSPACE;
                break;
            case 9:
                sym.sym = SDLK_TAB;
                break;
            case 13:
                sym.sym = SDLK_RETURN;
                break;
            case 27:
                sym.sym = SDLK_ESCAPE;
                break;
            default:
                sym.sym = SDLK_a + (stroke.ch - 1);
                sym.mod = KMOD_LCTRL;
                break;
        }
        sym.scancode = SDL_GetScancodeFromKey(sym.sym);
    } else {
        event.type = SDL_TEXTINPUT;
        event.text.windowID = SDL_GetWindowID(window_);
        event.text.text[0] = stroke.ch;
    }
    push_event(event, view);
}

void SdlHost::pointer(StepKind kind, int x, int y, HostView view) {
    // The screen pixel becomes a place in the window at its present size, and comes back
    // through the window's own pointer handling.
    const Sizes z = sizes();
    const ModeInfo& info = view.display.info();
    const WindowFit f = fit_picture(z.output_w, z.output_h, info.width, info.height, scale_);
    const Point o = output_position(f, info.width, info.height, x, y);
    const int wx = int(std::lround(double(o.x) * z.window_w / z.output_w));
    const int wy = int(std::lround(double(o.y) * z.window_h / z.output_h));
    SDL_Event event{};
    if (kind == StepKind::Move) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(window_);
        event.motion.x = wx;
        event.motion.y = wy;
        event.motion.state = Uint32(view.mouse.buttons() & 1 ? SDL_BUTTON_LMASK : 0);
    } else {
        event.type = kind == StepKind::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(window_);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = kind == StepKind::Press ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = wx;
        event.button.y = wy;
    }
    push_event(event, view);
}

RgbImage SdlHost::window_picture() {
    int ow = 0;
    int oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    RgbImage image(ow, oh);
    if (texture_ != nullptr) draw_frame();
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(), ow * 3);
    SDL_RenderPresent(renderer_);
    return image;
}

void SdlHost::shot(const ScriptStep& step, HostView view) {
    RgbImage image;
    if (step.page >= 0 || !display_) {
        const Display& display = view.display;
        const int page = step.page < 0 ? display.visible() : step.page;
        if (page >= display.info().pages)
            ScriptPlayer::fail_at(step.line,
                                  "shot: the mode has no display page " + std::to_string(page), 2);
        image = render_display_page(display, page);
    } else {
        refresh(view);
        image = window_picture();
    }
    const std::string error = write_png(step.file, image);
    if (!error.empty())
        ScriptPlayer::fail_at(step.line, "cannot write " + step.file + ": " + error, 2);
}

}  // namespace

std::unique_ptr<Host> make_sdl_host(const SdlOptions& options) {
    return std::make_unique<SdlHost>(options);
}

}  // namespace screen
