// The chart's canvas as a small PDF writer of our own, for the browser build (cairo cannot be
// built for it): paths, fills and strokes as PDF operators, text in the standard Helvetica
// fonts, which every PDF reader has, so no font is embedded.
#include <cstdio>
#include <string>
#include <vector>

#include "design/print/print_canvas.h"

namespace design::print {

namespace {

// Three decimals with trailing zeros and point trimmed: 12.500 gives "12.5", 3.000 gives "3", and
// -0.0004 prints "-0.000", trims to "-0" and becomes "0".
std::string num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", v);
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Helvetica's advance widths in thousandths of the size, near enough to place centred and
// right-aligned text (digits, which the chart aligns most, are exact).
double advance(char c, bool bold) {
    if (c >= '0' && c <= '9') return 556;
    switch (c) {
        case ' ':
        case '.':
        case ',':
        case ':':
        case ';':
        case 'I':
        case 'i':
        case 'l':
        case 'j':
            // Within this group i, l and j are 222 (278 bold); the rest are 278.
            return c == 'i' || c == 'l' || c == 'j' ? (bold ? 278 : 222) : 278;
        case 'f':
        case 't':
        case '/':
            return 278 + (bold ? 55 : 0);
        case '-':
        case '(':
        case ')':
        case 'r':
            return 333 + (bold ? 56 : 0);
        case 'm':
        case 'M':
            return 833 + (bold ? 56 : 0);
        case 'w':
        case 'W':
            return c == 'w' ? 722 + (bold ? 56 : 0) : 944;
        default:
            break;
    }
    // Other capitals are 667 (722 bold); every other character 556 (611 bold).
    if (c >= 'A' && c <= 'Z') return bold ? 722 : 667;
    return bold ? 611 : 556;
}

// Escapes parentheses and backslashes and writes any byte outside printable ASCII as '?': a(b)
// becomes (a\(b\)).
std::string literal(const std::string& text) {
    std::string out = "(";
    for (char c : text) {
        if (c == '(' || c == ')' || c == '\\') out += '\\';
        out += (c >= ' ' && c < 127) ? c : '?';
    }
    return out + ")";
}

// rg sets the fill colour, RG the stroke colour; PDF reads each component on a 0 to 1 scale.
std::string colour(Rgb c, const char* op) {
    return num(c.r) + " " + num(c.g) + " " + num(c.b) + " " + op + "\n";
}

// Keeps each page's content stream as text; every operator goes to the last page, and document()
// wraps the pages into a complete file.
class PdfCanvas final : public Canvas {
  public:
    // The matrix maps y to h − y, so with h = 841.89 the chart's y = 0 lands on the top edge.
    void begin_page(double w, double h) override {
        pages_.push_back({w, h, ""});
        // Top-left origin with y downwards, round caps and joins as the native chart has.
        out() += "1 0 0 -1 0 " + num(h) + " cm 1 J 1 j\n";
    }
    void move_to(double x, double y) override { out() += num(x) + " " + num(y) + " m\n"; }
    void line_to(double x, double y) override { out() += num(x) + " " + num(y) + " l\n"; }
    void close_path() override { out() += "h\n"; }
    void rect(double x, double y, double w, double h) override {
        out() += num(x) + " " + num(y) + " " + num(w) + " " + num(h) + " re\n";
    }
    // Starts at the rightmost point and draws four quarter arcs counter to the page's flipped
    // axis; 0.5522847498 is the cubic Bézier quarter-circle constant.
    void circle(double cx, double cy, double r) override {
        const double k = 0.5522847498 * r;  // four cubic arcs
        out() += num(cx + r) + " " + num(cy) + " m\n";
        curve(cx + r, cy + k, cx + k, cy + r, cx, cy + r);
        curve(cx - k, cy + r, cx - r, cy + k, cx - r, cy);
        curve(cx - r, cy - k, cx - k, cy - r, cx, cy - r);
        curve(cx + k, cy - r, cx + r, cy - k, cx + r, cy);
        out() += "h\n";
    }
    // f fills with the nonzero winding rule; S strokes; both end the path.
    void fill(Rgb c) override { out() += colour(c, "rg") + "f\n"; }
    void stroke(Rgb c, double width) override { out() += colour(c, "RG") + num(width) + " w S\n"; }
    void text(double x, double y, const std::string& text, double size, bool bold, Align align,
              Rgb c) override {
        // Estimates the width from the advance table: "12" at size 10 is 2 × 556 × 10 / 1000 =
        // 11.12, so centred at x = 50 it starts at 44.44.
        double width = 0;
        for (char ch : text) width += advance(ch, bold) * size / 1000.0;
        const double left = align == Align::Left     ? x
                            : align == Align::Centre ? x - width / 2
                                                     : x - width;
        // The text matrix flips y back so glyphs stand upright on the flipped page; F1 and F2 are
        // the regular and bold fonts named in document().
        out() += colour(c, "rg") + "BT /" + (bold ? "F2 " : "F1 ") + num(size) + " Tf 1 0 0 -1 " +
                 num(left) + " " + num(y) + " Tm " + literal(text) + " Tj ET\n";
    }

    // Object numbers follow call order: 1 catalog, 2 pages, 3 and 4 fonts, 5 info, then page i is
    // 6 + 2i and its content 7 + 2i, so calls must stay in that order. Two pages give Kids "6 0 R
    // 8 0 R" with contents 7 and 9.
    std::string document(const std::string& title) const {
        std::string pdf = "%PDF-1.4\n";
        std::vector<std::size_t> offsets;
        const auto object = [&](const std::string& body) {
            offsets.push_back(pdf.size());
            pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
        };
        const std::size_t count = pages_.size();
        std::string kids;
        for (std::size_t i = 0; i < count; ++i) kids += std::to_string(6 + 2 * i) + " 0 R ";
        object("<< /Type /Catalog /Pages 2 0 R >>");
        object("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count) + " >>");
        object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
        object(
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding "
            ">>");
        object("<< /Title " + literal(title) + " /Creator (Needlepad) >>");
        for (std::size_t i = 0; i < count; ++i) {
            const Page& page = pages_[i];
            object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + num(page.w) + " " +
                   num(page.h) + "] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents " +
                   std::to_string(7 + 2 * i) + " 0 R >>");
            // The length is the content's byte count, which ends in a newline, so endstream
            // follows directly.
            object("<< /Length " + std::to_string(page.content.size()) + " >>\nstream\n" +
                   page.content + "endstream");
        }
        const std::size_t xref = pdf.size();
        // Entry 0 heads the free list; each entry is exactly 20 bytes.
        pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
        for (std::size_t offset : offsets) {
            char line[24];
            std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
            pdf += line;
        }
        // startxref gives the byte offset where the xref keyword begins.
        pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) +
               " /Root 1 0 R /Info 5 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return pdf;
    }

  private:
    struct Page {
        double w, h;
        std::string content;
    };

    std::string& out() {
        // Sizes are in points.
        if (pages_.empty()) begin_page(595.276, 841.89);  // A4 until a page names its size
        return pages_.back().content;
    }
    void curve(double x1, double y1, double x2, double y2, double x3, double y3) {
        out() += num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2) + " " + num(x3) + " " +
                 num(y3) + " c\n";
    }

    std::vector<Page> pages_;
};

}  // namespace

// Always succeeds; the canvas lives only for this call.
bool render_pdf(const std::string& title, const std::function<void(Canvas&)>& draw,
                std::string& bytes) {
    PdfCanvas canvas;
    draw(canvas);
    bytes = canvas.document(title);
    return true;
}

}  // namespace design::print
