// npimport PICTURE NAME: a PNG or JPEG picture, or an OXS design, made into the pattern file
// NAME.PAT in the layout the design program saves.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pattern/colours.h"
#include "pattern/files.h"
#include "pattern/import.h"
#include "pattern/oxs.h"
#include "pattern/pat_layouts.h"
#include "pattern/picture.h"
#include "programs/npimport_cli.h"

namespace {

constexpr const char* kUsage =
    "usage: npimport PICTURE NAME [--width N] [--height N] [--colours K]\n"
    "                [--dither none|floyd-steinberg] [--background auto|none|#RRGGBB] [--force]\n"
    "  PICTURE is a PNG or JPEG picture, or an OXS design; NAME.PAT is written.\n";

// Picture files larger than this show a progress bar on a terminal.
constexpr std::size_t kLargeFile = 200'000;

// Filled by parse: input and name are the two plain arguments, and options gets whatever the flags
// set, keeping its defaults otherwise.
struct Arguments {
    std::string input, name;
    pattern::ImportOptions options;
    bool force = false;
};

int bad(const std::string& message) {
    std::fprintf(stderr, "npimport: %s\n", message.c_str());
    return cli::kBadInput;
}

// Parses the command line; an empty string when it is good, else what is wrong.
std::string parse(int argc, char** argv, Arguments& a) {
    std::vector<std::string> plain;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Anything not starting with "--", and a bare "--" itself, counts as a plain argument; a
        // lone "-" is therefore a file name too.
        if (arg.rfind("--", 0) != 0 || arg == "--") {
            plain.push_back(arg);
            continue;
        }
        std::string value;
        bool has_value = false;
        // A value may be joined with "=": "--width=30" becomes the option "--width" with value
        // "30". Without "=", the next argument is taken.
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
            has_value = true;
        }
        if (arg == "--force") {
            if (has_value) return "--force takes no value";
            a.force = true;
            continue;
        }
        // The option name is checked before any value is read, so an unknown option never swallows
        // the argument after it; "--colors" is taken as "--colours".
        if (arg != "--width" && arg != "--height" && arg != "--colours" && arg != "--colors" &&
            arg != "--dither" && arg != "--background")
            return "unknown option " + arg;
        if (!has_value) {
            if (i + 1 >= argc) return arg + " needs a value";
            value = argv[++i];
        }
        // Each check runs only for its own option, and a repeated option keeps the last value
        // given.
        if (arg == "--width" && !cli::parse_int(value, 1, pattern::kColumns, a.options.width))
            return "--width must be a whole number from 1 to 200";
        if (arg == "--height" && !cli::parse_int(value, 1, pattern::kRows, a.options.height))
            return "--height must be a whole number from 1 to 140";
        if ((arg == "--colours" || arg == "--colors") &&
            !cli::parse_int(value, 1, 16, a.options.colours))
            return "--colours must be a whole number from 1 to 16";
        if (arg == "--dither") {
            if (value == "none")
                a.options.dither = false;
            else if (value == "floyd-steinberg")
                a.options.dither = true;
            else
                return "--dither must be none or floyd-steinberg";
        }
        // A colour is accepted only as seven characters starting with "#" that parse_hex_colour
        // also accepts, read into bg_r, bg_g and bg_b.
        if (arg == "--background") {
            if (value == "auto") {
                a.options.background = pattern::Background::Auto;
            } else if (value == "none") {
                a.options.background = pattern::Background::None;
            } else if (value.size() == 7 && value[0] == '#' &&
                       pattern::parse_hex_colour(value.c_str(), a.options.bg_r, a.options.bg_g,
                                                 a.options.bg_b)) {
                a.options.background = pattern::Background::Colour;
            } else {
                return "--background must be auto, none or #RRGGBB";
            }
        }
    }
    // Exactly two plain arguments are needed; main prints the usage text after this message.
    if (plain.size() != 2) return "expected a PICTURE and a NAME";
    a.input = plain[0];
    a.name = plain[1];
    return {};
}

// NAME or NAME.PAT as the file to write: the base name is one to eight letters, digits or
// marks a DOS name allows, written in capitals.
bool pattern_path(const std::string& name, std::string& path) {
    // The folder part is kept as given; only the file name is checked and changed.
    const std::filesystem::path p(name);
    std::string base = p.filename().string();
    // A ".PAT" suffix in any case is dropped before the length check, so "rose.pat" and "ROSE"
    // both give the base "rose".
    if (cli::ends_with_any_case(base, ".PAT")) base.resize(base.size() - 4);
    if (base.empty() || base.size() > 8) return false;
    for (char ch : base) {
        const auto u = static_cast<unsigned char>(ch);
        // Bytes above 127 are refused, as are characters outside the DOS list; "my rose" fails on
        // the space.
        if (!(u < 128 && std::isalnum(u)) &&
            std::string_view("!#$%&'()-@^_`{}~").find(ch) == std::string_view::npos)
            return false;
    }
    // Example: "out/rose" becomes "out/ROSE.PAT".
    path = (p.parent_path() / (cli::upper(base) + ".PAT")).string();
    return true;
}

bool looks_like_xml(const std::string& bytes) {
    // Skips a UTF-8 byte-order mark and leading white space; a first '<' then marks the bytes as
    // an OXS design rather than a picture.
    std::size_t i = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i]))) ++i;
    return i < bytes.size() && bytes[i] == '<';
}

std::string plural(int n, const char* one, const char* many) {
    // Example: plural(1, "stitch", "stitches") gives "1 stitch", and 0 gives "0 stitches".
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments a;
    // Argument errors come back as text so the usage can follow the message.
    if (const std::string wrong = parse(argc, argv, a); !wrong.empty()) {
        std::fprintf(stderr, "npimport: %s\n%s", wrong.c_str(), kUsage);
        return cli::kBadInput;
    }
    std::string out_path;
    if (!pattern_path(a.name, out_path))
        return bad("the pattern name \"" + a.name + "\" is not 1 to 8 letters or digits");

    std::string bytes, error;
    if (!pattern::read_whole_file(a.input, bytes, error))
        return bad("cannot read " + a.input + ": " + error);

    pattern::Grid grid;
    std::string summary;
    // OXS is chosen by content, not suffix, so a design saved under any name is still read as one.
    if (looks_like_xml(bytes)) {
        pattern::OxsResult oxs;
        if (!pattern::read_oxs(bytes, oxs, error)) return bad(a.input + ": " + error);
        grid = oxs.grid;
        summary = std::to_string(oxs.width) + " x " + std::to_string(oxs.height) + " cells, " +
                  plural(oxs.colours, "colour", "colours") + ", " +
                  plural(oxs.stitches, "stitch", "stitches") + ", " +
                  plural(oxs.merged, "colour merged", "colours merged") + ", " +
                  plural(oxs.left_out, "part stitch, backstitch or ornament left out",
                         "part stitches, backstitches and ornaments left out");
    } else {
        pattern::Picture picture;
        // A JPEG may be decoded smaller, as long as it keeps enough pixels for the cells.
        const int want_w = a.options.width > 0 ? a.options.width : pattern::kColumns;
        const int want_h = a.options.height > 0 ? a.options.height : pattern::kRows;
        // Only inputs over 200,000 bytes ask for a bar, and it still stays off unless standard
        // error is a terminal.
        cli::ProgressBar bar(bytes.size() > kLargeFile);
        // Decoding fills the first half of the bar and conversion the second: conversion at 0.5
        // done shows 0.75.
        if (!pattern::read_picture(bytes, picture, error, want_w, want_h,
                                   [&](double f) { bar.show(f * 0.5); }))
            return bad(a.input + ": " + error);
        pattern::ImportSummary s;
        grid = pattern::picture_to_grid(picture, a.options, s,
                                        [&](double f) { bar.show(0.5 + f * 0.5); });
        bar.finish();
        summary = std::to_string(s.width) + " x " + std::to_string(s.height) + " cells, " +
                  plural(s.colours, "colour", "colours") + ", " +
                  plural(s.stitches, "stitch", "stitches");
    }

    // The text covers only the stitched extents of the grid.
    const std::string text = pattern::pattern_file_text(grid, pattern::stitched_extents(grid));
    // Without --force, an existing NAME.PAT is left alone and the exit status says nothing was
    // written.
    switch (pattern::write_file_atomic(out_path, text, a.force, error)) {
        case pattern::WriteResult::Written:
            break;
        case pattern::WriteResult::Exists:
            std::fprintf(stderr, "npimport: %s exists; give --force to replace it\n",
                         out_path.c_str());
            return cli::kNotWritten;
        case pattern::WriteResult::Failed:
            std::fprintf(stderr, "npimport: cannot write %s: %s\n", out_path.c_str(),
                         error.c_str());
            return cli::kNotWritten;
    }
    std::printf("%s: %s\n", out_path.c_str(), summary.c_str());
    return cli::kDone;
}
