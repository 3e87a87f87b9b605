#include "design/patfiles/pattern_reader.h"

#include <string>

#include "design/getends/getends.h"
#include "design/stitch.h"
#include "screen/errors.h"

namespace design {

namespace {

// Channel 1 as the item source of the pattern layer's reader.
class ChannelItems : public pattern::ItemSource {
  public:
    explicit ChannelItems(Program& g) : g_(g) {}
    int read_int(int& value) override { return g_.m.read_int(value); }
    int read_string(std::string& value) override { return g_.m.read_string(value); }
    std::int64_t length() const override { return g_.m.length(); }

  private:
    Program& g_;
};

// Lays one cell of the file. A build that draws nothing while loading (CGA) only keeps the
// counts and stores the code; its design area is redrawn once the whole file is read.
void lay_cell(Program& g, int c, int r, int k) {
    if (!g.p.draws_stitches_while_loading) {
        TALLYCELL(g, c, r, k);
        g.grid.store(c, r, std::uint8_t(k));
        return;
    }
    PLACESTITCH(g, c, r, k);
}

}  // namespace

bool read_pattern(Program& g) {
    ChannelItems items(g);
    const auto result =
        pattern::read_pattern_items(items, [&g](int c, int r, int k) { lay_cell(g, c, r, k); });
    // An item that was read but cannot be a part of a pattern: a read failure like any other.
    if (result == pattern::ReadResult::Malformed) g.error_flag = screen::err::kInputPastEnd;
    return result == pattern::ReadResult::Ok;
}

}  // namespace design
