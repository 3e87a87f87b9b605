// When a script's lines are taken: the rules every host that plays a script follows (the
// headless host, and the window or the browser page given a script). The player decides
// when the next lines are handed over; the host's sink carries each one out in its own way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/host/host.h"
#include "screen/host/script.h"

namespace screen {

// What a host does with a line handed over. Called from inside a poll, before the services
// answer it; the input must have reached the keyboard buffer or the mouse driver on return.
class ScriptSink {
  public:
    virtual ~ScriptSink() = default;
    virtual void key(KeyStroke key, HostView view) = 0;
    // A Press, Release or Move step at screen pixel (x, y).
    virtual void pointer(StepKind kind, int x, int y, HostView view) = 0;
    // A `shot` line; a file that cannot be written ends the run through fail_at.
    virtual void shot(const ScriptStep& step, HostView view) = 0;
    // A `wait` line: that much time passes with no input.
    virtual void pass_time(double seconds) = 0;
};

class ScriptPlayer {
  public:
    explicit ScriptPlayer(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

    // The steps of a script text; a bad line is reported on stderr with its number and ends
    // the run at once (ProgramEnd with status 2).
    static std::vector<ScriptStep> parse_or_end(std::string_view text);
    // Reports a script line on stderr and ends the run with `status`.
    [[noreturn]] static void fail_at(int line, const std::string& message, int status);

    // Called at the start of every poll. When everything handed over before has been seen,
    // carries out `shot` and `wait` lines and hands over the next input line. Ends the run
    // with status 3 when the program waits and nothing is left, or when it stopped taking
    // the script's input.
    void poll(PollKind kind, HostView view, ScriptSink& sink);

    // True when no input can ever come again: a pause ends at once then.
    bool exhausted() const { return exhausted_; }
    // How many steps have been carried out so far.
    std::size_t steps_taken() const { return next_; }

    // Polls in a row that may pass while handed-over input stays unseen (the program no
    // longer reads the kind of input the script gives) before the run is given up as stuck.
    static constexpr std::uint64_t kStallLimit = 1'000'000;

  private:
    enum class Pending { None, Key, Press, Motion };

    bool pending_seen(PollKind kind, HostView view) const;
    // Carries out lines up to and including the next input line; false when none was left.
    bool read_on(PollKind kind, HostView view, ScriptSink& sink);
    [[noreturn]] void ran_out() const;
    [[noreturn]] void stalled(HostView view) const;

    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    Pending pending_ = Pending::None;
    std::uint64_t polls_ = 0;       // polls begun so far
    std::uint64_t applied_at_ = 0;  // the poll that handed the pending input over
    bool exhausted_ = false;
};

}  // namespace screen
