/*
 * Implements the mouse driver as a state machine. call() dispatches on AX to reset, show and hide
 * counting, status, position setting, press counts, range setting and page setting, while
 * host_move and host_button feed in the host's pointer and button changes. Positions are kept in
 * driver units, with x multiplied by the mode's x scale. Calls that move the pointer or change its
 * ranges end with clamp(). Presses build up per button in host_button until function 5 reads and
 * clears them.
 */
#include "screen/mouse.h"

#include <algorithm>

namespace screen {

namespace {

// Function numbers of the driver calls this driver answers.
constexpr int kReset = 0;
constexpr int kShow = 1;
constexpr int kHide = 2;
constexpr int kStatus = 3;
constexpr int kSetPosition = 4;
constexpr int kPresses = 5;
constexpr int kHorizontalRange = 7;
constexpr int kVerticalRange = 8;
// Function 29.
constexpr int kSetPage = 0x1D;

// Reset reports this in BX, while press tracking keeps three slots.
constexpr int kButtonCount = 2;

}  // namespace

void MouseDriver::set_mode(int width, int height, int x_scale) {
    width_ = width;
    height_ = height;
    // A scale below 1 is taken as 1, so screen_x() never divides by zero.
    x_scale_ = std::max(1, x_scale);
    // A mode set gives the driver the whole new screen as its ranges.
    min_x_ = 0;
    // In the 320-wide mode with scale 2: 320 * 2 - 1 = 639.
    max_x_ = width_ * x_scale_ - 1;
    min_y_ = 0;
    max_y_ = height_ - 1;
    clamp();
}

void MouseDriver::clamp() {
    x_ = std::clamp(x_, min_x_, max_x_);
    y_ = std::clamp(y_, min_y_, max_y_);
}

MouseRegs MouseDriver::call(MouseRegs in) {
    MouseRegs out = in;
    if (!installed_) {
        // AX 0 tells the caller there is no driver; other calls return the registers unchanged.
        if (in.ax == kReset) out.ax = 0;
        return out;
    }
    switch (in.ax) {
        case kReset:
            // -1 in AX reports the driver present.
            out.ax = -1;
            out.bx = kButtonCount;
            // Reset leaves the pointer hidden, so one show call is needed to display it.
            hide_count_ = 1;
            min_x_ = 0;
            max_x_ = width_ * x_scale_ - 1;
            min_y_ = 0;
            max_y_ = height_ - 1;
            // Centre in driver units: in the 320-wide mode this gives x 320 and y 100.
            x_ = width_ * x_scale_ / 2;
            y_ = height_ / 2;
            presses_.fill(0);
            press_x_.fill(0);
            press_y_.fill(0);
            page_ = 0;
            break;
        case kShow:
            // Never below 0, so extra shows do not cancel later hides.
            hide_count_ = std::max(0, hide_count_ - 1);
            break;
        case kHide:
            ++hide_count_;
            break;
        case kStatus:
            out.bx = buttons_;
            out.cx = x_;
            out.dx = y_;
            if (buttons_ != 0) press_seen_ = true;
            break;
        case kSetPosition:
            x_ = in.cx;
            y_ = in.dx;
            clamp();
            break;
        case kPresses: {
            out.ax = buttons_;
            // For an unknown button the count is 0 and CX and DX come back as passed.
            if (in.bx < 0 || in.bx >= static_cast<int>(presses_.size())) {
                out.bx = 0;
                break;
            }
            const auto b = static_cast<std::size_t>(in.bx);
            out.bx = presses_[b];
            out.cx = press_x_[b];
            out.dx = press_y_[b];
            if (presses_[b] > 0) press_seen_ = true;
            // Reading clears the count; the last press position stays until the next press.
            presses_[b] = 0;
            break;
        }
        case kHorizontalRange:
            // Either order is accepted: cx 100 and dx 20 give the range 20..100.
            min_x_ = std::min(in.cx, in.dx);
            max_x_ = std::max(in.cx, in.dx);
            clamp();
            break;
        case kVerticalRange:
            min_y_ = std::min(in.cx, in.dx);
            max_y_ = std::max(in.cx, in.dx);
            clamp();
            break;
        case kSetPage:
            page_ = in.bx;
            break;
        default:
            break;
    }
    return out;
}

void MouseDriver::host_move(int x, int y) {
    // Screen x 10 in the 320-wide mode is stored as 20.
    x_ = x * x_scale_;
    y_ = y;
    clamp();
}

void MouseDriver::host_button(int button, bool down) {
    if (button < 0 || button >= static_cast<int>(presses_.size())) return;
    const int bit = 1 << button;
    const bool was_down = (buttons_ & bit) != 0;
    // Only an up-to-down change counts, so repeated down reports add no presses.
    if (down && !was_down) {
        const auto b = static_cast<std::size_t>(button);
        ++presses_[b];
        press_x_[b] = x_;
        press_y_[b] = y_;
    }
    buttons_ = down ? (buttons_ | bit) : (buttons_ & ~bit);
}

}  // namespace screen
