#include "screen/host/script_player.h"

#include <cstdio>
#include <utility>

#include "screen/errors.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"

namespace screen {

std::vector<ScriptStep> ScriptPlayer::parse_or_end(std::string_view text) {
    ParsedScript parsed = parse_script(text);
    if (parsed.error) fail_at(parsed.error->line, parsed.error->message, 2);
    return std::move(parsed.steps);
}

void ScriptPlayer::fail_at(int line, const std::string& message, int status) {
    std::fprintf(stderr, "needlepad: script line %d: %s\n", line, message.c_str());
    throw ProgramEnd{status};
}

void ScriptPlayer::poll(PollKind kind, HostView view, ScriptSink& sink) {
    // A check made while the program works is not a wait: it answers from what was handed
    // over already.
    if (kind == PollKind::KeyCheck) return;
    ++polls_;
    if (!pending_seen(kind, view)) {
        if (polls_ - applied_at_ > kStallLimit) stalled(view);
        return;
    }
    pending_ = Pending::None;
    if (read_on(kind, view, sink)) return;
    if (kind == PollKind::Pause) {
        // Nothing can come any more: the pause ends at once, a later poll ends the run.
        exhausted_ = true;
        return;
    }
    ran_out();
}

void ScriptPlayer::ran_out() const {
    std::fputs("needlepad: script ended while the program waited for input\n", stderr);
    throw ProgramEnd{3};
}

void ScriptPlayer::stalled(HostView view) const {
    // A key the program took but never follows with a key poll: what it cannot take is the
    // line after it. Any other input is itself the line it does not take.
    const bool key_taken = pending_ == Pending::Key && view.keyboard.empty();
    if (!key_taken) fail_at(steps_[next_ - 1].line, "the program no longer takes this input", 3);
    if (next_ < steps_.size())
        fail_at(steps_[next_].line, "the program does not take this input", 3);
    ran_out();
}

bool ScriptPlayer::pending_seen(PollKind kind, HostView view) const {
    // Called at the start of a poll, so any poll here has begun after the one that handed
    // the pending input over.
    const bool key_poll = kind == PollKind::Key || kind == PollKind::Pause;
    switch (pending_) {
        case Pending::None:
            return true;
        case Pending::Key:
            // Seen at a key poll that begins after the one that took it from the buffer: by
            // then the program has acted on it. A mouse query in the same wait reads nothing.
            return key_poll && view.keyboard.empty();
        case Pending::Press:
            return view.mouse.press_seen() || key_poll;
        case Pending::Motion:
            return true;
    }
    return true;
}

bool ScriptPlayer::read_on(PollKind kind, HostView view, ScriptSink& sink) {
    while (next_ < steps_.size()) {
        const ScriptStep& step = steps_[next_++];
        switch (step.kind) {
            case StepKind::Shot:
                sink.shot(step, view);
                continue;
            case StepKind::Wait:
                sink.pass_time(step.seconds);
                // A pause that is waiting gets to see the time pass before any later input
                // is handed over, so the wait ends it without the next key being used up.
                if (kind == PollKind::Pause) return true;
                continue;
            case StepKind::Key:
                sink.key(step.key, view);
                pending_ = Pending::Key;
                break;
            case StepKind::Press:
                view.mouse.clear_seen();
                sink.pointer(step.kind, step.x, step.y, view);
                pending_ = Pending::Press;
                break;
            case StepKind::Release:
            case StepKind::Move:
                sink.pointer(step.kind, step.x, step.y, view);
                pending_ = Pending::Motion;
                break;
        }
        applied_at_ = polls_;
        return true;
    }
    return false;
}

}  // namespace screen
