// Reading back PDF files in tests through poppler's command-line tools (pdftotext, pdfinfo,
// pdftoppm).
#pragma once

#include <string>
#include <vector>

namespace test_support {

// The text of pages first..last (0: from the first / to the last page), laid out as on the
// page, so that words on one line stay on one line.
std::string pdf_text(const std::string& path, int first_page = 0, int last_page = 0);

// The number of pages, or -1 when the file cannot be read as a PDF.
int pdf_page_count(const std::string& path);

struct Rgb {
    int r = -1, g = -1, b = -1;
};

// The colour of the pixel at (x, y) points from the top-left of page `page` (from 1) when
// the page is rendered at `dpi`; r, g, b are -1 when it cannot be rendered.
Rgb pdf_pixel(const std::string& path, int page, double x, double y, int dpi = 288);

// The pixels of the box (x, y, w, h) points on page `page` rendered at `dpi`; empty when it
// cannot be rendered.
struct PdfRegion {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // row by row from the top
    Rgb at(int px, int py) const {
        const unsigned char* p = &rgb[(std::size_t(py) * std::size_t(width) + std::size_t(px)) * 3];
        return {p[0], p[1], p[2]};
    }
};
PdfRegion pdf_region(const std::string& path, int page, double x, double y, double w, double h,
                     int dpi);

}  // namespace test_support
