// npexport NAME.PAT OUT.png|OUT.svg|OUT.oxs: a pattern as a picture, or as an OXS design for
// other designers' programs.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pattern/files.h"
#include "pattern/oxs.h"
#include "pattern/pat_layouts.h"
#include "pattern/picture.h"
#include "pattern/threads.h"
#include "programs/npimport_cli.h"

namespace {

constexpr const char* kUsage =
    "usage: npexport NAME.PAT OUT.png|OUT.svg|OUT.oxs [--cell N] [--grid] [--force]\n";

// Reports one message on standard error and gives the bad-input exit status, so callers can return
// it directly.
int bad(const std::string& message) {
    std::fprintf(stderr, "npexport: %s\n", message.c_str());
    return cli::kBadInput;
}

enum class Kind { Png, Svg, Oxs };

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> plain;
    int cell = 8;
    bool grid_lines = false, force = false;
    // Options may come anywhere among the two plain arguments; anything starting with "--" that is
    // not known stops the run.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--grid") {
            grid_lines = true;
        } else if (arg == "--force") {
            force = true;
        } else if (arg == "--cell" || arg.rfind("--cell=", 0) == 0) {
            std::string value;
            if (arg == "--cell") {
                if (i + 1 >= argc) return bad(std::string("--cell needs a value\n") + kUsage);
                value = argv[++i];
            } else {
                // Drops the seven characters of "--cell=", so "--cell=12" gives "12".
                value = arg.substr(7);
            }
            // Text that is out of range or not all digits, such as "0" or "-3", ends the run; a
            // value given twice keeps the last.
            if (!cli::parse_int(value, 1, 64, cell))
                return bad("--cell must be a whole number from 1 to 64");
        } else if (arg.rfind("--", 0) == 0) {
            std::fprintf(stderr, "npexport: unknown option %s\n%s", arg.c_str(), kUsage);
            return cli::kBadInput;
        } else {
            plain.push_back(arg);
        }
    }
    if (plain.size() != 2) {
        std::fprintf(stderr, "npexport: expected a pattern file and an output file\n%s", kUsage);
        return cli::kBadInput;
    }
    const std::string& out = plain[1];
    Kind kind;
    // The output kind comes from the suffix alone, in any case: "OUT.PNG" and "out.png" both give
    // a PNG.
    if (cli::ends_with_any_case(out, ".png"))
        kind = Kind::Png;
    else if (cli::ends_with_any_case(out, ".svg"))
        kind = Kind::Svg;
    else if (cli::ends_with_any_case(out, ".oxs"))
        kind = Kind::Oxs;
    else
        return bad("the output must end in .png, .svg or .oxs");

    // The pattern name is first matched in any case. Only when no such file exists and the name
    // lacks ".PAT" is the suffix added, so "rose" can find "ROSE.PAT".
    std::string input = cli::find_any_case(plain[0]);
    if (!std::filesystem::exists(input) && !cli::ends_with_any_case(input, ".PAT"))
        input = cli::find_any_case(plain[0] + ".PAT");
    std::string bytes, error;
    if (!pattern::read_whole_file(input, bytes, error, 1 << 20))
        return bad("cannot read " + plain[0] + ": " + error);
    pattern::Grid grid;
    // Either pattern-file layout is accepted; text that fits neither ends the run before anything
    // is written.
    if (!pattern::read_pattern_text(bytes, grid))
        return bad(plain[0] + " is not a pattern file of either layout");

    std::string content;
    // The title is the input's file name without folder or suffix, "designs/rose.pat" giving
    // "rose", and goes into the OXS in capitals.
    std::string title = std::filesystem::path(input).stem().string();
    if (kind == Kind::Png) {
        content = pattern::png_bytes(pattern::draw_design(grid, cell, grid_lines));
        if (content.empty()) return bad("the picture could not be made");
    } else if (kind == Kind::Svg) {
        content = pattern::svg_text(grid, cell, grid_lines);
    } else {
        pattern::ThreadList threads;
        std::string text;
        // The thread list is optional: when its file cannot be read, threads stays empty and the
        // OXS is still written. Malformed lines are reported and skipped, not fatal.
        if (pattern::read_whole_file(cli::find_any_case(pattern::kThreadsFile), text, error,
                                     1 << 20)) {
            threads = pattern::parse_threads(text);
            for (int line : threads.bad_lines)
                std::fprintf(stderr, "npexport: %s line %d is not \"CODE NUMBER NAME\"; skipped\n",
                             pattern::kThreadsFile, line);
        }
        content = pattern::oxs_text(grid, cli::upper(title), threads);
    }

    // Nothing is counted or printed until the file is written; an existing output is replaced only
    // with --force.
    switch (pattern::write_file_atomic(out, content, force, error)) {
        case pattern::WriteResult::Written:
            break;
        case pattern::WriteResult::Exists:
            std::fprintf(stderr, "npexport: %s exists; give --force to replace it\n", out.c_str());
            return cli::kNotWritten;
        case pattern::WriteResult::Failed:
            std::fprintf(stderr, "npexport: cannot write %s: %s\n", out.c_str(), error.c_str());
            return cli::kNotWritten;
    }
    const pattern::Extents e = pattern::stitched_extents(grid);
    int stitches = 0;
    // Counts every non-empty cell over the whole 1-based grid, not just the stitched extents,
    // which only size the report.
    for (int r = 1; r <= pattern::kRows; ++r)
        for (int c = 1; c <= pattern::kColumns; ++c) stitches += grid.at(c, r) != pattern::kEmpty;
    std::printf("%s: %d x %d cells, %d stitches\n", out.c_str(), e.width(), e.height(), stitches);
    return cli::kDone;
}
