// The drawing-macro interpreter. One reader walks the string; the lines it draws go either
// onto a page or into a list of segments.
#include "screen/draw_macro.h"

#include <algorithm>
#include <charconv>

#include <cctype>

#include "screen/primitives.h"

namespace screen {

namespace {

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    void skip_blanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    bool done() {
        skip_blanks();
        return pos_ >= text_.size();
    }
    // Letters are read in upper case (ASCII only: no locale lookup on this hot path).
    char next() {
        const char ch = text_[pos_++];
        return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch;
    }
    bool take(char ch) {
        skip_blanks();
        if (pos_ < text_.size() && text_[pos_] == ch) {
            ++pos_;
            return true;
        }
        return false;
    }
    // A number after blanks; a leading minus sign makes it negative. Without digits the
    // command takes `missing` (a letter directly followed by another letter takes 1).
    int number(int missing) {
        skip_blanks();
        std::size_t p = pos_;
        bool negative = false;
        if (p < text_.size() && (text_[p] == '-' || text_[p] == '+')) {
            negative = text_[p] == '-';
            ++p;
            while (p < text_.size() && text_[p] == ' ') ++p;
        }
        if (p >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[p])))
            return missing;
        long value = 0;
        while (p < text_.size() && std::isdigit(static_cast<unsigned char>(text_[p]))) {
            if (value < 1000000) value = value * 10 + (text_[p] - '0');
            ++p;
        }
        pos_ = p;
        return int(negative ? -value : value);
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Units to pixels: scale/4 pixels a unit, the product rounded half away from zero.
long long scaled(int units, int scale) {
    const long long v = static_cast<long long>(units) * scale;
    return v >= 0 ? (v + 2) / 4 : -((-v + 2) / 4);
}

// The pen's point keeps to the machine's 16-bit coordinates: a move that would leave them
// stops at their edge, so no string can overflow the pen however large its numbers.
int in_reach(long long v) {
    return int(std::clamp(v, -32768LL, 32767LL));
}

// Runs the commands; `plot(x1, y1, x2, y2)` draws a line in the pen's colour and
// `fill(c, b)` paints at the current point.
template <typename Plot, typename Fill>
void run(Pen& pen, std::string_view commands, Plot plot, Fill fill) {
    Reader in(commands);
    bool blind = false;    // B: the next move does not draw
    bool return_ = false;  // N: the next move returns to its start
    while (!in.done()) {
        const char cmd = in.next();
        int dx = 0, dy = 0;
        bool move = true;
        bool absolute = false;
        switch (cmd) {
            case 'U':
                dy = -1;
                break;
            case 'D':
                dy = 1;
                break;
            case 'L':
                dx = -1;
                break;
            case 'R':
                dx = 1;
                break;
            case 'E':
                dx = 1, dy = -1;
                break;
            case 'F':
                dx = 1, dy = 1;
                break;
            case 'G':
                dx = -1, dy = 1;
                break;
            case 'H':
                dx = -1, dy = -1;
                break;
            case 'M':
                absolute = true;
                break;
            default:
                move = false;
                break;
        }
        if (!move) {
            switch (cmd) {
                case 'B':
                    blind = true;
                    break;
                case 'N':
                    return_ = true;
                    break;
                case 'C':
                    pen.colour = in.number(pen.colour);
                    break;
                case 'S':
                    pen.scale = in.number(pen.scale);
                    break;
                case 'P': {
                    const int c = in.number(pen.colour);
                    const int b = in.take(',') ? in.number(c) : c;
                    fill(c, b);
                    break;
                }
                default:
                    in.number(0);
                    break;  // unknown letter: skipped with its number
            }
            continue;
        }
        int tx, ty;
        if (absolute) {  // M x,y: an absolute pixel, not scaled
            tx = in_reach(in.number(pen.x));
            ty = in_reach(in.take(',') ? in.number(pen.y) : pen.y);
        } else {
            const long long n = scaled(in.number(1), pen.scale);
            tx = in_reach(pen.x + dx * n);
            ty = in_reach(pen.y + dy * n);
        }
        if (!blind) plot(pen.x, pen.y, tx, ty);
        if (!return_) {
            pen.x = tx;
            pen.y = ty;
        }
        blind = false;
        return_ = false;
    }
}

}  // namespace

void draw_macro(Page& page, Pen& pen, std::string_view commands) {
    run(
        pen, commands,
        [&](int x1, int y1, int x2, int y2) { line(page, x1, y1, x2, y2, pen.colour); },
        [&](int c, int b) { paint(page, pen.x, pen.y, c, b); });
}

std::vector<MacroSegment> macro_segments(Pen& pen, std::string_view commands) {
    std::vector<MacroSegment> out;
    run(
        pen, commands,
        [&](int x1, int y1, int x2, int y2) {
            out.push_back({x1, y1, x2, y2, pen.colour});
        },
        [](int, int) {});
    return out;
}

std::string num_text(int value) {
    char buf[16];
    char* start = buf + 1;
    const auto end = std::to_chars(start, buf + sizeof buf, value).ptr;
    if (value >= 0) *--start = ' ';
    return std::string(start, end);
}

}  // namespace screen
