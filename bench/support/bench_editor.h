// What the benchmarks share: a started design program on a headless machine, and the plain
// loop's grid and pixel work for one stitch.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "design/getends/getends.h"
#include "design/program.h"
#include "profiles/profile.h"
#include "screen/host/host_headless.h"
#include "screen/machine.h"

namespace bench {

// One build: its profile and the adapter its machine has.
struct Build {
    const profiles::Profile& (*profile)();
    screen::Adapter adapter;
};
inline const std::array<Build, 3> kBuilds = {{
    {profiles::ega_profile, screen::Adapter::Vga},
    {profiles::cga_profile, screen::Adapter::Cga},
    {profiles::hercules_profile, screen::Adapter::Hercules},
}};

// A design program started (title pages, then the design screen) on a headless machine with
// no input, its folder the one that holds the logo file.
struct Editor {
    explicit Editor(const Build& build = kBuilds[0])
        : host(""),
          machine(host, options(build)),
          g(std::make_unique<design::Program>(machine, build.profile())) {
        design::STARTUP(*g);
    }
    static screen::MachineOptions options(const Build& build) {
        screen::MachineOptions o;
        o.adapter = build.adapter;
        o.folder = NEEDLEPAD_SOURCE_DIR "/data";
        o.getenv = [](std::string_view name) {
            return name == "COMSPEC" ? std::string("/bin/sh") : std::string();
        };
        return o;
    }
    screen::HeadlessHost host;
    screen::Machine machine;
    std::unique_ptr<design::Program> g;
};

// The plain loop's work for one stitch: stored and counted, its box filled where it is in
// view, its cloth mark's six pixels set.
struct PlainStitcher {
    design::Program& g;
    std::vector<std::uint8_t> view = std::vector<std::uint8_t>(640 * 350);
    std::vector<std::uint8_t> cloth = std::vector<std::uint8_t>(640 * 350);

    void stitch(int c, int r, std::uint8_t k) {
        ++g.column_count[std::size_t(c)];
        ++g.row_count[std::size_t(r)];
        g.grid.store(c, r, k);
        if (c <= g.p.view_columns && r <= g.p.view_rows) {
            const int x = (c - 1) * g.p.pitch_x + 21, y = (r - 1) * g.p.pitch_y + 21;
            for (int dy = 0; dy <= g.p.cell_h; ++dy)
                for (int dx = 0; dx <= g.p.cell_w; ++dx)
                    view[std::size_t((y + dy) * 640 + x + dx)] = k;
        }
        const int x = 3 * c + 16, y = 2 * r + 30;
        for (int dx = 0; dx < 3; ++dx) {
            cloth[std::size_t(y * 640 + x + dx)] = k;
            cloth[std::size_t((y - 1) * 640 + x + dx)] = k;
        }
    }
};

}  // namespace bench
