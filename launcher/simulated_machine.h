// A PC with a chosen set of display adapters, answering the video BIOS, the BIOS data area
// and the adapters' ports as that hardware does, and recording every access.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "launcher/hardware.h"

namespace launcher {

enum class Display { Colour, Mono };

// A VGA or MCGA: its BIOS answers the display-combination call with these codes.
struct VgaCard {
    std::uint8_t active_code = 0x08;  // 07h mono VGA, 08h colour VGA, 0Bh/0Ch MCGA
    std::uint8_t alternate_code = 0x00;
    Display display = Display::Colour;
    bool ega_information = true;  // an MCGA's BIOS lacks the EGA information call
    std::uint8_t info = 0x60;     // EGA information byte at 0040:0087
};

struct EgaCard {
    Display display = Display::Colour;
    // EGA information byte at 0040:0087: bit 3 set when the EGA is not the active display,
    // bit 1 set for a monochrome display.
    std::uint8_t info = 0x60;
};

struct HerculesCard {
    int retrace_period = 1000;  // status-port reads between changes of the retrace bit
};

struct MachineDescription {
    std::optional<VgaCard> vga{};
    std::optional<EgaCard> ega{};
    bool cga = false;
    bool mda = false;
    std::optional<HerculesCard> hercules{};
    std::uint8_t video_mode = 3;  // the mode the BIOS reports as current
};

// The machine NEEDLEPAD_ADAPTER names: "vga", "ega", "ega-mono", "cga", "hercules", "mda",
// "none". Anything else, and the empty text, gives the VGA.
MachineDescription machine_for_adapter(std::string_view name);

// One access to the hardware.
struct Access {
    enum class Kind { Int10, BiosByte, PortIn, PortOut };
    Kind kind = Kind::Int10;
    Regs in{};                  // Int10: registers given
    Regs out{};                 // Int10: registers returned
    std::uint16_t segment = 0;  // BiosByte
    std::uint16_t address = 0;  // the port, or the BIOS data byte's offset
    std::uint8_t value = 0;     // the byte read or written
};

class SimulatedMachine final : public Hardware {
  public:
    explicit SimulatedMachine(const MachineDescription& description);

    void int10(Regs& regs) override;
    std::uint8_t bios_byte(std::uint16_t segment, std::uint16_t offset) override;
    std::uint8_t port_in(std::uint16_t port) override;
    void port_out(std::uint16_t port, std::uint8_t value) override;

    const std::vector<Access>& log() const { return log_; }
    // A register of the CRT controller whose index port is given (3B4h or 3D4h); none when
    // no controller answers there.
    std::optional<std::uint8_t> crtc_register(std::uint16_t index_port, int reg) const;
    int display_page() const { return page_; }

  private:
    struct Crtc {
        std::uint8_t index = 0;
        std::array<std::uint8_t, 18> regs{};
    };

    void answer_int10(Regs& regs);
    std::uint8_t read_port(std::uint16_t port);
    std::optional<Crtc>* crtc_at(std::uint16_t port);
    std::uint8_t mono_status();

    MachineDescription d_;
    std::optional<Crtc> mono_crtc_;    // ports 3B4h/3B5h
    std::optional<Crtc> colour_crtc_;  // ports 3D4h/3D5h
    long status_reads_ = 0;
    int page_ = 0;
    std::vector<Access> log_;
};

}  // namespace launcher
