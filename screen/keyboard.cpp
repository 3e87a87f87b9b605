/*
 * Hands the oldest waiting stroke to the key poll as one character, or as a zero byte and its scan
 * code.
 */
#include "screen/keyboard.h"

namespace screen {

std::string Keyboard::poll() {
    if (queue_.empty()) return {};
    const KeyStroke key = queue_.front();
    queue_.pop_front();
    if (key.ch != 0) return std::string(1, key.ch);
    return std::string{'\0', static_cast<char>(key.scan)};
}

}  // namespace screen
