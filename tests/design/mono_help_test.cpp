// The help screen of the two-colour builds: the texts at their places in the one foreground, no
// colours set, and the print line at row 20.
#include <gtest/gtest.h>

#include <string>

#include "design/help/help.h"
#include "profiles/profile.h"
#include "tests/design/support/help_texts.h"
#include "tests/design/support/session.h"

namespace {

using testing_support::Session;
using testing_support::SessionOptions;

struct Build {
    const char* name;
    const profiles::Profile& (*profile)();
    screen::Adapter adapter;
    screen::ModeId mode;
};

class MonoHelp : public testing::TestWithParam<Build> {};

TEST_P(MonoHelp, EveryTextInItsPlaceWithNoColoursSet) {
    const Build& b = GetParam();
    for (const char* type : {"L", "C"}) {
        SessionOptions o;
        o.profile = &b.profile();
        o.adapter = b.adapter;
        Session s("", o);
        s.m().screen(b.mode, 0);
        s.m().locate(10, 10);
        s.m().print("design screen");
        s.m().color(7);  // whatever the caller left: it stays
        design::HELP(s.g(), type);
        EXPECT_EQ(s.m().display().foreground(), 7) << type;
        EXPECT_EQ(s.m().display().background(), 0) << type;
        EXPECT_TRUE(testing_support::PageHoldsOnly(s.page(0), b.mode,
                                                   testing_support::mono_help_texts(type)))
            << type;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Builds, MonoHelp,
    testing::Values(Build{"Cga", profiles::cga_profile, screen::Adapter::Cga, screen::ModeId::Cga},
                    Build{"Hercules", profiles::hercules_profile, screen::Adapter::Hercules,
                          screen::ModeId::Hercules}),
    [](const testing::TestParamInfo<Build>& info) { return std::string(info.param.name); });

}  // namespace
