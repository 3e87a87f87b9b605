// The five display modes and their geometry.
#include "screen/mode.h"

namespace screen {

const ModeInfo& mode_info(ModeId id) {
    // Text mode is shown like the EGA text screen: 80 x 25 cells of 8 x 14 pixels.
    static const ModeInfo kText{ModeId::Text, 640, 350, 15, 1, 80, 25, 8, 14, 1};
    static const ModeInfo kEga{ModeId::Ega, 640, 350, 15, 2, 80, 25, 8, 14, 1};
    static const ModeInfo kCga{ModeId::Cga, 640, 200, 1, 1, 80, 25, 8, 8, 1};
    static const ModeInfo kCgaFour{ModeId::CgaFour, 320, 200, 3, 1, 40, 25, 8, 8, 2};
    static const ModeInfo kHercules{ModeId::Hercules, 720, 348, 1, 2, 80, 25, 9, 14, 1};
    switch (id) {
        case ModeId::Ega:
            return kEga;
        case ModeId::Cga:
            return kCga;
        case ModeId::CgaFour:
            return kCgaFour;
        case ModeId::Hercules:
            return kHercules;
        case ModeId::Text:
            break;
    }
    return kText;
}

}  // namespace screen
