// The help screen of the CGA build: the texts at their places in the one foreground, no
// colours set, and the print line at row 20.
#include <gtest/gtest.h>

#include "design/commands.h"
#include "profiles/profile.h"
#include "tests/design/support/help_texts.h"
#include "tests/design/support/session.h"

namespace {

using testing_support::Session;
using testing_support::SessionOptions;

TEST(CgaHelp, EveryTextInItsPlaceWithNoColoursSet) {
    for (const char* type : {"L", "C"}) {
        SessionOptions o;
        o.profile = &profiles::cga_profile();
        o.adapter = screen::Adapter::Cga;
        Session s("", o);
        s.m().screen(screen::ModeId::Cga, 0);
        s.m().locate(10, 10);
        s.m().print("design screen");
        s.m().color(7);  // whatever the caller left: it stays
        design::HELP(s.g(), type);
        EXPECT_EQ(s.m().display().foreground(), 7) << type;
        EXPECT_EQ(s.m().display().background(), 0) << type;
        EXPECT_TRUE(testing_support::PageHoldsOnly(s.page(0), screen::ModeId::Cga,
                                                   testing_support::mono_help_texts(type)))
            << type;
    }
}

}  // namespace
