// Golden pictures: a page compared pixel for pixel with a reviewed PNG kept in the tests.
// A missing reference is written and the check fails; a mismatch writes NAME-ACTUAL.png
// into the build folder's golden/ and names the first differing pixel.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "screen/display.h"

namespace testing_support {

::testing::AssertionResult MatchesGolden(const screen::Display& display, int page,
                                         const std::string& name);

}  // namespace testing_support
