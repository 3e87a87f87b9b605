// The only file that knows SDL.
#include "screen/host/host_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "screen/display.h"
#include "screen/errors.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/png_write.h"
#include "screen/speaker.h"

namespace screen {

namespace {

constexpr int kStartWidth = 960;  // a 4:3 window to begin with
constexpr int kStartHeight = 720;
constexpr int kAudioRate = 44100;
constexpr std::int16_t kAudioLevel = 4000;
constexpr Uint32 kKeyIdleMs = 10;   // a key poll that found nothing sleeps this long
constexpr Uint32 kMouseIdleMs = 2;  // likewise a mouse poll
constexpr double kAudioDrainSeconds = 3.0;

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

class SdlHost final : public Host {
  public:
    SdlHost();
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    void poll(PollKind kind, HostView view) override;
    bool input_exhausted() const override { return !display_; }
    double now() const override;
    void wait(double seconds) override;
    void tone(int frequency, int ticks) override;
    void finish(HostView view) override;
    bool has_display() const override { return display_; }

  private:
    bool open_window();
    // Opens the sound device at the first tone; without one, tones are skipped.
    void open_audio();
    // Takes every waiting event; true when there was any.
    bool pump(HostView view);
    void handle(const SDL_Event& event, HostView view);
    void handle_key(const SDL_KeyboardEvent& event, Keyboard& keyboard);
    void pointer_to(int wx, int wy, HostView view);
    void refresh(HostView view);
    SDL_Rect picture_rect() const;

    bool display_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texture_w_ = 0;
    int texture_h_ = 0;
    bool window_shown_ = false;
    bool dirty_ = true;  // the window needs drawing whatever the display says
    Shown shown_;
    bool host_cursor_hidden_ = false;
    char suppress_text_ = 0;  // the digit a keypad key already sent as a movement key
    SDL_AudioDeviceID audio_ = 0;
    bool audio_tried_ = false;  // the device is opened at the first tone
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

SdlHost::SdlHost() {
    // Ctrl+C in the terminal should end the process, not arrive as a close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_Init(0);
    display_ = open_window();
}

SdlHost::~SdlHost() {
    if (audio_ != 0) SDL_CloseAudioDevice(audio_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool SdlHost::open_window() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL falls back to drivers that draw nowhere and never give input; that is no display.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy" || name == "evdev") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    window_ = SDL_CreateWindow("Needlepad", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kStartWidth, kStartHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) {
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    return true;
}

void SdlHost::open_audio() {
    audio_tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio_ != 0) SDL_PauseAudioDevice(audio_, 0);
}

double SdlHost::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SdlHost::poll(PollKind kind, HostView view) {
    if (!display_) {
        // No input can ever come: a pause ends at once, any other wait for input ends the run.
        if (kind != PollKind::Pause && kind != PollKind::KeyCheck && view.keyboard.empty()) {
            std::fputs("needlepad: no display\n", stderr);
            throw ProgramEnd{1};
        }
        return;
    }
    bool got = pump(view);
    refresh(view);
    if (got || kind == PollKind::Pause || kind == PollKind::KeyCheck || !view.keyboard.empty())
        return;
    // Nothing came: sleep a little until an event is waiting, so an idle program uses next
    // to no processor time.
    if (SDL_WaitEventTimeout(nullptr, int(kind == PollKind::Key ? kKeyIdleMs : kMouseIdleMs))) {
        pump(view);
        refresh(view);
    }
}

void SdlHost::wait(double seconds) {
    if (!display_ || !(seconds > 0.0)) return;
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

SDL_Rect SdlHost::picture_rect() const {
    int ow = 0;
    int oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_Rect rect{0, 0, ow, oh};
    if (ow * 3 > oh * 4) {
        rect.w = oh * 4 / 3;
        rect.x = (ow - rect.w) / 2;
    } else {
        rect.h = ow * 3 / 4;
        rect.y = (oh - rect.h) / 2;
    }
    return rect;
}

void SdlHost::pointer_to(int wx, int wy, HostView view) {
    // Window coordinates to renderer pixels (they differ on high-density screens).
    int ww = 1;
    int wh = 1;
    int ow = 1;
    int oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const double ox = double(wx) * ow / std::max(ww, 1);
    const double oy = double(wy) * oh / std::max(wh, 1);
    const SDL_Rect rect = picture_rect();
    if (rect.w <= 0 || rect.h <= 0) return;
    const bool inside =
        ox >= rect.x && oy >= rect.y && ox < rect.x + rect.w && oy < rect.y + rect.h;
    if (inside != host_cursor_hidden_) {
        SDL_ShowCursor(inside ? SDL_DISABLE : SDL_ENABLE);
        host_cursor_hidden_ = inside;
    }
    const ModeInfo& info = view.display.info();
    const int x = int(std::floor((ox - rect.x) * info.width / rect.w));
    const int y = int(std::floor((oy - rect.y) * info.height / rect.h));
    view.mouse.host_move(std::clamp(x, 0, info.width - 1), std::clamp(y, 0, info.height - 1));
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

    // The pointer is drawn over a copy of the page, never into page memory.
    RgbImage image = render_visible(display);
    if (image.width <= 0 || image.height <= 0) return;
    if (now.pointer) draw_arrow(image, now.x, now.y);
    if (texture_ == nullptr || texture_w_ != image.width || texture_h_ != image.height) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                     image.width, image.height);
        texture_w_ = image.width;
        texture_h_ = image.height;
        if (texture_ == nullptr) return;
    }
    if (!window_shown_) {
        SDL_ShowWindow(window_);
        window_shown_ = true;
    }
    SDL_UpdateTexture(texture_, nullptr, image.rgb.data(), image.width * 3);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect rect = picture_rect();
    SDL_RenderCopy(renderer_, texture_, nullptr, &rect);
    SDL_RenderPresent(renderer_);
    shown_ = now;
    dirty_ = false;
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
}

void SdlHost::finish(HostView view) {
    if (display_) refresh(view);
    // Let the tones already queued play out before the device closes.
    const double until = now() + kAudioDrainSeconds;
    while (audio_ != 0 && SDL_GetQueuedAudioSize(audio_) > 0 && now() < until) SDL_Delay(10);
}

}  // namespace

std::unique_ptr<Host> make_sdl_host() {
    return std::make_unique<SdlHost>();
}

}  // namespace screen
