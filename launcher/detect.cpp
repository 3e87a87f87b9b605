#include "launcher/detect.h"

namespace launcher {
namespace {

constexpr std::uint8_t kCursorLowRegister = 0x0F;
constexpr std::uint8_t kProbeValue = 0x64;
constexpr std::uint8_t kRetraceBit = 0x80;
constexpr std::uint8_t kEgaInactiveBit = 0x08;
constexpr std::uint8_t kMonoTextMode = 7;

// The active display code (BL) of the display-combination call.
void classify_active(Flags& f, std::uint8_t code) {
    switch (code) {
        case 0x01:
            f.mda_present = f.mda_active = true;
            break;
        case 0x02:
            f.cga_present = f.cga_active = true;
            break;
        case 0x04:
        case 0x05:
            f.ega_present = f.ega_active = true;
            break;
        case 0x07:
        case 0x08:
        case 0x0B:
        case 0x0C:
            f.vga_active = true;
            break;
        default:
            break;
    }
}

// The alternate display code (BH): present, but not the active one. A monochrome VGA (07h)
// as the alternate leaves the VGA flag alone.
void classify_alternate(Flags& f, std::uint8_t code) {
    switch (code) {
        case 0x01:
            f.mda_present = true;
            f.mda_active = false;
            break;
        case 0x02:
            f.cga_present = true;
            f.cga_active = false;
            break;
        case 0x04:
        case 0x05:
            f.ega_present = true;
            f.ega_active = false;
            break;
        case 0x08:
        case 0x0B:
        case 0x0C:
            f.vga_active = false;
            break;
        default:
            break;
    }
}

// A CRT controller answers when its cursor-address-low register keeps what is written to
// it. The old value goes back when it answered; otherwise nothing was there to change.
bool crt_controller_answers(Hardware& hw, std::uint16_t index_port) {
    const std::uint16_t data_port = std::uint16_t(index_port + 1);
    hw.port_out(index_port, kCursorLowRegister);
    const std::uint8_t kept = hw.port_in(data_port);
    hw.port_out(data_port, kProbeValue);
    if (hw.port_in(data_port) != kProbeValue) return false;
    hw.port_out(data_port, kept);
    return true;
}

// A Hercules card's vertical retrace bit changes within a frame; an MDA's never does.
bool retrace_bit_toggles(Hardware& hw) {
    const std::uint8_t kept = hw.port_in(kMonoStatusPort) & kRetraceBit;
    for (int i = 0; i < kRetraceReads; ++i) {
        if ((hw.port_in(kMonoStatusPort) & kRetraceBit) != kept) return true;
    }
    return false;
}

}  // namespace

Flags detect(Hardware& hw) {
    Flags f;  // every flag clear

    // Read display combination.
    Regs dcc;
    dcc.ax = 0x1A00;
    hw.int10(dcc);
    if (dcc.al() == 0x1A) {
        f = Flags{};
        f.combination_supported = true;
        classify_active(f, dcc.bl());
        classify_alternate(f, dcc.bh());
    } else {
        f.vga_active = false;
    }

    // EGA information.
    Regs ega;
    ega.set_ah(0x12);
    ega.set_bl(0x10);
    hw.int10(ega);
    if (ega.bl() == 0x10) {
        f.ega_present = false;
    } else if (!f.combination_supported) {
        f.ega_present = true;
    }
    if (f.ega_present || f.combination_supported) {
        if (ega.bh() == 0) f.ega_colour = true;
        if (hw.bios_byte(kBiosSegment, kEgaInfoOffset) & kEgaInactiveBit) {
            f.ega_active = false;
        } else if (!f.vga_active) {
            f.ega_active = true;
        }
    }

    // The monochrome controller's ports belong to the EGA when it drives a monochrome display.
    if (!f.combination_supported && !(f.ega_present && !f.ega_colour)) {
        f.mda_present = crt_controller_answers(hw, kMonoIndexPort);
    }
    if (f.mda_present && retrace_bit_toggles(hw)) {
        f.hercules_present = true;
        f.mda_present = f.mda_active = false;
    }
    // Likewise the colour controller's ports when it drives a colour display.
    if (!f.combination_supported && !(f.ega_present && f.ega_colour)) {
        f.cga_present = crt_controller_answers(hw, kColourIndexPort);
    }

    // Without an active EGA or VGA the current video mode tells monochrome from colour.
    if (!f.ega_active && !f.vga_active) {
        Regs mode;
        mode.set_ah(0x0F);
        hw.int10(mode);
        Regs font;
        font.ax = 0x1130;
        hw.int10(font);
        Regs page;
        page.ax = 0x0500;
        hw.int10(page);
        if (mode.al() == kMonoTextMode) {
            if (f.hercules_present) {
                f.hercules_active = true;
            } else {
                f.mda_active = true;
            }
        } else {
            f.cga_active = true;
        }
    }
    return f;
}

}  // namespace launcher
