// The logo picture of the title's second page: the run-length pattern layout, drawn at the
// scale and place of the build's cloth picture.
#include <string>

#include "design/grid.h"
#include "design/title.h"
#include "screen/draw_macro.h"

namespace design {

namespace {

// Pairs are written as character code value + 36.
constexpr int kPairOffset = 36;

bool known_code(int code) {
    return (code >= 0 && code <= 15) || code == 20 || code == 21;
}

// A logo cell at its cloth pixel: a 3 x 2 block in the cell's colour where the build's
// cloth mark is the coloured block, else the mark (black pixels whatever the colour).
void draw_logo_cell(Program& g, int c, int r, int code) {
    using screen::num_text;
    g.m.draw("BM" + num_text(g.p.cloth_x(c)) + "," + num_text(g.p.cloth_y(r)));
    if (g.p.cloth_mark.empty())
        g.m.draw(" C" + num_text(code) + " R2 U1 L2");
    else
        g.m.draw(g.p.cloth_mark);
}

}  // namespace

bool decode_logo_record(std::string_view record, int& k, int last, std::vector<LogoRun>& runs) {
    if (record.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < record.size(); i += 2) {
        const int n = static_cast<unsigned char>(record[i]) - kPairOffset;
        int code = static_cast<unsigned char>(record[i + 1]) - kPairOffset;
        if (n < 1 || k + n - 1 > last || !known_code(code)) return false;
        if (code == 21) code = 0;
        runs.push_back({k, n, code});
        k += n;
    }
    return true;
}

void draw_logo(Program& g) {
    int first_c = 0, last_c = 0, first_r = 0, last_r = 0;
    if (g.m.read_int(first_c) != 0 || g.m.read_int(last_c) != 0 || g.m.read_int(first_r) != 0 ||
        g.m.read_int(last_r) != 0)
        return;
    if (first_c < 1 || last_c > kColumns || first_c > last_c || first_r < 1 || last_r > kRows)
        return;
    std::vector<LogoRun> runs;
    for (int r = first_r; r <= last_r; ++r) {
        int k = first_c;
        while (k <= last_c) {
            std::string record;
            if (g.m.read_string(record) != 0) return;
            runs.clear();
            const bool good = decode_logo_record(record, k, last_c, runs);
            for (const LogoRun& run : runs) {
                if (run.code == kEmpty) continue;
                for (int c = run.first; c < run.first + run.count; ++c)
                    draw_logo_cell(g, c, r, run.code);
            }
            if (!good) return;
            k += 1;
        }
    }
}

}  // namespace design
