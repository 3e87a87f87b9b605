// The keyboard buffer: key strokes wait here until the key poll takes them.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace screen {

// Scan codes of the extended keys (they arrive as character code 0 and the scan code).
namespace scan {
constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
constexpr std::uint8_t kHome = 71;
constexpr std::uint8_t kUp = 72;
constexpr std::uint8_t kPgUp = 73;
constexpr std::uint8_t kLeft = 75;
constexpr std::uint8_t kRight = 77;
constexpr std::uint8_t kEnd = 79;
constexpr std::uint8_t kDown = 80;
constexpr std::uint8_t kPgDn = 81;
constexpr std::uint8_t kIns = 82;
constexpr std::uint8_t kDel = 83;
}  // namespace scan

struct KeyStroke {
    char ch = 0;            // the character, or 0 for an extended key
    std::uint8_t scan = 0;  // the scan code of an extended key
};

class Keyboard {
public:
    void push(KeyStroke key) { queue_.push_back(key); }
    bool empty() const { return queue_.empty(); }
    // The key poll: "" when no key waits, one character, or character 0 and the scan code.
    std::string poll();

private:
    std::deque<KeyStroke> queue_;
};

}  // namespace screen
