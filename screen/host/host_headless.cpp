/*
 * Carries out the script player's steps on the machine: keys go into the keyboard, pointer steps
 * move the mouse driver and press or release its button 0, and shots render a display page to a
 * PNG file, ending the run with status 2 when that fails.
 */
#include "screen/host/host_headless.h"

#include <string>
#include <utility>

#include "screen/display.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/png_write.h"

namespace screen {

HeadlessHost::HeadlessHost(std::string_view script_text)
    : player_(ScriptPlayer::parse_or_end(script_text)) {}

HeadlessHost::HeadlessHost(std::vector<ScriptStep> steps) : player_(std::move(steps)) {}

void HeadlessHost::key(KeyStroke key, HostView view) {
    view.keyboard.push(key);
}

void HeadlessHost::pointer(StepKind kind, int x, int y, HostView view) {
    // The move comes first, so a press or release happens at the step's own position.
    view.mouse.host_move(x, y);
    if (kind == StepKind::Press) view.mouse.host_button(0, true);
    if (kind == StepKind::Release) view.mouse.host_button(0, false);
}

void HeadlessHost::shot(const ScriptStep& step, HostView view) {
    const Display& display = view.display;
    // A negative page in the step means the page shown now.
    const int page = step.page < 0 ? display.visible() : step.page;
    if (page >= display.info().pages)
        ScriptPlayer::fail_at(step.line,
                              "shot: the mode has no display page " + std::to_string(page), 2);
    // An empty error string means the file was written.
    const std::string error = write_png(step.file, render_display_page(display, page));
    if (!error.empty())
        ScriptPlayer::fail_at(step.line, "cannot write " + step.file + ": " + error, 2);
}

}  // namespace screen
