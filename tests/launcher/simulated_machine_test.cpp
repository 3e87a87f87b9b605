// The simulated machine answers as the hardware it describes does.
#include <gtest/gtest.h>

#include "launcher/simulated_machine.h"

namespace launcher {
namespace {

// Only ax and bx are set; the other registers keep Regs' defaults, and the registers as the call
// left them come back.
Regs call(SimulatedMachine& m, std::uint16_t ax, std::uint16_t bx = 0) {
    Regs r;
    r.ax = ax;
    r.bx = bx;
    m.int10(r);
    return r;
}

// Function 0x1A00 is answered only when a VGA is present: al becomes 0x1A, bl the active code and
// bh the alternate code.
TEST(SimulatedBios, DisplayCombinationOnlyWithVgaBios) {
    SimulatedMachine vga({.vga = VgaCard{.active_code = 0x0B, .alternate_code = 0x02}});
    const Regs answer = call(vga, 0x1A00);
    EXPECT_EQ(answer.al(), 0x1A);
    EXPECT_EQ(answer.bl(), 0x0B);
    EXPECT_EQ(answer.bh(), 0x02);

    // Without a VGA the call must leave every register as it was; bx is loaded with 0x1234 so any
    // change shows.
    for (const auto& d : {MachineDescription{.ega = EgaCard{}}, MachineDescription{.cga = true},
                          MachineDescription{.mda = true}}) {
        SimulatedMachine m(d);
        Regs r;
        r.ax = 0x1A00;
        r.bx = 0x1234;
        m.int10(r);
        EXPECT_EQ(r, (Regs{.ax = 0x1A00, .bx = 0x1234}));
    }
}

// Function 0x12 with bl 0x10 counts as answered when bl no longer holds 0x10. bh then reads 0 for
// a colour display and 1 for a mono display. A VGA answers unless ega_information is false.
TEST(SimulatedBios, EgaInformation) {
    const struct {
        MachineDescription machine;
        bool answers;
        std::uint8_t bh;
    } rows[] = {
        {{.ega = EgaCard{.display = Display::Colour}}, true, 0},
        {{.ega = EgaCard{.display = Display::Mono}}, true, 1},
        {{.vga = VgaCard{}}, true, 0},
        {{.vga = VgaCard{.active_code = 0x0C, .ega_information = false}}, false, 0},
        {{.cga = true}, false, 0},
        {{.hercules = HerculesCard{}}, false, 0},
    };
    for (const auto& row : rows) {
        SimulatedMachine m(row.machine);
        const Regs r = call(m, 0x1200, 0x0010);
        if (row.answers) {
            EXPECT_NE(r.bl(), 0x10);
            EXPECT_EQ(r.bh(), row.bh);
        } else {
            // When not answered, the registers must come back exactly as they went in.
            EXPECT_EQ(r, (Regs{.ax = 0x1200, .bx = 0x0010}));
        }
    }
}

// Function 0x0F returns the mode in al and the column count in ah, so mode 4 gives 40. Function
// 0x05 with al 2 selects page 2. Function 0x1130 leaves cx at 0 on the CGA, and gives 14 on the
// EGA and 16 on the VGA.
TEST(SimulatedBios, ModePageAndCharacterHeight) {
    SimulatedMachine cga({.cga = true, .video_mode = 4});
    Regs mode = call(cga, 0x0F00);
    EXPECT_EQ(mode.al(), 4);
    EXPECT_EQ(mode.ah(), 40);
    call(cga, 0x0502);
    EXPECT_EQ(cga.display_page(), 2);
    EXPECT_EQ(call(cga, 0x1130).cx, 0);  // no EGA BIOS: nothing answered

    SimulatedMachine ega({.ega = EgaCard{}});
    EXPECT_EQ(call(ega, 0x1130).cx, 14);
    SimulatedMachine vga({.vga = VgaCard{}});
    EXPECT_EQ(call(vga, 0x1130).cx, 16);
    // With no mode given, the VGA's mode byte at 0x40:0x49 reads 3, the same mode a default CGA
    // reports through function 0x0F.
    EXPECT_EQ(vga.bios_byte(0x40, 0x49), 3);
}

// The byte at 0x40:0x87 reads back EgaCard::info, and 0 on a machine without an EGA.
TEST(SimulatedBios, EgaInformationByte) {
    SimulatedMachine ega({.ega = EgaCard{.info = 0x68}});
    EXPECT_EQ(ega.bios_byte(0x40, 0x87), 0x68);
    SimulatedMachine cga({.cga = true});
    EXPECT_EQ(cga.bios_byte(0x40, 0x87), 0x00);
}

// With CGA and MDA both present, both controllers answer, each taking its index at the base port
// and data at base + 1. Register 0x0F reads back what was written, while register 0x01 accepts a
// write but reads as 0.
TEST(SimulatedPorts, CrtControllerKeepsCursorRegisters) {
    SimulatedMachine m({.cga = true, .mda = true});
    for (std::uint16_t index : {0x3B4, 0x3D4}) {
        const auto data = std::uint16_t(index + 1);
        m.port_out(index, 0x0F);
        m.port_out(data, 0x5A);
        EXPECT_EQ(m.port_in(data), 0x5A);
        EXPECT_EQ(m.crtc_register(index, 0x0F), 0x5A);
        m.port_out(index, 0x01);  // horizontal displayed: write-only
        m.port_out(data, 0x50);
        EXPECT_EQ(m.port_in(data), 0x00);
    }
}

// crtc_register gives a value only for a controller some card decodes: 0x3B4 for mono cards and
// 0x3D4 for colour ones. A mono EGA beside a CGA decodes both.
TEST(SimulatedPorts, WhoDecodesWhichController) {
    const struct {
        MachineDescription machine;
        bool mono;
        bool colour;
    } rows[] = {
        {{.vga = VgaCard{}}, false, true},
        {{.vga = VgaCard{.active_code = 0x07, .display = Display::Mono}}, true, false},
        {{.ega = EgaCard{.display = Display::Mono}, .cga = true}, true, true},
        {{.ega = EgaCard{}}, false, true},
        {{.cga = true}, false, true},
        {{.mda = true}, true, false},
        {{.hercules = HerculesCard{}}, true, false},
        {{}, false, false},
    };
    for (const auto& row : rows) {
        SimulatedMachine m(row.machine);
        EXPECT_EQ(m.crtc_register(0x3B4, 0x0F).has_value(), row.mono);
        EXPECT_EQ(m.crtc_register(0x3D4, 0x0F).has_value(), row.colour);
        // On a machine with no mono controller, a read from its data port gives 0xFF whatever was
        // written.
        if (!row.mono) {
            m.port_out(0x3B4, 0x0F);
            m.port_out(0x3B5, 0x64);
            EXPECT_EQ(m.port_in(0x3B5), 0xFF);
        }
    }
}

// With retrace_period 3, each read of 0x3BA counts one step, so bit 7 stays set for three reads
// and then clear for three. The MDA keeps bit 7 set, while bits 0 and 3 change across 100 reads.
TEST(SimulatedPorts, StatusBitSevenTogglesOnlyOnHercules) {
    SimulatedMachine herc({.hercules = HerculesCard{.retrace_period = 3}});
    std::string bits;
    for (int i = 0; i < 12; ++i) bits += (herc.port_in(0x3BA) & 0x80) ? '1' : '0';
    EXPECT_EQ(bits, "111000111000");

    SimulatedMachine mda({.mda = true});
    std::uint8_t seen_or = 0, seen_and = 0xFF;
    for (int i = 0; i < 100; ++i) {
        const std::uint8_t v = mda.port_in(0x3BA);
        seen_or |= v;
        seen_and &= v;
    }
    EXPECT_EQ(seen_and & 0x80, 0x80);              // bit 7 steady
    EXPECT_EQ((seen_or ^ seen_and) & 0x09, 0x09);  // retrace and video bits change
}

// Every call is logged in order with its kind. An int10 entry keeps the registers before and
// after, a bios_byte entry keeps only the offset (0x87, not the segment), and port entries keep
// the port and the value written or read.
TEST(SimulatedMachineLog, RecordsEveryAccess) {
    SimulatedMachine m({.cga = true});
    Regs r;
    r.ax = 0x0F00;
    m.int10(r);
    m.bios_byte(0x40, 0x87);
    m.port_out(0x3D4, 0x0F);
    m.port_in(0x3D5);
    ASSERT_EQ(m.log().size(), 4u);
    EXPECT_EQ(m.log()[0].kind, Access::Kind::Int10);
    EXPECT_EQ(m.log()[0].in.ax, 0x0F00);
    EXPECT_EQ(m.log()[0].out.al(), 3);
    EXPECT_EQ(m.log()[1].kind, Access::Kind::BiosByte);
    EXPECT_EQ(m.log()[1].address, 0x87);
    EXPECT_EQ(m.log()[2].kind, Access::Kind::PortOut);
    EXPECT_EQ(m.log()[2].address, 0x3D4);
    EXPECT_EQ(m.log()[2].value, 0x0F);
    EXPECT_EQ(m.log()[3].kind, Access::Kind::PortIn);
    EXPECT_EQ(m.log()[3].value, 0xC0);
}

}  // namespace
}  // namespace launcher
