// The display adapter as the program sees it: the current mode, its pages of palette
// indices, the active (drawn) and visible (shown) page, the text position and colours,
// the 80 x 25 text screen of text mode, and the drawing-macro pen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/draw_macro.h"
#include "screen/mode.h"
#include "screen/page.h"

namespace screen {

// Which graphics modes an adapter can select (see NEEDLEPAD_ADAPTER).
enum class Adapter { Vga, Ega, EgaMono, Cga, Hercules, Mda, None };

bool adapter_offers(Adapter adapter, ModeId mode);
// Parses the NEEDLEPAD_ADAPTER value; an unknown or empty value gives Vga.
Adapter parse_adapter(std::string_view name);

struct TextScreen {
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;
    std::array<char, kColumns * kRows> cells{};
    TextScreen() { cells.fill(' '); }
    char at(int row, int col) const { return cells[std::size_t((row - 1) * kColumns + col - 1)]; }
    // The screen as lines: trailing blanks removed, trailing empty lines dropped.
    std::string dump() const;
};

class Display {
  public:
    explicit Display(Adapter adapter = Adapter::Vga);

    Adapter adapter() const { return adapter_; }
    ModeId mode() const { return mode_; }
    const ModeInfo& info() const { return mode_info(mode_); }

    // Selects a graphics mode with the given active and visible page. Returns 0, or the error
    // number 5 when the adapter lacks the mode or a page does not exist. Re-selecting the
    // current mode keeps both pages' pictures; a different mode starts blank.
    int select_graphics(ModeId mode, int active, int visible);
    // Text mode, 80 x 25, blank, text position 1,1.
    void select_text();

    Page& active_page() { return pages_[std::size_t(active_)]; }
    const Page& page(int n) const { return pages_[std::size_t(n)]; }
    // A page drawn on directly, without making it the active page (call touch() after).
    Page& page(int n) { return pages_[std::size_t(n)]; }
    int active() const { return active_; }
    int visible() const { return visible_; }

    // Clears the active page to colour 0 (text mode: blanks) and puts the text position at 1,1.
    void clear();
    void locate(int row, int col);
    int row() const { return row_; }
    int column() const { return col_; }
    // EGA: foreground and background (the background shows through every colour-0 pixel).
    // Four-colour mode: the value is the background. Two-colour modes: foreground only.
    void set_colour(int fg, int bg);
    void set_foreground(int fg);
    int foreground() const { return fg_; }
    int background() const { return bg_; }

    // Prints at the text position; each character cell is drawn whole. Past the last column
    // the text goes on in the next row; past the last row the screen scrolls up.
    void print(std::string_view text);
    void print_line(std::string_view text);  // then the line end

    const TextScreen& text() const { return text_; }
    Pen& pen() { return pen_; }

    // Increased on every change to a page or the visible page; lets a host skip unchanged frames.
    std::uint64_t generation() const { return generation_; }
    void touch() { ++generation_; }

  private:
    void put_char(char ch);
    void new_line();

    Adapter adapter_;
    ModeId mode_ = ModeId::Text;
    std::array<Page, 2> pages_;
    int active_ = 0;
    int visible_ = 0;
    int row_ = 1;
    int col_ = 1;
    int fg_ = 7;
    int bg_ = 0;
    TextScreen text_;
    Pen pen_;
    std::uint64_t generation_ = 0;
};

}  // namespace screen
