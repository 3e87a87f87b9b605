#include "launcher/simulated_machine.h"

namespace launcher {
namespace {

constexpr std::uint8_t kOpenBus = 0xFF;  // what a port nobody decodes reads as
constexpr int kCursorHigh = 0x0E;
constexpr int kCursorLow = 0x0F;

// A 6845-style controller with its cursor at row 12, column 0 of an 80-column screen. Only
// the cursor address registers can be read back; the others are write-only and read 0.
bool readable(int reg) {
    return reg == kCursorHigh || reg == kCursorLow;
}

bool ega_bios(const MachineDescription& d) {
    return (d.vga && d.vga->ega_information) || d.ega;
}

std::optional<Display> ega_class_display(const MachineDescription& d) {
    if (d.vga) return d.vga->display;
    if (d.ega) return d.ega->display;
    return std::nullopt;
}

}  // namespace

MachineDescription machine_for_adapter(std::string_view name) {
    MachineDescription d;
    if (name == "ega") {
        d.ega = EgaCard{};
    } else if (name == "ega-mono") {
        d.ega = EgaCard{.display = Display::Mono, .info = 0x62};
        d.video_mode = 7;
    } else if (name == "cga") {
        d.cga = true;
    } else if (name == "hercules") {
        d.hercules = HerculesCard{};
        d.video_mode = 7;
    } else if (name == "mda") {
        d.mda = true;
        d.video_mode = 7;
    } else if (name == "none") {
        // With no adapter the BIOS keeps the mode its equipment switches name: monochrome.
        d.video_mode = 7;
    } else {
        d.vga = VgaCard{};
    }
    return d;
}

SimulatedMachine::SimulatedMachine(const MachineDescription& description) : d_(description) {
    Crtc crtc;
    crtc.regs[kCursorHigh] = 0x03;
    crtc.regs[kCursorLow] = 0xC0;
    const auto display = ega_class_display(d_);
    if (d_.mda || d_.hercules || display == Display::Mono) mono_crtc_ = crtc;
    if (d_.cga || display == Display::Colour) colour_crtc_ = crtc;
}

void SimulatedMachine::int10(Regs& regs) {
    Access access{.kind = Access::Kind::Int10, .in = regs};
    answer_int10(regs);
    access.out = regs;
    log_.push_back(access);
}

void SimulatedMachine::answer_int10(Regs& regs) {
    const auto display = ega_class_display(d_);
    switch (regs.ah()) {
        case 0x0F: {  // current video mode
            const int mode = d_.video_mode;
            const bool narrow = mode == 0 || mode == 1 || mode == 4 || mode == 5;
            regs.set_al(d_.video_mode);
            regs.set_ah(narrow ? 40 : 80);
            regs.set_bh(std::uint8_t(page_));
            return;
        }
        case 0x05:  // select display page; a monochrome adapter's BIOS has only page 0
            if (display || d_.video_mode != 7) page_ = regs.al();
            return;
        case 0x11:  // character generator; 30h: font information
            if (regs.al() == 0x30 && ega_bios(d_)) {
                regs.cx = d_.vga ? 16 : 14;         // character height in scan lines
                regs.dx = (regs.dx & 0xFF00) | 24;  // rows on screen less one
                regs.es = 0xC000;
                regs.bp = 0x3F00;
            }
            return;
        case 0x12:  // alternate select; BL = 10h: EGA information
            if (regs.bl() == 0x10 && ega_bios(d_)) {
                const bool mono = display == Display::Mono;
                regs.set_bh(mono ? 1 : 0);
                regs.set_bl(3);                    // 256K of display memory
                regs.cx = mono ? 0x000B : 0x0009;  // feature bits 0, switch settings
            }
            return;
        case 0x1A:  // display combination; AL = 00h: read
            if (regs.al() == 0x00 && d_.vga) {
                regs.set_al(0x1A);
                regs.set_bl(d_.vga->active_code);
                regs.set_bh(d_.vga->alternate_code);
            }
            return;
        default:
            return;
    }
}

std::uint8_t SimulatedMachine::bios_byte(std::uint16_t segment, std::uint16_t offset) {
    std::uint8_t value = 0;
    if (segment == 0x0040 && offset == 0x0087) {
        if (d_.vga) {
            value = d_.vga->info;
        } else if (d_.ega) {
            value = d_.ega->info;
        }
    } else if (segment == 0x0040 && offset == 0x0049) {
        value = d_.video_mode;
    }
    log_.push_back(
        {.kind = Access::Kind::BiosByte, .segment = segment, .address = offset, .value = value});
    return value;
}

std::optional<SimulatedMachine::Crtc>* SimulatedMachine::crtc_at(std::uint16_t port) {
    if (port == 0x3B4 || port == 0x3B5) return &mono_crtc_;
    if (port == 0x3D4 || port == 0x3D5) return &colour_crtc_;
    return nullptr;
}

std::uint8_t SimulatedMachine::port_in(std::uint16_t port) {
    const std::uint8_t value = read_port(port);
    log_.push_back({.kind = Access::Kind::PortIn, .address = port, .value = value});
    return value;
}

std::uint8_t SimulatedMachine::read_port(std::uint16_t port) {
    if (port == 0x3BA) return mono_status();
    auto* crtc = crtc_at(port);
    if (!crtc || !*crtc) return kOpenBus;
    if ((port & 1) == 0) return kOpenBus;  // the index register cannot be read
    const int reg = (*crtc)->index;
    if (reg >= int((*crtc)->regs.size()) || !readable(reg)) return 0x00;
    return (*crtc)->regs[std::size_t(reg)];
}

void SimulatedMachine::port_out(std::uint16_t port, std::uint8_t value) {
    log_.push_back({.kind = Access::Kind::PortOut, .address = port, .value = value});
    auto* crtc = crtc_at(port);
    if (!crtc || !*crtc) return;
    if ((port & 1) == 0) {
        (*crtc)->index = value & 0x1F;
    } else if ((*crtc)->index < (*crtc)->regs.size()) {
        (*crtc)->regs[(*crtc)->index] = value;
    }
}

// Status port 3BAh. Bit 0 (horizontal retrace) and bit 3 (video) change all the time on
// every monochrome adapter; bit 7 is a Hercules card's vertical retrace and stays put on
// an MDA.
std::uint8_t SimulatedMachine::mono_status() {
    const long n = status_reads_++;
    const std::uint8_t busy = std::uint8_t((n & 1) | ((n & 2) << 2));
    if (d_.hercules) {
        const long period = d_.hercules->retrace_period;
        const bool in_frame = (n / period) % 2 == 0;
        return std::uint8_t(0x70 | (in_frame ? 0x80 : 0x00) | busy);
    }
    if (d_.mda) return std::uint8_t(0xF0 | busy);
    if (mono_crtc_) return busy;  // an EGA or VGA on a monochrome display: bit 7 unused
    return kOpenBus;
}

std::optional<std::uint8_t> SimulatedMachine::crtc_register(std::uint16_t index_port,
                                                            int reg) const {
    if (index_port != 0x3B4 && index_port != 0x3D4) return std::nullopt;
    const std::optional<Crtc>& crtc = index_port == 0x3B4 ? mono_crtc_ : colour_crtc_;
    if (!crtc || reg < 0 || reg >= int(crtc->regs.size())) return std::nullopt;
    return crtc->regs[std::size_t(reg)];
}

}  // namespace launcher
