// Detection and choice on simulated machines: the flags, the build chosen, which ports are
// touched, which BIOS calls are made, and that every probed register is given back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "launcher/detect.h"
#include "launcher/select.h"
#include "launcher/simulated_machine.h"
#include "tests/launcher/print.h"

namespace launcher {
namespace {

using Kind = Access::Kind;
using Ports = std::set<std::uint16_t>;

// The index and data ports of the mono CRT controller. ProbedRegistersRestored expects each probe
// to read and write the data port at the index port's address + 1.
const Ports kMonoProbe = {0x3B4, 0x3B5};
const Ports kColourProbe = {0x3D4, 0x3D5};
// The status port whose bit 7 the retrace test watches. In the table it is read in exactly the
// cases whose machine holds an MDA or a Hercules card.
const Ports kRetrace = {0x3BA};

// Set union for building the expected port sets. `a` is taken by value, so the named constants are
// left unchanged. For example, kMonoProbe + kRetrace gives {0x3B4, 0x3B5, 0x3BA}.
Ports operator+(Ports a, const Ports& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// One simulated machine and everything detection must produce for it. `build` is compared with
// what choose() returns when every build is reported available, and std::nullopt means no build is
// chosen.
struct Case {
    std::string name;
    MachineDescription machine;
    Flags flags;
    Choice build;     // with every build on hand
    Ports ports;      // every port read or written
    bool reads_mode;  // video mode, character height and page select asked for
};

// Shorthand for a machine holding only a VGA-class card. Mode 3 is the default, and the mono VGA
// case passes 7.
MachineDescription vga(VgaCard card, std::uint8_t mode = 3) {
    return {.vga = card, .video_mode = mode};
}

std::vector<Case> cases() {
    const VgaCard colour_vga_inactive{.active_code = 0x01, .alternate_code = 0x08, .info = 0x68};
    const EgaCard ega_colour{.display = Display::Colour, .info = 0x60};
    // ega_colour_inactive differs from ega_colour, and ega_mono_inactive from ega_mono, only in
    // bit 0x08 of info (0x60 to 0x68, 0x62 to 0x6A). Every case built on the inactive ones expects
    // ega_active to be clear.
    const EgaCard ega_colour_inactive{.display = Display::Colour, .info = 0x68};
    const EgaCard ega_mono{.display = Display::Mono, .info = 0x62};
    const EgaCard ega_mono_inactive{.display = Display::Mono, .info = 0x6A};

    // Patterns the table holds: build is std::nullopt exactly when mda_active is expected, and
    // reads_mode is true exactly when neither vga_active nor ega_active is expected. The two
    // NoAdapter rows show the video mode alone deciding between mda_active (mode 7) and cga_active
    // (mode 3).
    std::vector<Case> c = {
        {"VgaColour",
         vga({}),
         {.combination_supported = true, .vga_active = true, .ega_colour = true},
         Build::Color,
         {},
         false},
        {"VgaMono",
         vga({.active_code = 0x07, .display = Display::Mono, .info = 0x62}, 7),
         {.combination_supported = true, .vga_active = true},
         Build::Color,
         {},
         false},
        {"Mcga0B",
         vga({.active_code = 0x0B, .ega_information = false, .info = 0x00}),
         {.combination_supported = true, .vga_active = true, .ega_colour = true},
         Build::Color,
         {},
         false},
        {"Mcga0C",
         vga({.active_code = 0x0C, .ega_information = false, .info = 0x00}),
         {.combination_supported = true, .vga_active = true, .ega_colour = true},
         Build::Color,
         {},
         false},
        {"VgaBesideMda",
         {.vga = VgaCard{.alternate_code = 0x01}, .mda = true},
         {.combination_supported = true,
          .vga_active = true,
          .ega_colour = true,
          .mda_present = true},
         Build::Color,
         kRetrace,
         false},
        {"HerculesActiveBesideVga",
         {.vga = colour_vga_inactive, .hercules = HerculesCard{}, .video_mode = 7},
         {.combination_supported = true,
          .ega_colour = true,
          .hercules_present = true,
          .hercules_active = true},
         Build::Hires,
         kRetrace,
         true},
        {"MdaActiveBesideVga",
         {.vga = colour_vga_inactive, .mda = true, .video_mode = 7},
         {.combination_supported = true,
          .ega_colour = true,
          .mda_present = true,
          .mda_active = true},
         std::nullopt,
         kRetrace,
         true},
        {"CombinationCodeEga",
         vga({.active_code = 0x04}),
         {.combination_supported = true,
          .ega_present = true,
          .ega_active = true,
          .ega_colour = true},
         Build::Color,
         {},
         false},
        {"CombinationCodeCgaActive",
         {.vga = VgaCard{.active_code = 0x02,
                         .alternate_code = 0x07,
                         .display = Display::Mono,
                         .info = 0x6A},
          .cga = true},
         {.combination_supported = true, .cga_present = true, .cga_active = true},
         Build::Lores,
         {},
         true},
        {"CombinationCodeUnknown",
         vga({.active_code = 0x06}),
         {.combination_supported = true, .ega_active = true, .ega_colour = true},
         Build::Color,
         {},
         false},
        {"AlternateVgaClearsVgaActive",
         vga({.alternate_code = 0x08}),
         {.combination_supported = true, .ega_active = true, .ega_colour = true},
         Build::Color,
         {},
         false},
        {"AlternateMonoVgaKeepsVgaActive",
         vga({.alternate_code = 0x07}),
         {.combination_supported = true, .vga_active = true, .ega_colour = true},
         Build::Color,
         {},
         false},
        {"EgaColour",
         {.ega = ega_colour},
         {.ega_present = true, .ega_active = true, .ega_colour = true},
         Build::Color,
         kMonoProbe,
         false},
        {"EgaMarkedInactive",
         {.ega = ega_colour_inactive},
         {.ega_present = true, .ega_colour = true, .cga_active = true},
         Build::Lores,
         kMonoProbe,
         true},
        {"EgaMono",
         {.ega = ega_mono, .video_mode = 7},
         {.ega_present = true, .ega_active = true},
         Build::Color,
         kColourProbe,
         false},
        {"EgaMonoBesideCga",
         {.ega = ega_mono, .cga = true, .video_mode = 7},
         {.ega_present = true, .ega_active = true, .cga_present = true},
         Build::Color,
         kColourProbe,
         false},
        {"CgaActiveBesideEgaMono",
         {.ega = ega_mono_inactive, .cga = true},
         {.ega_present = true, .cga_present = true, .cga_active = true},
         Build::Lores,
         kColourProbe,
         true},
        {"EgaBesideMda",
         {.ega = ega_colour, .mda = true},
         {.ega_present = true, .ega_active = true, .ega_colour = true, .mda_present = true},
         Build::Color,
         kMonoProbe + kRetrace,
         false},
        {"MdaActiveBesideEga",
         {.ega = ega_colour_inactive, .mda = true, .video_mode = 7},
         {.ega_present = true, .ega_colour = true, .mda_present = true, .mda_active = true},
         std::nullopt,
         kMonoProbe + kRetrace,
         true},
        {"HerculesActiveBesideEga",
         {.ega = ega_colour_inactive, .hercules = HerculesCard{}, .video_mode = 7},
         {.ega_present = true,
          .ega_colour = true,
          .hercules_present = true,
          .hercules_active = true},
         Build::Hires,
         kMonoProbe + kRetrace,
         true},
        {"Mda",
         {.mda = true, .video_mode = 7},
         {.mda_present = true, .mda_active = true},
         std::nullopt,
         kMonoProbe + kRetrace + kColourProbe,
         true},
        {"Hercules",
         {.hercules = HerculesCard{}, .video_mode = 7},
         {.hercules_present = true, .hercules_active = true},
         Build::Hires,
         kMonoProbe + kRetrace + kColourProbe,
         true},
        {"HerculesTogglingOnLastRead",
         {.hercules = HerculesCard{.retrace_period = 32768}, .video_mode = 7},
         {.hercules_present = true, .hercules_active = true},
         Build::Hires,
         kMonoProbe + kRetrace + kColourProbe,
         true},
        {"HerculesTogglingTooLate",
         {.hercules = HerculesCard{.retrace_period = 32769}, .video_mode = 7},
         {.mda_present = true, .mda_active = true},
         std::nullopt,
         kMonoProbe + kRetrace + kColourProbe,
         true},
        {"CgaActiveBesideMda",
         {.cga = true, .mda = true},
         {.cga_present = true, .cga_active = true, .mda_present = true},
         Build::Lores,
         kMonoProbe + kRetrace + kColourProbe,
         true},
        {"MdaActiveBesideCga",
         {.cga = true, .mda = true, .video_mode = 7},
         {.cga_present = true, .mda_present = true, .mda_active = true},
         std::nullopt,
         kMonoProbe + kRetrace + kColourProbe,
         true},
        {"HerculesActiveBesideCga",
         {.cga = true, .hercules = HerculesCard{}, .video_mode = 7},
         {.cga_present = true, .hercules_present = true, .hercules_active = true},
         Build::Hires,
         kMonoProbe + kRetrace + kColourProbe,
         true},
        {"NoAdapter",
         {.video_mode = 7},
         {.mda_active = true},
         std::nullopt,
         kMonoProbe + kColourProbe,
         true},
        {"NoAdapterColourMode",
         {.video_mode = 3},
         {.cga_active = true},
         Build::Lores,
         kMonoProbe + kColourProbe,
         true},
    };
    // A CGA in any mode but monochrome text.
    for (std::uint8_t mode = 0; mode <= 6; ++mode) {
        // Adds seven rows, CgaMode0 through CgaMode6, each with a lone CGA. These names become
        // test names at INSTANTIATE_TEST_SUITE_P, so they must stay unique among all rows.
        c.push_back({"CgaMode" + std::to_string(mode),
                     {.cga = true, .video_mode = mode},
                     {.cga_present = true, .cga_active = true},
                     Build::Lores,
                     kMonoProbe + kColourProbe,
                     true});
    }
    return c;
}

// gtest calls this to print a parameter in failure messages and generated descriptions. Printing
// only the name keeps each message to one word instead of the whole machine description.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class DetectTable : public testing::TestWithParam<Case> {};

// Collects the distinct addresses of every port read or write. Order and repeats are dropped and
// BIOS calls are ignored. The result is compared with Case::ports as an exact set, so touching any
// extra port fails.
Ports ports_touched(const std::vector<Access>& log) {
    Ports ports;
    for (const Access& a : log) {
        if (a.kind == Kind::PortIn || a.kind == Kind::PortOut) ports.insert(a.address);
    }
    return ports;
}

// Collects the AX of each INT 10h call in the order the calls were made, repeats kept, so both the
// order and the number of BIOS calls are checked.
std::vector<std::uint16_t> bios_calls(const std::vector<Access>& log) {
    std::vector<std::uint16_t> calls;
    for (const Access& a : log) {
        if (a.kind == Kind::Int10) calls.push_back(a.in.ax);
    }
    return calls;
}

// Because the predicate returns true for every build, choose() picks as if all builds were
// installed, which is what Case::build assumes.
TEST_P(DetectTable, FlagsAndChoice) {
    const Case& c = GetParam();
    SimulatedMachine machine(c.machine);
    const Flags flags = detect(machine);
    EXPECT_EQ(flags, c.flags);
    EXPECT_EQ(choose(flags, [](Build) { return true; }), c.build);
}

TEST_P(DetectTable, PortsTouched) {
    const Case& c = GetParam();
    SimulatedMachine machine(c.machine);
    detect(machine);
    EXPECT_EQ(ports_touched(machine.log()), c.ports);
}

// Every machine starts with AX 1A00h then 1200h. The three mode-reading calls follow only when
// reads_mode is set. The display page must be 0 once detection ends.
TEST_P(DetectTable, BiosCalls) {
    const Case& c = GetParam();
    SimulatedMachine machine(c.machine);
    detect(machine);
    std::vector<std::uint16_t> expected = {0x1A00, 0x1200};
    if (c.reads_mode) expected.insert(expected.end(), {0x0F00, 0x1130, 0x0500});
    EXPECT_EQ(bios_calls(machine.log()), expected);
    EXPECT_EQ(machine.display_page(), 0);
}

// Register 0x0F of both controllers is read from the simulation before and after detection. A
// probe that leaves either register changed fails here, whatever the log shows.
TEST_P(DetectTable, ProbedRegistersRestored) {
    const Case& c = GetParam();
    SimulatedMachine machine(c.machine);
    const auto mono_before = machine.crtc_register(0x3B4, 0x0F);
    const auto colour_before = machine.crtc_register(0x3D4, 0x0F);
    detect(machine);
    EXPECT_EQ(machine.crtc_register(0x3B4, 0x0F), mono_before);
    EXPECT_EQ(machine.crtc_register(0x3D4, 0x0F), colour_before);

    // Every probe that read 64h back writes the kept value back at once; one that did not
    // writes nothing more.
    const auto& log = machine.log();
    // Each port write of the value 0x0F is taken as selecting register 0x0F on an index port. The
    // next three entries must be a read of the data port, a write of 0x64 and a read-back.
    // Example: out 3B4h,0Fh; in 3B5h yields the kept value; out 3B5h,64h; in 3B5h returns 64h, so
    // entry i + 4 must write the kept value to 3B5h. Because of the bound i + 3 < size, a write of
    // 0x0F with fewer than three entries after it is not examined.
    for (std::size_t i = 0; i + 3 < log.size(); ++i) {
        if (log[i].kind != Kind::PortOut || log[i].value != 0x0F) continue;
        const std::uint16_t data = std::uint16_t(log[i].address + 1);
        ASSERT_EQ(log[i + 1].kind, Kind::PortIn);
        ASSERT_EQ(log[i + 1].address, data);
        ASSERT_EQ(log[i + 2].kind, Kind::PortOut);
        ASSERT_EQ(log[i + 2].value, 0x64);
        ASSERT_EQ(log[i + 3].kind, Kind::PortIn);
        const bool answered = log[i + 3].value == 0x64;
        // The restore must be the very next entry. The i + 4 < size guard makes a probe that ends
        // the log count as not restored.
        const bool restored = i + 4 < log.size() && log[i + 4].kind == Kind::PortOut &&
                              log[i + 4].address == data && log[i + 4].value == log[i + 1].value;
        EXPECT_EQ(restored, answered) << "probe at port " << std::hex << log[i].address;
    }
}

// Test names come from Case::name, so each name must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Machines, DetectTable, testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

// Counts reads of status port 3BAh; each comparison adds 0 or 1.
int status_reads(const std::vector<Access>& log) {
    int n = 0;
    for (const Access& a : log) n += a.kind == Kind::PortIn && a.address == 0x3BA;
    return n;
}

// The retrace test stops at the first change of bit 7 and gives up after 32768 more reads.
TEST(RetraceTest, ReadsUntilTheBitChangesOrTheLimit) {
    // reads is period + 1 while the period is at most 32768: a period of 500 gives 501, and 32768
    // gives 32769. At 40000 the limit ends the test after 32769 reads, the same count as the MDA
    // row, whose bit never changes. hercules_present and mda_present are expected to be opposite
    // in every row.
    struct Row {
        MachineDescription machine;
        int reads;
        bool hercules;
    };
    const Row rows[] = {
        {{.hercules = HerculesCard{.retrace_period = 1}, .video_mode = 7}, 2, true},
        {{.hercules = HerculesCard{.retrace_period = 500}, .video_mode = 7}, 501, true},
        {{.hercules = HerculesCard{.retrace_period = 32768}, .video_mode = 7}, 32769, true},
        {{.hercules = HerculesCard{.retrace_period = 40000}, .video_mode = 7}, 32769, false},
        {{.mda = true, .video_mode = 7}, 32769, false},
    };
    for (const Row& row : rows) {
        SimulatedMachine machine(row.machine);
        const Flags flags = detect(machine);
        EXPECT_EQ(status_reads(machine.log()), row.reads);
        EXPECT_EQ(flags.hercules_present, row.hercules);
        EXPECT_EQ(flags.mda_present, !row.hercules);
    }
}

// NEEDLEPAD_ADAPTER's machines, detected and chosen with every build on hand.
TEST(AdapterSetting, EachSettingChoosesItsBuild) {
    // machine_for_adapter turns each NEEDLEPAD_ADAPTER name into a machine description. "tandy"
    // expects Color just as "vga" does, while "mda" and "none" both expect no build.
    const struct {
        const char* name;
        Choice build;
    } rows[] = {
        {"vga", Build::Color},  {"ega", Build::Color},      {"ega-mono", Build::Color},
        {"cga", Build::Lores},  {"hercules", Build::Hires}, {"mda", std::nullopt},
        {"none", std::nullopt}, {"", Build::Color},         {"tandy", Build::Color},
    };
    for (const auto& row : rows) {
        SimulatedMachine machine(machine_for_adapter(row.name));
        EXPECT_EQ(choose(detect(machine), [](Build) { return true; }), row.build)
            << "NEEDLEPAD_ADAPTER=" << row.name;
    }
}

// vga_active is reached with no port read or write in the log, so a VGA is detected through BIOS
// calls alone.
TEST(AdapterSetting, VgaIsDetectedWithoutAnyPort) {
    SimulatedMachine machine(machine_for_adapter("vga"));
    const Flags flags = detect(machine);
    EXPECT_TRUE(flags.vga_active);
    EXPECT_TRUE(ports_touched(machine.log()).empty());
}

}  // namespace
}  // namespace launcher
