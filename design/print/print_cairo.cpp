// The chart's canvas on cairo's PDF surface: the only place that knows cairo.
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "design/print/print_canvas.h"
#include "design/print/print_deflate.h"

namespace design::print {

namespace {

class CairoCanvas : public Canvas {
  public:
    explicit CairoCanvas(cairo_surface_t* surface) : surface_(surface), cr_(cairo_create(surface)) {
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    }
    ~CairoCanvas() override { cairo_destroy(cr_); }
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    void begin_page(double w, double h) override {
        if (pages_++ > 0) cairo_show_page(cr_);
        cairo_pdf_surface_set_size(surface_, w, h);
    }
    void finish() {
        if (pages_ > 0) cairo_show_page(cr_);
    }
    cairo_status_t status() const { return cairo_status(cr_); }

    void move_to(double x, double y) override { cairo_move_to(cr_, x, y); }
    void line_to(double x, double y) override { cairo_line_to(cr_, x, y); }
    void close_path() override { cairo_close_path(cr_); }
    void rect(double x, double y, double w, double h) override { cairo_rectangle(cr_, x, y, w, h); }
    void circle(double cx, double cy, double r) override {
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, cx, cy, r, 0, 6.283185307179586);
        cairo_close_path(cr_);
    }
    void fill(Rgb c) override {
        cairo_set_source_rgb(cr_, c.r, c.g, c.b);
        cairo_fill(cr_);
    }
    void stroke(Rgb c, double width) override {
        cairo_set_source_rgb(cr_, c.r, c.g, c.b);
        cairo_set_line_width(cr_, width);
        cairo_stroke(cr_);
    }
    void text(double x, double y, const std::string& text, double size, bool bold, Align align,
              Rgb c) override {
        cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, size);
        double left = x;
        if (align != Align::Left) {
            cairo_text_extents_t ext;
            cairo_text_extents(cr_, text.c_str(), &ext);
            left = align == Align::Centre ? x - ext.x_advance / 2 : x - ext.x_advance;
        }
        cairo_set_source_rgb(cr_, c.r, c.g, c.b);
        cairo_move_to(cr_, left, y);
        cairo_show_text(cr_, text.c_str());
        cairo_new_path(cr_);
    }

  private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
    int pages_ = 0;
};

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// zlib's level for the chart's streams: cairo's own (the default, 6) takes three times as long
// for a file a few per cent smaller.
constexpr int kStreamLevel = 4;

// While it lives, PDF surfaces made by cairo write their streams uncompressed (cairo reads
// CAIRO_DEBUG_PDF when a surface is made); the variable is put back as it was.
class UncompressedStreams {
  public:
    UncompressedStreams() {
        const char* old = std::getenv(kName);
        had_ = old != nullptr;
        if (had_) saved_ = old;
        setenv(kName, "1", 1);
    }
    ~UncompressedStreams() {
        if (had_)
            setenv(kName, saved_.c_str(), 1);
        else
            unsetenv(kName);
    }
    UncompressedStreams(const UncompressedStreams&) = delete;
    UncompressedStreams& operator=(const UncompressedStreams&) = delete;

  private:
    static constexpr const char* kName = "CAIRO_DEBUG_PDF";
    bool had_ = false;
    std::string saved_;
};

bool render(const std::string& title, const std::function<void(Canvas&)>& draw, bool uncompressed,
            std::string& bytes) {
    bytes.clear();
    cairo_surface_t* surface;
    {
        std::optional<UncompressedStreams> plain;
        if (uncompressed) plain.emplace();
        // A4 portrait until the first page names its size.
        surface = cairo_pdf_surface_create_for_stream(append, &bytes, 595.276, 841.89);
    }
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Needlepad");
    cairo_status_t status;
    {
        CairoCanvas canvas(surface);
        draw(canvas);
        canvas.finish();
        status = canvas.status();
    }
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool render_pdf(const std::string& title, const std::function<void(Canvas&)>& draw,
                std::string& bytes) {
    // cairo writes the streams plain and they are compressed here; a file whose form the
    // compressor does not know is made again with cairo's own compression.
    if (!render(title, draw, true, bytes)) return false;
    if (deflate_pdf_streams(bytes, kStreamLevel)) return true;
    return render(title, draw, false, bytes);
}

}  // namespace design::print

#if defined(__SANITIZE_ADDRESS__)
#define NEEDLEPAD_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NEEDLEPAD_LEAK_CHECKED 1
#endif
#endif

#if defined(NEEDLEPAD_LEAK_CHECKED)
// fontconfig, which cairo asks for the fonts of the chart's text, keeps what it loads for the
// life of the process and never frees it; the leak checker is told so it does not report it
// when a program that printed ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
// The list of suppressions used is not news at every exit.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
