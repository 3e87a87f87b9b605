/*
 * Carries out the program's machine services on one Host: display, keyboard, mouse driver and
 * files, with every failure routed through the error trap. Each drawing call marks the display
 * touched afterwards. Each input call polls the host first, so that a host playing a script can
 * hand input over before the buffer or the driver is read. An untrapped failure or end() leaves by
 * throwing ProgramEnd.
 */
#include "screen/machine.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "screen/draw_macro.h"

namespace screen {

namespace {

// An unset variable reads as an empty string.
std::string process_getenv(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value == nullptr ? std::string() : std::string(value);
}

// The message an untrapped failure leaves on the text screen.
std::string failure_message(int error) {
    // Codes not listed appear as "Error" and their number.
    switch (error) {
        case err::kIllegalCall:
            return "Illegal function call";
        case err::kBadFileNumber:
            return "Bad file name or number";
        case err::kFileNotFound:
            return "File not found";
        case err::kDeviceIo:
            return "Device I/O error";
        case err::kInputPastEnd:
            return "Input past end of file";
        case err::kPathAccess:
            return "Path/File access error";
        default:
            return "Error " + std::to_string(error);
    }
}

}  // namespace

// options_ is declared before display_ and files_, so the adapter and folder read here are already
// set when those members are built.
Machine::Machine(Host& host, MachineOptions options)
    : host_(host),
      options_(std::move(options)),
      // Without a screen to show graphics on, only text mode can be selected.
      display_(host.has_display() ? options_.adapter : Adapter::None),
      mouse_(options_.mouse_installed),
      files_(options_.folder) {
    // Unless a replacement was given, lookups go to the process environment.
    if (!options_.getenv) options_.getenv = process_getenv;
}

// With a handler armed, it returns the error number for the statement to pass on; unarmed, end()
// throws and the call never returns.
int Machine::fail(int error) {
    if (trap_) {
        // Copied first: the handler may re-arm or disarm the trap.
        const TrapHandler handler = trap_;
        handler(error);
        return error;
    }
    // The message is printed on the text screen, so graphics mode is left first.
    text_mode();
    print_line(failure_message(error));
    end(1);
}

int Machine::screen(ModeId mode, int active, int visible) {
    const ModeId before = display_.mode();
    const int error = display_.select_graphics(mode, active, visible);
    if (error != err::kOk) return fail(error);
    // A page change within the same mode is no mode set, so the driver keeps its ranges.
    if (mode != before) {
        const ModeInfo& info = mode_info(mode);
        mouse_.set_mode(info.width, info.height, info.mouse_x_scale);
    }
    changed();
    return err::kOk;
}

void Machine::text_mode() {
    const ModeId before = display_.mode();
    display_.select_text();
    if (before != ModeId::Text) {
        const ModeInfo& info = mode_info(ModeId::Text);
        mouse_.set_mode(info.width, info.height, info.mouse_x_scale);
    }
    changed();
}

void Machine::cls() {
    display_.clear();
    changed();
}

void Machine::print(std::string_view text) {
    display_.print(text);
    changed();
}

void Machine::print_line(std::string_view text) {
    display_.print_line(text);
    changed();
}

void Machine::pset(int x, int y, int colour) {
    screen::pset(display_.active_page(), x, y, colour);
    changed();
}

void Machine::line(int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
    screen::line(display_.active_page(), x1, y1, x2, y2, colour, style);
    changed();
}

void Machine::box(int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
    screen::box(display_.active_page(), x1, y1, x2, y2, colour, style);
    changed();
}

void Machine::fill_box(int x1, int y1, int x2, int y2, int colour) {
    screen::fill_box(display_.active_page(), x1, y1, x2, y2, colour);
    changed();
}

void Machine::paint(int x, int y, int colour, int border) {
    screen::paint(display_.active_page(), x, y, colour, border);
    changed();
}

void Machine::circle(int x, int y, int r, int colour, double aspect) {
    screen::ellipse(display_.active_page(), x, y, r, aspect, colour);
    changed();
}

void Machine::draw(std::string_view macro) {
    draw_macro(display_.active_page(), display_.pen(), macro);
    changed();
}

// Reading a block leaves the picture unchanged, so the display is not marked touched.
Block Machine::get_block(int x1, int y1, int x2, int y2) {
    return save_block(display_.active_page(), x1, y1, x2, y2);
}

void Machine::put_block(const Block& block, int x, int y) {
    restore_block(display_.active_page(), block, x, y);
    changed();
}

std::string Machine::inkey() {
    // The host is polled before the buffer is read, so that a script host can put the next key
    // into it.
    host_.poll(PollKind::Key, view());
    return keyboard_.poll();
}

void Machine::pause(double seconds) {
    // Ends on a key, when the deadline passes, or when the host reports that no input can come any
    // more.
    const double deadline = host_.now() + seconds;
    for (;;) {
        host_.poll(PollKind::Pause, view());
        if (!keyboard_.empty()) {
            // The key that ends the pause is consumed, so a following inkey does not see it.
            keyboard_.poll();  // the key that ends the pause is used up
            return;
        }
        const double now = host_.now();
        // Without the exhausted check, a script host with nothing left would sit out the rest of
        // the pause.
        if (now >= deadline || host_.input_exhausted()) return;
        host_.wait(deadline - now);
    }
}

std::string Machine::key_check() {
    // Polled as KeyCheck, for which a script host hands over nothing new; only keys already
    // waiting are returned.
    host_.poll(PollKind::KeyCheck, view());
    return keyboard_.poll();
}

MouseRegs Machine::mouse(int ax, int bx, int cx, int dx) {
    // Only function 3 (status) and function 5 (press count) poll the host first, so a script can
    // feed pointer input to them.
    if (ax == 3) host_.poll(PollKind::MouseStatus, view());
    if (ax == 5) host_.poll(PollKind::MousePresses, view());
    return mouse_.call(MouseRegs{ax, bx, cx, dx});
}

void Machine::tone(int frequency, int ticks) {
    // The log is opened in append mode on every call, so each tone adds one line to whatever the
    // file held before.
    if (!options_.tone_log.empty()) {
        std::ofstream log(options_.tone_log, std::ios::app);
        log << frequency << ' ' << ticks << '\n';
    }
    host_.tone(frequency, ticks);
}

void Machine::hint(std::string_view text) {
    std::cerr << "needlepad: " << text << '\n';
}

std::string Machine::folder_path() const {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(options_.folder, error);
    // If the path cannot be made absolute, the folder is returned as it was given.
    if (error) return options_.folder;
    std::string text = full.lexically_normal().string();
    // "." under /home/a becomes "/home/a/" after normalising and then "/home/a"; a lone "/" keeps
    // its slash.
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

void Machine::set_title(std::string_view title) {
    if (!options_.title_log.empty()) {
        std::ofstream log(options_.title_log, std::ios::app);
        log << title << '\n';
    }
    host_.set_title(title);
}

int Machine::open_read(std::string_view name) {
    const int error = files_.open_read(name);
    // Returns kOk, or fail's result, which is the error number once a trap handler has run.
    return error == err::kOk ? error : fail(error);
}

int Machine::open_write(std::string_view name) {
    const int error = files_.open_write(name);
    return error == err::kOk ? error : fail(error);
}

int Machine::open_listing() {
    const int error = files_.open_listing();
    return error == err::kOk ? error : fail(error);
}

void Machine::close() {
    const int error = files_.close();
    if (error != err::kOk) fail(error);
}

int Machine::read_int(int& value) {
    const int error = files_.read_int(value);
    return error == err::kOk ? error : fail(error);
}

int Machine::read_string(std::string& value) {
    const int error = files_.read_string(value);
    return error == err::kOk ? error : fail(error);
}

int Machine::read_line(std::string& value) {
    const int error = files_.read_line(value);
    return error == err::kOk ? error : fail(error);
}

int Machine::write(std::string_view bytes) {
    const int error = files_.write(bytes);
    return error == err::kOk ? error : fail(error);
}

bool Machine::eof() {
    // With no file open this is a bad file number; true is returned when a trap handler took the
    // failure.
    if (!files_.is_open()) {
        fail(err::kBadFileNumber);
        return true;
    }
    return files_.eof();
}

int Machine::remove(std::string_view name) {
    const int error = files_.remove(name);
    return error == err::kOk ? error : fail(error);
}

int Machine::write_atomic(std::string_view name, std::string_view content) {
    const int error = files_.write_atomic(name, content);
    return error == err::kOk ? error : fail(error);
}

int Machine::shell(std::string_view) {
    // Every command fails as an illegal function call, through the error trap.
    return fail(err::kIllegalCall);
}

std::string Machine::env(std::string_view name) const {
    std::string value = options_.getenv(name);
    // An empty COMSPEC falls back to SHELL, then to /bin/sh.
    if (name == "COMSPEC" && value.empty()) {
        value = options_.getenv("SHELL");
        if (value.empty()) value = "/bin/sh";
    }
    return value;
}

void Machine::end(int status) {
    throw ProgramEnd{status};
}

}  // namespace screen
