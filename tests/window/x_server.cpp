/*
 * Starts a private Xvfb server in a child process on a free display number, connects to it, and
 * drives it through XTest on behalf of the tests. The constructor searches display numbers, forks
 * and execs Xvfb, then polls XOpenDisplay until it connects; the destructor closes the connection
 * and terminates the child. Window lookup walks the window tree for a viewable window with a given
 * name, polling until a deadline. Each input method ends in settle, which flushes the requests and
 * pauses so the program under test can react. Every method but running and name uses the display,
 * so running() must be true first.
 */
#include "tests/window/x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

namespace window_test {

namespace {

// Turns the opaque pointer the header stores back into Xlib's Display.
Display* dpy(void* d) {
    return static_cast<Display*>(d);
}

void sleep_ms(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Depth-first search from w: returns w if its name equals title and it is viewable, else searches
// its children in the order XQueryTree lists them and returns the first match; a window XQueryTree
// fails on ends that branch with nullopt.
std::optional<Window> titled(Display* d, Window w, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) != 0 && name != nullptr) {
        // The comparison happens before XFree, which releases the name.
        const bool match = title == name;
        XFree(name);
        XWindowAttributes a;
        if (match && XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable) return w;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count) == 0) return std::nullopt;
    std::optional<Window> found;
    // The loop stops as soon as found holds a window.
    for (unsigned int i = 0; i < count && !found; ++i) found = titled(d, children[i], title);
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace

XServer::XServer() {
    if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
    // The start number depends on the pid so parallel test runs tend to pick different displays;
    // pid 1234 starts at 90 + 34 = 124 and tries up to 199.
    for (int n = 90 + int(getpid() % 50); n < 200; ++n) {
        const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        // A lock file or socket for the number means another server holds it.
        if (std::filesystem::exists(lock) ||
            std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
            continue;
        name_ = ":" + std::to_string(n);
        server_ = fork();
        if (server_ == 0) {
            // In the child, stdout and stderr are pointed at /dev/null before exec.
            const int null = ::open("/dev/null", 0);
            dup2(null, 1);
            dup2(null, 2);
            execl("/usr/bin/Xvfb", "Xvfb", name_.c_str(), "-screen", "0", "1280x1024x24",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            // Reached only if execl fails; _exit leaves the parent's atexit handlers and buffers
            // alone.
            _exit(127);
        }
        // Polls every 50 ms for up to 100 tries, about five seconds, and stops early once the
        // child has exited so the next number is tried.
        for (int tries = 0; tries < 100 && display_ == nullptr; ++tries) {
            sleep_ms(50);
            display_ = XOpenDisplay(name_.c_str());
            int status = 0;
            if (display_ == nullptr && waitpid(server_, &status, WNOHANG) == server_) break;
        }
        if (display_ != nullptr) return;
        // Reaps the failed server and resets server_; if every number fails, display_ stays null
        // and running() is false.
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        server_ = -1;
    }
}

XServer::~XServer() {
    if (display_ != nullptr) XCloseDisplay(dpy(display_));
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
}

// With seconds at zero or below the loop never runs and nullopt is returned.
std::optional<unsigned long> XServer::find_window(const std::string& title, double seconds) {
    Display* d = dpy(display_);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (auto w = titled(d, DefaultRootWindow(d), title)) return *w;
        sleep_ms(50);
    }
    return std::nullopt;
}

void XServer::window_size(unsigned long window, int& w, int& h) {
    XWindowAttributes a;
    XGetWindowAttributes(dpy(display_), window, &a);
    w = a.width;
    h = a.height;
}

// XSync flushes and waits until the server has handled every request, so the fake events exist
// before the pause starts.
void XServer::settle() {
    XSync(dpy(display_), False);
    // Room for the program to take the event and act on it.
    sleep_ms(150);
}

void XServer::type(const std::string& keysym) {
    Display* d = dpy(display_);
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(keysym.c_str()));
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    settle();
}

void XServer::type_with_ctrl(const std::string& keysym) {
    Display* d = dpy(display_);
    const KeyCode ctrl = XKeysymToKeycode(d, XStringToKeysym("Control_L"));
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(keysym.c_str()));
    // Ctrl goes down first and up last, so the key's events carry the Control modifier.
    XTestFakeKeyEvent(d, ctrl, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    XTestFakeKeyEvent(d, ctrl, False, CurrentTime);
    settle();
}

void XServer::click(unsigned long window, int x, int y) {
    Display* d = dpy(display_);
    // Coordinates are relative to the window's origin; settling before the press makes the button
    // events land at that point.
    XWarpPointer(d, None, window, 0, 0, 0, 0, x, y);
    settle();
    // Button 1 is the left button; CurrentTime here is a zero delay.
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    settle();
}

void XServer::ask_to_close(unsigned long window) {
    Display* d = dpy(display_);
    XEvent event;
    // Zeroes the fields a ClientMessage leaves unset.
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // An empty event mask sends the event to the client that created the window.
    XSendEvent(d, window, False, NoEventMask, &event);
    settle();
}

}  // namespace window_test
