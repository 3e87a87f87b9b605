/*
 * Reads PDFs in tests by running poppler's command-line tools through the shell and capturing what
 * they print. quoted and page_range build the shell arguments; capture runs the command. pdf_pixel
 * and pdf_region ask pdftoppm to crop one page to a box and parse the binary PPM it prints.
 */
#include "tests/support/pdf_tools.h"

#include <cstdio>
#include <sstream>

namespace test_support {

namespace {

// Wraps s in single quotes and writes each quote inside as '\'' so the shell passes the path
// literally; "it's" becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Reads until end of output and ignores the exit status; when the process cannot be started the
// result is empty, which the parsers below treat as unreadable.
std::string capture(const std::string& command) {
    std::string out;
    std::FILE* p = ::popen(command.c_str(), "r");
    if (p == nullptr) return out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
    return out;
}

// A bound of zero or less is left off; (2, 0) gives " -f 2", from page 2 to the end.
std::string page_range(int first, int last) {
    std::string r;
    if (first > 0) r += " -f " + std::to_string(first);
    if (last > 0) r += " -l " + std::to_string(last);
    return r;
}

}  // namespace

std::string pdf_text(const std::string& path, int first_page, int last_page) {
    return capture("pdftotext -layout" + page_range(first_page, last_page) + " " + quoted(path) +
                   " - 2>/dev/null");
}

int pdf_page_count(const std::string& path) {
    std::istringstream in(capture("pdfinfo " + quoted(path) + " 2>/dev/null"));
    std::string line;
    // The count follows "Pages:" after some blanks, which stoi skips.
    while (std::getline(in, line))
        if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
    return -1;
}

Rgb pdf_pixel(const std::string& path, int page, double x, double y, int dpi) {
    // PDF points are 1/72 inch, so at 288 dpi the point (10, 5) is pixel (40, 20); fractions are
    // cut off.
    const int px = int(x * dpi / 72);
    const int py = int(y * dpi / 72);
    const std::string ppm = capture("pdftoppm -r " + std::to_string(dpi) + page_range(page, page) +
                                    " -x " + std::to_string(px) + " -y " + std::to_string(py) +
                                    " -W 1 -H 1 " + quoted(path) + " 2>/dev/null");
    // Binary PPM: "P6", width, height, maximum value, one blank, then the pixel bytes.
    std::istringstream in(ppm);
    std::string magic;
    int w = 0, h = 0, max = 0;
    in >> magic >> w >> h >> max;
    // Skips the single blank after the maximum value, so the next read starts at the pixel bytes.
    in.get();
    Rgb c;
    // A failed render returns the default Rgb, all -1.
    if (magic != "P6" || w < 1 || h < 1 || max != 255) return c;
    unsigned char rgb[3];
    if (!in.read(reinterpret_cast<char*>(rgb), 3)) return c;
    return {rgb[0], rgb[1], rgb[2]};
}

PdfRegion pdf_region(const std::string& path, int page, double x, double y, double w, double h,
                     int dpi) {
    const int px = int(x * dpi / 72), py = int(y * dpi / 72);
    // Width and height are truncated like the origin, so a box under one pixel asks for zero
    // pixels.
    const int pw = int(w * dpi / 72), ph = int(h * dpi / 72);
    const std::string ppm =
        capture("pdftoppm -r " + std::to_string(dpi) + page_range(page, page) + " -x " +
                std::to_string(px) + " -y " + std::to_string(py) + " -W " + std::to_string(pw) +
                " -H " + std::to_string(ph) + " " + quoted(path) + " 2>/dev/null");
    std::istringstream in(ppm);
    std::string magic;
    int rw = 0, rh = 0, max = 0;
    in >> magic >> rw >> rh >> max;
    in.get();
    PdfRegion r;
    if (magic != "P6" || rw < 1 || rh < 1 || max != 255) return r;
    r.rgb.resize(std::size_t(rw) * std::size_t(rh) * 3);
    // A short read returns an empty region, not one with missing rows.
    if (!in.read(reinterpret_cast<char*>(r.rgb.data()), std::streamsize(r.rgb.size()))) return {};
    r.width = rw;
    r.height = rh;
    return r;
}

}  // namespace test_support
