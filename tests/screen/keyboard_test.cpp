/*
 * Checks that the keyboard buffer gives back one pushed stroke per poll, oldest first: a stroke
 * with a character yields that single character, one with character zero yields a zero byte
 * followed by its scan code, and an empty buffer yields an empty string.
 */
#include "screen/keyboard.h"

#include <gtest/gtest.h>

#include <string>

namespace screen {
namespace {

struct KeyCase {
    KeyStroke key;
    std::string expected;
};

TEST(KeyboardTest, PollGivesCharacterOrZeroAndScanCode) {
    const KeyCase cases[] = {
        {{'a', 0}, "a"},
        {{'A', 0}, "A"},
        {{'?', 0}, "?"},
        {{'\r', 0}, "\r"},
        {{27, 0}, "\x1b"},
        {{' ', 0}, " "},
        {{0, scan::kUp}, std::string{'\0', 'H'}},
        {{0, scan::kDown}, std::string{'\0', 'P'}},
        {{0, scan::kLeft}, std::string{'\0', 'K'}},
        {{0, scan::kRight}, std::string{'\0', 'M'}},
        {{0, scan::kHome}, std::string{'\0', 'G'}},
        {{0, scan::kPgDn}, std::string{'\0', 'Q'}},
        {{0, scan::kF1}, std::string{'\0', ';'}},
        {{0, scan::kDel}, std::string{'\0', 'S'}},
    };
    // A fresh keyboard per case, so the emptiness check after one poll shows that the poll took
    // the whole stroke and nothing more.
    for (const KeyCase& c : cases) {
        Keyboard keyboard;
        keyboard.push(c.key);
        const std::string got = keyboard.poll();
        // Both fields are printed as numbers, since a zero or escape character would not show in
        // the failure message.
        EXPECT_EQ(got, c.expected) << "char " << int(c.key.ch) << " scan " << int(c.key.scan);
        EXPECT_TRUE(keyboard.empty());
    }
}

TEST(KeyboardTest, KeysComeInOrderAndLeaveTheBuffer) {
    Keyboard keyboard;
    EXPECT_EQ(keyboard.poll(), "");
    keyboard.push({'x', 0});
    keyboard.push({0, scan::kEnd});
    keyboard.push({'y', 0});
    EXPECT_EQ(keyboard.poll(), "x");
    EXPECT_EQ(keyboard.poll(), (std::string{'\0', char(scan::kEnd)}));
    EXPECT_FALSE(keyboard.empty());
    EXPECT_EQ(keyboard.poll(), "y");
    EXPECT_TRUE(keyboard.empty());
    EXPECT_EQ(keyboard.poll(), "");
}

}  // namespace
}  // namespace screen
