// The two title pages and the logo picture read from LOGO.HQW.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "design/state.h"

namespace design {

inline constexpr std::string_view kLogoFile = "LOGO.HQW";
inline constexpr std::string_view kPresents = "Harlow Quiltworks Presents";
inline constexpr std::string_view kReleaseLine = "                 Release 03.01                ";
inline constexpr std::string_view kHerculesReleaseLine =
    "                Release 03.01                 ";
inline constexpr std::string_view kCgaReleaseLine = "              Release 03.01            ";
// The CGA build's own adapter message, printed in whatever mode the screen is in.
inline constexpr std::string_view kCgaAdapterLine2 = "Can not run on with this display.";

// The maker's notice lines, 46 characters each, centred between blanks.
const std::array<std::string_view, 4>& notice_lines();
// The same notice in five lines of 39 characters, for the 40-column title of the CGA build.
const std::array<std::string_view, 5>& cga_notice_lines();

// One text of the logo page: the release line, a blank line or a notice line.
struct TitleText {
    int row;
    std::string_view text;
};
// The texts printed over the logo, top to bottom, and the column they start at.
std::vector<TitleText> title_texts(const Program& g);
int title_text_column(const Program& g);

// The first page: the monogram, the ellipse where the build has one, and the "Presents" line.
void draw_monogram_page(Program& g);
// The second page's frame around the logo picture.
void draw_logo_frame(Program& g);
// Reads the logo picture from channel 1 (already open) and draws its cells; stops at the
// first item that cannot be read or does not fit the picture.
void draw_logo(Program& g);
// The release line, the blank lines and the notice lines over the logo.
void print_notices(Program& g);

// One run of a logo row record: `count` cells from column `first` with cell code `code`
// (0..15, or 20 for empty).
struct LogoRun {
    int first = 0;
    int count = 0;
    int code = 0;
};

// Decodes a row record whose runs start at column `k`, up to column `last`, appending its
// runs and advancing `k` past them. False at the first bad pair (odd length, a run below 1
// or past `last`, an unknown cell code); the runs before it are kept.
bool decode_logo_record(std::string_view record, int& k, int last, std::vector<LogoRun>& runs);

// The title pages; selects the graphics mode and arms the main module's error trap.
void TITLE(Program& g);

// The adapter message: text mode, the two lines, and the end of the program.
[[noreturn]] void NOADAPTER(Program& g);

}  // namespace design
