// The browser host: shows the visible page on the page's canvas, takes key strokes and the
// mouse from the page, plays tones with Web Audio and keeps the working folder in the
// browser's storage. Only built for the web (Emscripten); its JavaScript half is
// web/needlepad_lib.js.
#pragma once

#include <memory>

#include "screen/host/host.h"

namespace screen {

std::unique_ptr<Host> make_web_host();

}  // namespace screen
