// A private X server (Xvfb) for the window tests, and the few things the tests do through
// it as a person or a window manager would: find the program's window, type keys, click,
// and ask the window to close.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace window_test {

class XServer {
  public:
    // Starts Xvfb on a free display; check `running()` (false where none can be started).
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool running() const { return display_ != nullptr; }
    const std::string& name() const { return name_; }  // ":N", for DISPLAY

    // The top-level window titled `title` once it is mapped, within `seconds`.
    std::optional<unsigned long> find_window(const std::string& title, double seconds);
    // The window's size as the X server has it.
    void window_size(unsigned long window, int& w, int& h);
    // A key press and release as the keyboard gives it (an X key symbol name: "p", "Right",
    // "space", "Return"...).
    void type(const std::string& keysym);
    // The same with the Ctrl key held.
    void type_with_ctrl(const std::string& keysym);
    // The pointer to (x, y) inside the window, and the left button pressed and released.
    void click(unsigned long window, int x, int y);
    // The request a window manager sends when the user closes the window.
    void ask_to_close(unsigned long window);

  private:
    void settle();

    pid_t server_ = -1;
    std::string name_;
    void* display_ = nullptr;  // Display*, kept out of the header
};

}  // namespace window_test
