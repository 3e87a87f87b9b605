// The browser host: shows the visible page on the page's canvas, takes key strokes and the
// mouse from the page, plays tones with Web Audio and keeps the working folder in the
// browser's storage. Only built for the web (Emscripten); its JavaScript half is
// web/needlepad_lib.js.
#pragma once

#include <memory>
#include <string_view>

#include "screen/host/host.h"

namespace screen {

// The page's own keyboard, mouse and clock.
std::unique_ptr<Host> make_web_host();
// A script played by the shared player's rules, with virtual time; shots go to the page.
std::unique_ptr<Host> make_web_host(std::string_view script_text);

}  // namespace screen
