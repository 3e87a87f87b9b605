// The narrow interface between the machine's services and the outside world. Two
// implementations: the SDL2 window (host_sdl) and the scripted headless host (host_headless).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace screen {

class Display;
class Keyboard;
class MouseDriver;

// What the services are doing when they ask for input.
enum class PollKind {
    Key,          // a key poll that waits for input (the program has nothing else to do)
    KeyCheck,     // a key poll made while the program goes on working: never waits, and
                  // a script host reads no line for it
    Pause,        // the key poll inside a pause
    MouseStatus,  // mouse function 3
    MousePresses  // mouse function 5
};

// The parts of the machine a host feeds and shows.
struct HostView {
    const Display& display;
    Keyboard& keyboard;
    MouseDriver& mouse;
};

class Host {
public:
    virtual ~Host() = default;

    // Called at every input poll, before the services answer it. The host shows the visible
    // page if it changed, and hands over pending input: key strokes into the keyboard,
    // pointer motion and buttons to the mouse driver. A close request arrives as Escape.
    // The headless host may end the run here (ProgramEnd with status 3) when its script
    // has run out.
    virtual void poll(PollKind kind, HostView view) = 0;

    // True when no input can ever come again (headless: the script is used up and all of
    // it has been seen). A pause ends at once then.
    virtual bool input_exhausted() const = 0;

    // Seconds since the start; virtual in the headless host.
    virtual double now() const = 0;

    // Waits up to `seconds` or until input arrives (called by a pause between polls).
    virtual void wait(double seconds) = 0;

    // A tone of `frequency` Hz lasting `ticks` clock ticks, queued after earlier ones.
    virtual void tone(int frequency, int ticks) = 0;

    // The program is ending; show the final picture if there is one.
    virtual void finish(HostView view) = 0;

    // The program names what the window shows (the pattern and whether it is saved). Called
    // whenever that changes; a host without a window title may ignore it.
    virtual void set_title(std::string_view /*title*/) {}

    // False when the host has no screen to show graphics on (the SDL host when no display
    // could be opened); the machine then offers text mode only, as with adapter "none".
    virtual bool has_display() const { return true; }
};

// Builds the host named by NEEDLEPAD_HOST ("sdl" by default, or "headless" with the script
// in NEEDLEPAD_SCRIPT). Writes a message to stderr and returns null when that fails.
std::unique_ptr<Host> make_host_from_environment();

}  // namespace screen
