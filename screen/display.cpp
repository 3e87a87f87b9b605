// The display: modes, pages, text output and the text screen of text mode.
#include "screen/display.h"

#include <algorithm>
#include <cstring>

#include "screen/errors.h"
#include "screen/font.h"

namespace screen {

bool adapter_offers(Adapter adapter, ModeId mode) {
    if (mode == ModeId::Text) return true;
    switch (adapter) {
        case Adapter::Vga:
        case Adapter::Ega:
            return mode == ModeId::Ega || mode == ModeId::Cga || mode == ModeId::CgaFour;
        case Adapter::Cga:
            return mode == ModeId::Cga || mode == ModeId::CgaFour;
        case Adapter::Hercules:
            return mode == ModeId::Hercules;
        case Adapter::EgaMono:
        case Adapter::Mda:
        case Adapter::None:
            return false;
    }
    return false;
}

Adapter parse_adapter(std::string_view name) {
    if (name == "ega") return Adapter::Ega;
    if (name == "ega-mono") return Adapter::EgaMono;
    if (name == "cga") return Adapter::Cga;
    if (name == "hercules") return Adapter::Hercules;
    if (name == "mda") return Adapter::Mda;
    if (name == "none") return Adapter::None;
    return Adapter::Vga;
}

std::string TextScreen::dump() const {
    std::string out;
    std::size_t kept = 0;  // length of `out` up to the last non-empty row
    for (int row = 1; row <= kRows; ++row) {
        std::string_view line(&cells[std::size_t((row - 1) * kColumns)], kColumns);
        const std::size_t end = line.find_last_not_of(' ');
        if (end != std::string_view::npos) out.append(line.substr(0, end + 1));
        out.push_back('\n');
        if (end != std::string_view::npos) kept = out.size();
    }
    out.resize(kept);
    return out;
}

namespace {

// Default text colours when a mode is entered: lit text in two-colour modes, white on
// EGA, the highest palette colour in four-colour mode, light grey in text mode.
int default_foreground(ModeId mode) {
    return mode == ModeId::Text ? 7 : mode_info(mode).max_colour;
}

const Font& font_for(const ModeInfo& info) {
    return info.cell_h >= 14 ? font_8x14() : font_8x8();
}

}  // namespace

Display::Display(Adapter adapter) : adapter_(adapter) {
    select_text();
}

int Display::select_graphics(ModeId mode, int active, int visible) {
    if (mode == ModeId::Text) {
        if (active != 0 || visible != 0) return err::kIllegalCall;
        select_text();
        return err::kOk;
    }
    if (!adapter_offers(adapter_, mode)) return err::kIllegalCall;
    const ModeInfo& info = mode_info(mode);
    if (active < 0 || active >= info.pages || visible < 0 || visible >= info.pages)
        return err::kIllegalCall;
    if (mode != mode_) {
        // A new mode starts blank, with the text position and colours of a fresh screen and
        // the pen in the middle of the screen.
        for (int p = 0; p < 2; ++p)
            pages_[std::size_t(p)] =
                p < info.pages ? Page(info.width, info.height, info.max_colour) : Page();
        mode_ = mode;
        row_ = 1;
        col_ = 1;
        fg_ = default_foreground(mode);
        bg_ = 0;
        pen_ = Pen{info.width / 2, info.height / 2, info.max_colour, 4};
    }
    active_ = active;
    visible_ = visible;
    pen_.scale = 4;
    touch();
    return err::kOk;
}

// Text mode keeps its characters in the text screen and also draws them on page 0 (8 x 14
// cells on 640 x 350), so a host can show text mode like any other page.
void Display::select_text() {
    const ModeInfo& info = mode_info(ModeId::Text);
    mode_ = ModeId::Text;
    pages_[0] = Page(info.width, info.height, info.max_colour);
    pages_[1] = Page();
    active_ = 0;
    visible_ = 0;
    fg_ = default_foreground(ModeId::Text);
    bg_ = 0;
    pen_ = Pen{info.width / 2, info.height / 2, info.max_colour, 4};
    text_ = TextScreen();
    row_ = 1;
    col_ = 1;
    touch();
}

void Display::clear() {
    Page& page = active_page();
    std::fill(page.px.begin(), page.px.end(), std::uint8_t{0});
    if (mode_ == ModeId::Text) text_ = TextScreen();
    row_ = 1;
    col_ = 1;
    pen_.scale = 4;
    touch();
}

void Display::locate(int row, int col) {
    const ModeInfo& m = info();
    row_ = std::clamp(row, 1, m.rows);
    col_ = std::clamp(col, 1, m.columns);
}

// EGA and text mode: foreground and background; the background is shown through colour 0.
// Four-colour mode: the one value that mode takes is the background, so set_colour(1, x)
// and set_foreground(1) both make the background blue; text stays in colour 3. Two-colour
// modes: the foreground only.
void Display::set_colour(int fg, int bg) {
    switch (mode_) {
        case ModeId::CgaFour:
            bg_ = std::clamp(fg, 0, 15);
            break;
        case ModeId::Cga:
        case ModeId::Hercules:
            fg_ = fg;
            break;
        case ModeId::Ega:
        case ModeId::Text:
            fg_ = fg;
            bg_ = std::clamp(bg, 0, 15);
            break;
    }
    touch();
}

void Display::set_foreground(int fg) {
    if (mode_ == ModeId::CgaFour)
        bg_ = std::clamp(fg, 0, 15);
    else
        fg_ = fg;
    touch();
}

void Display::print(std::string_view text) {
    for (char ch : text) put_char(ch);
    touch();
}

void Display::print_line(std::string_view text) {
    print(text);
    new_line();
    touch();
}

// Wrapping waits for the next character, so a character in the last column of the last
// row does not scroll the screen.
void Display::put_char(char ch) {
    const ModeInfo& m = info();
    if (col_ > m.columns) new_line();
    if (mode_ == ModeId::Text)
        text_.cells[std::size_t((row_ - 1) * TextScreen::kColumns + col_ - 1)] = ch;

    Page& page = active_page();
    const Font& font = font_for(m);
    const std::uint8_t lit = page.clamp(fg_);
    const auto code = static_cast<std::uint8_t>(ch);
    const int x0 = (col_ - 1) * m.cell_w;
    const int y0 = (row_ - 1) * m.cell_h;
    // The last text row of the 348-line Hercules page is cut off at the page's bottom.
    const int cell_rows = std::min(m.cell_h, page.height - y0);
    for (int r = 0; r < cell_rows; ++r) {
        std::uint8_t* out = &page.ref(x0, y0 + r);
        const bool row_in_glyph = r < font.height;
        for (int c = 0; c < m.cell_w; ++c)
            out[c] = row_in_glyph && font.lit(code, c, r) ? lit : std::uint8_t{0};
    }
    ++col_;
}

void Display::new_line() {
    const ModeInfo& m = info();
    col_ = 1;
    if (row_ < m.rows) {
        ++row_;
        return;
    }
    // Scroll the text rows of the active page up by one cell height; the last row is blank.
    Page& page = active_page();
    const std::size_t band = std::size_t(m.cell_h) * page.width;
    const std::size_t text_area = std::min(band * m.rows, page.px.size());
    std::memmove(page.px.data(), page.px.data() + band, text_area - band);
    std::fill(page.px.begin() + std::ptrdiff_t(text_area - band),
              page.px.begin() + std::ptrdiff_t(text_area), std::uint8_t{0});
    if (mode_ == ModeId::Text) {
        std::memmove(text_.cells.data(), text_.cells.data() + TextScreen::kColumns,
                     std::size_t(TextScreen::kColumns * (TextScreen::kRows - 1)));
        std::fill(text_.cells.end() - TextScreen::kColumns, text_.cells.end(), ' ');
    }
}

}  // namespace screen
