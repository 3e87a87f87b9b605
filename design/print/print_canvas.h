// What a printed chart is drawn on: pages of paths, fills and text, in points from the page's
// top-left corner. The PDF writer (print_cairo.cpp) is the one implementation; another writer
// (for a browser build, say) plugs in here.
#pragma once

#include <functional>
#include <string>

namespace design::print {

struct Rgb {
    double r, g, b;
    bool operator==(const Rgb&) const = default;
};

enum class Align { Left, Centre, Right };

class Canvas {
  public:
    virtual ~Canvas() = default;

    // Starts a page of w x h points; the previous page, if any, is finished first.
    virtual void begin_page(double w, double h) = 0;

    // The current path: built with these, used up by fill or stroke.
    virtual void move_to(double x, double y) = 0;
    virtual void line_to(double x, double y) = 0;
    virtual void close_path() = 0;
    virtual void rect(double x, double y, double w, double h) = 0;
    virtual void circle(double cx, double cy, double r) = 0;  // a closed sub-path of its own
    virtual void fill(Rgb colour) = 0;
    virtual void stroke(Rgb colour, double width) = 0;

    // Text with its baseline at y; x is its left end, middle or right end.
    virtual void text(double x, double y, const std::string& text, double size, bool bold,
                      Align align, Rgb colour) = 0;
};

// Draws a document through `draw` on a PDF canvas and gives the file's bytes; false when the
// PDF could not be made.
bool render_pdf(const std::string& title, const std::function<void(Canvas&)>& draw,
                std::string& bytes);

}  // namespace design::print
