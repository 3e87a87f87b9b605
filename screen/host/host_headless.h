// The headless host: input comes from a script, time is virtual, and `shot` lines write the
// shown page as PNG files. Lines are handed over by the shared script player: only when the
// program polls for input and has seen everything handed over before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "screen/host/host.h"
#include "screen/host/script.h"
#include "screen/host/script_player.h"

namespace screen {

class HeadlessHost : public Host, private ScriptSink {
  public:
    // Parses the script text. A bad line is reported on stderr with its number and ends the
    // run at once: throws ProgramEnd{2}.
    explicit HeadlessHost(std::string_view script_text);
    explicit HeadlessHost(std::vector<ScriptStep> steps);

    void poll(PollKind kind, HostView view) override { player_.poll(kind, view, *this); }
    bool input_exhausted() const override { return player_.exhausted(); }
    double now() const override { return now_; }
    void wait(double) override {}
    void tone(int, int) override {}
    void finish(HostView) override {}

    // How many steps have been carried out so far.
    std::size_t steps_taken() const { return player_.steps_taken(); }

    static constexpr std::uint64_t kStallLimit = ScriptPlayer::kStallLimit;

  private:
    void key(KeyStroke key, HostView view) override;
    void pointer(StepKind kind, int x, int y, HostView view) override;
    void shot(const ScriptStep& step, HostView view) override;
    void pass_time(double seconds) override { now_ += seconds; }

    ScriptPlayer player_;
    double now_ = 0.0;
};

}  // namespace screen
