// The order in which builds are tried, and passing over a build that cannot be started.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "launcher/select.h"
#include "tests/launcher/print.h"

namespace launcher {
namespace {

TEST(BuildName, FileNames) {
    EXPECT_EQ(build_name(Build::Color), "NPCOLOR");
    EXPECT_EQ(build_name(Build::Lores), "NPLORES");
    EXPECT_EQ(build_name(Build::Hires), "NPHIRES");
}

// Present flags alone never add a build, and VGA and EGA together still give a single Color. When
// several adapters are active, the order is always Color, Lores, Hires.
TEST(Candidates, OnlyActiveFlagsCount) {
    const struct {
        Flags flags;
        std::vector<Build> builds;
    } rows[] = {
        {{}, {}},
        {{.vga_active = true}, {Build::Color}},
        {{.ega_active = true}, {Build::Color}},
        {{.vga_active = true, .ega_active = true}, {Build::Color}},
        {{.cga_active = true}, {Build::Lores}},
        {{.hercules_active = true}, {Build::Hires}},
        {{.mda_present = true, .mda_active = true}, {}},
        {{.combination_supported = true,
          .ega_present = true,
          .ega_colour = true,
          .cga_present = true,
          .mda_present = true,
          .hercules_present = true},
         {}},
        {{.ega_active = true, .cga_active = true, .hercules_active = true},
         {Build::Color, Build::Lores, Build::Hires}},
        {{.cga_active = true, .hercules_active = true}, {Build::Lores, Build::Hires}},
    };
    for (const auto& row : rows) {
        // The flags are printed through PrintTo so a failing row can be recognised.
        EXPECT_EQ(candidates(row.flags), row.builds) << testing::PrintToString(row.flags);
    }
}

// choose asks the callback about each candidate in order and stops at the first that can be
// started. `tried` records every call, so each row fixes both the answer and how far the search
// went.
TEST(Choose, PassesOverBuildsThatDoNotStart) {
    const Flags all_active{.ega_active = true, .cga_active = true, .hercules_active = true};
    const struct {
        Flags flags;
        std::set<Build> startable;
        Choice chosen;
        std::vector<Build> tried;
    } rows[] = {
        {all_active, {Build::Color, Build::Lores, Build::Hires}, Build::Color, {Build::Color}},
        {all_active, {Build::Lores, Build::Hires}, Build::Lores, {Build::Color, Build::Lores}},
        {all_active, {Build::Hires}, Build::Hires, {Build::Color, Build::Lores, Build::Hires}},
        {all_active, {}, std::nullopt, {Build::Color, Build::Lores, Build::Hires}},
        // A VGA without NPCOLOR: nothing else is active, so nothing else is tried.
        {{.combination_supported = true, .vga_active = true},
         {Build::Lores, Build::Hires},
         std::nullopt,
         {Build::Color}},
        {{.mda_present = true, .mda_active = true}, {Build::Color}, std::nullopt, {}},
    };
    for (const auto& row : rows) {
        std::vector<Build> tried;
        // The callback stands for starting a build: it records the attempt and reports success
        // only for builds listed in the row's startable set.
        const Choice chosen = choose(row.flags, [&](Build b) {
            tried.push_back(b);
            return row.startable.count(b) > 0;
        });
        // Choice holds either a Build or std::nullopt, and nullopt is the answer when no candidate
        // starts or there are none.
        EXPECT_EQ(chosen, row.chosen);
        EXPECT_EQ(tried, row.tried);
    }
}

}  // namespace
}  // namespace launcher
