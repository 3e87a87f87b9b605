// The three builds as rows of a test table: the profile, the adapter it runs on, and where
// its message line lies, with the checks of a shot taken while a message is shown.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "profiles/profile.h"
#include "screen/mode.h"
#include "screen/page.h"
#include "tests/design/support/session.h"
#include "tests/support/png_read.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

struct Build {
    const char* name;
    const profiles::Profile& profile;
    screen::Adapter adapter;
    // The message line's panel, the rectangle SHOWMSG draws.
    int panel_x1, panel_y1, panel_x2, panel_y2;

    SessionOptions options() const {
        SessionOptions o;
        o.profile = &profile;
        o.adapter = adapter;
        return o;
    }
};

inline const std::array<Build, 3>& all_builds() {
    static const std::array<Build, 3> builds = {{
        {"EGA", profiles::ega_profile(), screen::Adapter::Vga, 14, 317, 426, 340},
        {"CGA", profiles::cga_profile(), screen::Adapter::Cga, 20, 165, 435, 195},
        {"Hercules", profiles::hercules_profile(), screen::Adapter::Hercules, 14, 317, 476, 340},
    }};
    return builds;
}

inline const Build& ega_build() {
    return all_builds()[0];
}
inline const Build& cga_build() {
    return all_builds()[1];
}
inline const Build& hercules_build() {
    return all_builds()[2];
}

// The name of a row of a table over the builds (a struct whose `build` points at one of
// them), for INSTANTIATE_TEST_SUITE_P.
template <typename Row>
std::string build_row_name(const ::testing::TestParamInfo<Row>& info) {
    return info.param.build->name;
}

// A shot of a page of `mode` read back as palette indices: the sixteen EGA colours, or
// black and lit (1) in a two-colour mode.
inline screen::Page page_of_shot(const testsupport::PngPicture& png, screen::ModeId mode) {
    static constexpr std::uint32_t kEga[16] = {
        0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    const int max = screen::mode_info(mode).max_colour;
    screen::Page page(png.width, png.height, max);
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) {
            const std::uint32_t rgb = png.at(x, y);
            int index = 0;
            if (max == 1) {
                index = rgb != 0;
            } else {
                for (int i = 0; i < 16; ++i)
                    if (kEga[i] == rgb) index = i;
            }
            page.ref(x, y) = std::uint8_t(index);
        }
    return page;
}

inline testsupport::PngPicture read_shot(const std::filesystem::path& path) {
    auto png = testsupport::read_png(path.string());
    if (!png) ADD_FAILURE() << "no shot at " << path;
    return png.value_or(testsupport::PngPicture{});
}

// The shot's message panel shows `text` exactly as SHOWMSG of the build draws it over its
// design screen.
inline ::testing::AssertionResult PanelShows(const Build& b, const testsupport::PngPicture& shot,
                                             const std::string& text) {
    TempFolder folder;
    const std::string ref = folder.at("ref.png");
    {
        Session s(std::string(kSkipTitle) + "shot " + ref + "\n", b.options());
        s.startup();
        s.call([&](design::Program& g) {
            design::SHOWMSG(g, text);
            design::GETCOMMAND(g);  // takes the shot, then the script runs out
        });
    }
    const auto want = read_shot(ref);
    if (shot.width != want.width || shot.height != want.height)
        return ::testing::AssertionFailure() << b.name << ": shot sizes differ";
    for (int y = b.panel_y1; y <= b.panel_y2; ++y)
        for (int x = b.panel_x1; x <= b.panel_x2; ++x)
            if (shot.at(x, y) != want.at(x, y))
                return ::testing::AssertionFailure() << b.name << ": message line differs from \""
                                                     << text << "\" at (" << x << "," << y << ")";
    return ::testing::AssertionSuccess();
}

// Two shots show the same picture; names the first pixel that differs.
inline ::testing::AssertionResult SameShot(const testsupport::PngPicture& a,
                                           const testsupport::PngPicture& b) {
    if (a.width != b.width || a.height != b.height)
        return ::testing::AssertionFailure() << "shot sizes differ";
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") differs";
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
