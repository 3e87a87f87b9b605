// Which display adapters answer and which one drives the active display.
#pragma once

#include "launcher/hardware.h"

namespace launcher {

// The adapter flags, all clear before detection.
struct Flags {
    bool combination_supported = false;  // the BIOS answers the read-display-combination call
    bool vga_active = false;             // the active display is a VGA or MCGA
    bool ega_present = false;
    bool ega_active = false;
    bool ega_colour = false;  // the EGA is set up for a colour display (else monochrome)
    bool cga_present = false;
    bool cga_active = false;
    bool mda_present = false;
    bool mda_active = false;
    bool hercules_present = false;
    bool hercules_active = false;

    friend bool operator==(const Flags&, const Flags&) = default;
};

// Ports and the BIOS data byte that detection reads.
constexpr std::uint16_t kMonoIndexPort = 0x3B4;  // monochrome CRT controller: index, data next
constexpr std::uint16_t kMonoStatusPort = 0x3BA;
constexpr std::uint16_t kColourIndexPort = 0x3D4;  // colour CRT controller: index, data next
constexpr std::uint16_t kBiosSegment = 0x0040;
constexpr std::uint16_t kEgaInfoOffset = 0x0087;
constexpr int kRetraceReads = 32768;  // reads of the status port after the first

// Asks the BIOS and probes the ports, in a fixed order, and returns every flag. A probed
// CRT controller register that answered is given back its old value.
Flags detect(Hardware& hw);

}  // namespace launcher
