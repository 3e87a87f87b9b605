// The standard mouse driver (INT 33h) as a plain state machine: functions 0, 1, 2, 3, 4, 5,
// 7, 8 and 29, fed with pointer motion and button changes by the host.
#pragma once

#include <array>
#include <cstdint>

namespace screen {

struct MouseRegs {
    int ax = 0;
    int bx = 0;
    int cx = 0;
    int dx = 0;
};

class MouseDriver {
public:
    explicit MouseDriver(bool installed = true) : installed_(installed) {}

    // Called on a mode change: sets the screen size the driver works in and the x scale
    // (2 in the 320-wide mode, where x is reported doubled).
    void set_mode(int width, int height, int x_scale);

    // One driver call: AX selects the function; the registers come back as the driver leaves
    // them. Without a driver the reset answers 0 and other calls change nothing.
    MouseRegs call(MouseRegs in);

    // Host side: the pointer moved to screen pixel (x, y) of the shown mode.
    void host_move(int x, int y);
    // Host side: a button (0 left, 1 right, 2 middle) went down or up at the current position.
    void host_button(int button, bool down);

    bool installed() const { return installed_; }
    bool pointer_shown() const { return installed_ && hide_count_ == 0; }
    int pointer_page() const { return page_; }
    // The pointer position in screen pixels of the mode (x undoubled).
    int screen_x() const { return x_ / x_scale_; }
    int screen_y() const { return y_; }
    int buttons() const { return buttons_; }
    // True when a press counted by function 5 or reported by function 3 has been seen since
    // the last call to clear_seen(); used by the headless host to pace its script.
    bool press_seen() const { return press_seen_; }
    void clear_seen() { press_seen_ = false; }

private:
    void clamp();

    bool installed_;
    int hide_count_ = 1;
    int x_ = 0;
    int y_ = 0;
    int x_scale_ = 1;
    int width_ = 640;
    int height_ = 200;
    int min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 199;
    int buttons_ = 0;
    std::array<int, 3> presses_{};
    std::array<int, 3> press_x_{};
    std::array<int, 3> press_y_{};
    int page_ = 0;
    bool press_seen_ = false;
};

}  // namespace screen
