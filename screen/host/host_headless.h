// The headless host: input comes from a script, time is virtual, and `shot` lines write the
// shown page as PNG files. Lines are handed over lazily: only when the program polls for
// input and has seen everything handed over before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "screen/host/host.h"
#include "screen/host/script.h"

namespace screen {

class HeadlessHost : public Host {
  public:
    // Parses the script text. A bad line is reported on stderr with its number and ends the
    // run at once: throws ProgramEnd{2}.
    explicit HeadlessHost(std::string_view script_text);
    explicit HeadlessHost(std::vector<ScriptStep> steps);

    void poll(PollKind kind, HostView view) override;
    bool input_exhausted() const override { return exhausted_; }
    double now() const override { return now_; }
    void wait(double) override {}
    void tone(int, int) override {}
    void finish(HostView) override {}

    // How many steps have been carried out so far.
    std::size_t steps_taken() const { return next_; }

    // Polls in a row that may pass while handed-over input stays unseen (the program no
    // longer reads the kind of input the script gives) before the run is given up as stuck.
    static constexpr std::uint64_t kStallLimit = 1'000'000;

  private:
    enum class Pending { None, Key, Press, Motion };

    bool pending_seen(PollKind kind, HostView view) const;
    // Ends the run with status 3: the script is used up, or the program stopped taking it.
    [[noreturn]] void ran_out();
    [[noreturn]] void stalled(HostView view);
    // Carries out lines up to and including the next input line; false when none was left.
    bool read_on(PollKind kind, HostView view);
    void take_shot(const ScriptStep& step, const Display& display) const;

    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    Pending pending_ = Pending::None;
    std::uint64_t polls_ = 0;       // polls begun so far
    std::uint64_t applied_at_ = 0;  // the poll that handed the pending input over
    double now_ = 0.0;
    bool exhausted_ = false;
};

}  // namespace screen
