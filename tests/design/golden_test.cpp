// Whole screens compared with reviewed pictures.
#include <gtest/gtest.h>

#include "tests/design/support/golden.h"
#include "tests/design/support/session.h"

namespace {

using testing_support::MatchesGolden;
using testing_support::Session;

TEST(Golden, DesignScreenAfterStartUp) {
    Session s(testing_support::kSkipTitle);
    EXPECT_EQ(s.run(), 3);
    // Page 0 of the display is compared with the stored design_screen picture, so any change to
    // start-up drawing needs that picture renewed.
    EXPECT_TRUE(MatchesGolden(s.m().display(), 0, "design_screen"));
}

}  // namespace
