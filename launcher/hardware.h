// The hardware the launcher's detection talks to: the video BIOS (interrupt 10h), the BIOS
// data area and the display adapters' I/O ports. This machine has none of them, so the only
// implementation is the simulated machine; detection is written against this interface alone.
#pragma once

#include <cstdint>

namespace launcher {

// The registers of one video BIOS call, as they go in and as they come back.
struct Regs {
    std::uint16_t ax = 0;
    std::uint16_t bx = 0;
    std::uint16_t cx = 0;
    std::uint16_t dx = 0;
    std::uint16_t bp = 0;
    std::uint16_t es = 0;

    std::uint8_t al() const { return std::uint8_t(ax & 0xFF); }
    std::uint8_t ah() const { return std::uint8_t(ax >> 8); }
    std::uint8_t bl() const { return std::uint8_t(bx & 0xFF); }
    std::uint8_t bh() const { return std::uint8_t(bx >> 8); }
    void set_al(std::uint8_t v) { ax = std::uint16_t((ax & 0xFF00) | v); }
    void set_ah(std::uint8_t v) { ax = std::uint16_t((ax & 0x00FF) | (v << 8)); }
    void set_bl(std::uint8_t v) { bx = std::uint16_t((bx & 0xFF00) | v); }
    void set_bh(std::uint8_t v) { bx = std::uint16_t((bx & 0x00FF) | (v << 8)); }

    friend bool operator==(const Regs&, const Regs&) = default;
};

struct Hardware {
    virtual ~Hardware() = default;
    // Interrupt 10h: the registers are loaded from `regs` and the answer is left in them.
    // A function the BIOS does not know leaves them as they were.
    virtual void int10(Regs& regs) = 0;
    // One byte of memory at segment:offset (the BIOS data area lives at segment 0040h).
    virtual std::uint8_t bios_byte(std::uint16_t segment, std::uint16_t offset) = 0;
    // IN AL, DX and OUT DX, AL.
    virtual std::uint8_t port_in(std::uint16_t port) = 0;
    virtual void port_out(std::uint16_t port, std::uint8_t value) = 0;
};

}  // namespace launcher
