// The machine's services as the design program uses them: graphics modes and pages, the
// primitives and drawing-macro strings, text, key poll and pause, the mouse driver, tones,
// files on channel 1, the command shell, the environment and the error trap. Everything
// here runs on top of one Host.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "screen/display.h"
#include "screen/errors.h"
#include "screen/files.h"
#include "screen/host/host.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/primitives.h"

namespace screen {

struct MachineOptions {
    Adapter adapter = Adapter::Vga;
    bool mouse_installed = true;
    std::string folder = ".";
    std::string tone_log;  // file that every tone is appended to as "FREQUENCY TICKS"; "" for none
    std::string title_log;  // file that every window title is appended to as a line; "" for none
    // The process environment by default; tests may replace it.
    std::function<std::string(std::string_view)> getenv;
};

// Reads NEEDLEPAD_ADAPTER, NEEDLEPAD_MOUSE, NEEDLEPAD_TONES and NEEDLEPAD_TITLES.
MachineOptions options_from_environment();

class Machine {
public:
    Machine(Host& host, MachineOptions options);

    // Error trap. While a handler is armed a failing statement calls it with the error
    // number and execution goes on after the statement; unarmed, the failure ends the
    // program with a message in text mode and status 1.
    void arm(TrapHandler handler) { trap_ = std::move(handler); }
    void disarm() { trap_ = nullptr; }
    bool armed() const { return static_cast<bool>(trap_); }

    // Graphics mode with active and visible page (fails with 5 when the adapter lacks it).
    int screen(ModeId mode, int active, int visible);
    int screen(ModeId mode, int active) { return screen(mode, active, active); }
    void text_mode();
    void cls();
    void locate(int row, int col) { display_.locate(row, col); }
    void color(int fg, int bg) { display_.set_colour(fg, bg); }
    void color(int fg) { display_.set_foreground(fg); }
    void print(std::string_view text);
    void print_line(std::string_view text);

    void pset(int x, int y, int colour);
    void line(int x1, int y1, int x2, int y2, int colour, std::uint16_t style = kSolid);
    void box(int x1, int y1, int x2, int y2, int colour, std::uint16_t style = kSolid);
    void fill_box(int x1, int y1, int x2, int y2, int colour);
    void paint(int x, int y, int colour, int border);
    void circle(int x, int y, int r, int colour, double aspect);
    void draw(std::string_view macro);
    Block get_block(int x1, int y1, int x2, int y2);
    void put_block(const Block& block, int x, int y);

    // Key poll: "", one character, or character 0 and a scan code; the key leaves the buffer.
    std::string inkey();
    // The same poll made while the program goes on working (looking for Escape during a long
    // drawing): it never waits, and a script host hands over no new input for it.
    std::string key_check();
    // Waits `seconds` or until a key stroke, which the pause uses up.
    void pause(double seconds);
    // INT 33h.
    MouseRegs mouse(int ax, int bx = 0, int cx = 0, int dx = 0);
    // Plays a tone in turn and appends it to the tone log.
    void tone(int frequency, int ticks);
    // One line of help for the person at the terminal, on standard error, beside what the
    // program itself shows.
    void hint(std::string_view text);
    // The working folder as a full path.
    std::string folder_path() const;
    // Names what the window shows; appended to the title log as well.
    void set_title(std::string_view title);

    // Files on channel 1; failures go through the error trap.
    int open_read(std::string_view name);
    int open_write(std::string_view name);
    // The directory listing of the pattern files ("DIR *.PAT"), built in memory and opened
    // on channel 1; no scratch file is written.
    int open_listing();
    void close();
    int read_int(int& value);
    int read_string(std::string& value);
    int read_line(std::string& value);
    int write(std::string_view bytes);
    bool eof();
    std::int64_t length() const { return files_.length(); }
    int remove(std::string_view name);
    int write_atomic(std::string_view name, std::string_view content);

    // Runs a command of the command shell. No shell is ever started: every command fails
    // (the directory listing comes from open_listing instead).
    int shell(std::string_view command);
    // An environment variable, "" if none. COMSPEC falls back to SHELL, then /bin/sh.
    std::string env(std::string_view name) const;

    // Ends the program with the exit status.
    [[noreturn]] void end(int status);

    Display& display() { return display_; }
    Keyboard& keyboard() { return keyboard_; }
    MouseDriver& mouse_driver() { return mouse_; }
    FileSystem& files() { return files_; }
    Host& host() { return host_; }
    HostView view() { return HostView{display_, keyboard_, mouse_}; }

private:
    int fail(int error);
    void changed() { display_.touch(); }

    Host& host_;
    MachineOptions options_;
    Display display_;
    Keyboard keyboard_;
    MouseDriver mouse_;
    FileSystem files_;
    TrapHandler trap_;
};

// Runs a program on the host and machine the environment names, as a process entry point
// does: returns the exit status. When the program ends in text mode, the text screen is
// written to standard output.
int run_program(const std::function<void(Machine&)>& program);

}  // namespace screen
