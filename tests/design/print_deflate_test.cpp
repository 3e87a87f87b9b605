// The chart's stream compressor: a PDF whose streams it compresses shows the same pages, and
// its cross-reference table still finds every object.
#include "design/print/print_deflate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "design/print/print_chart.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/temp_folder.h"

namespace {

using design::print::deflate_pdf_streams;

// A PDF file of the given objects (numbered from 1) with a classic cross-reference table.
std::string make_pdf(const std::vector<std::string>& objects) {
    std::string pdf = "%PDF-1.5\n%\xb5\xed\xae\xfb\n";
    // Each offset is recorded before its object is appended, so the table entry points at "N 0
    // obj".
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "endobj\n";
    }
    const std::size_t xref = pdf.size();
    // Entry 0 is the free list head. Every entry is exactly 20 bytes: a 10-digit offset, a space,
    // a 5-digit generation, a space, 'n' or 'f', a space and a newline. The readers below rely on
    // this fixed width.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    // /Size counts entry 0 as well. startxref holds the byte offset of the "xref" keyword.
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           "\n   /Root 1 0 R\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

std::string stream(const std::string& dict, const std::string& data) {
    // The newline before "endstream" is not part of the data, so /Length covers only data.size()
    // bytes.
    return "<< " + dict + "\n>>\nstream\n" + data + "\nendstream\n";
}

// A page drawn by three content streams: one whose length is an object written after it (as
// cairo writes pages), one with its length in place, and one already encoded (hex), which
// must be left as it is.
const std::string kFirst =
    "0.2 0.4 0.8 rg 50 50 120 80 re f\n0 0 0 RG 3 w 1 J 60 200 m 180 260 l S\n"
    "BT /F1 18 Tf 40 300 Td (Stitch by stitch) Tj ET\n";
const std::string kSecond = "1 0 0 rg 100 100 m 150 180 l 200 100 l h f\n";
const std::string kHex = "3020312072672032303020323030203430203430207265206620>";

std::string sample_pdf() {
    // Objects are numbered from 1: 1 catalog, 2 pages, 3 page, 4 stream, 5 its length, 6 stream, 7
    // hex stream, 8 font.
    return make_pdf({
        "<< /Type /Catalog /Pages 2 0 R >>\n",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>\n",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents [4 0 R 6 0 R 7 0 R]\n"
        "   /Resources << /Font << /F1 8 0 R >> >> >>\n",
        stream("/Length 5 0 R", kFirst),
        "   " + std::to_string(kFirst.size()) + "\n",
        stream("/Length " + std::to_string(kSecond.size()), kSecond),
        stream("/Length " + std::to_string(kHex.size()) + "\n   /Filter /ASCIIHexDecode", kHex),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>\n",
    });
}

// Every object the cross-reference table names starts where it says, and startxref finds the
// table.
void expect_table_finds_every_object(const std::string& pdf) {
    // "startxref\n" is 10 characters, so tail + 10 starts the offset. stoul stops at the following
    // newline.
    const std::size_t tail = pdf.rfind("startxref\n");
    ASSERT_NE(tail, std::string::npos);
    EXPECT_EQ(pdf.compare(pdf.size() - 6, 6, "%%EOF\n"), 0);
    const std::size_t xref = std::stoul(pdf.substr(tail + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    std::size_t pos = xref + 5;
    ASSERT_EQ(pdf.compare(pos, 2, "0 "), 0);
    const std::size_t count = std::stoul(pdf.substr(pos + 2));
    // pos moves past the "0 N" line to the first 20-byte entry.
    pos = pdf.find('\n', pos) + 1;
    int in_use = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string entry = pdf.substr(pos + 20 * i, 20);
        // Byte 17 follows the offset, a space, the generation and another space, and holds 'n' for
        // objects in use. Free entries are skipped.
        if (entry[17] != 'n') continue;
        ++in_use;
        const std::string head = std::to_string(i) + " 0 obj";
        EXPECT_EQ(pdf.compare(std::stoul(entry.substr(0, 10)), head.size(), head), 0) << i;
    }
    EXPECT_GT(in_use, 0);
}

// Every stream's /Length (in place or an object of its own) spans its data up to endstream.
void expect_stream_lengths_right(const std::string& pdf) {
    int streams = 0;
    for (auto at = pdf.find(">>\nstream\n"); at != std::string::npos;
         at = pdf.find(">>\nstream\n", at + 1)) {
        ++streams;
        // Looks back to the nearest "<<" before the stream keyword. This is the start of the
        // stream's dictionary when that dictionary holds no nested one, as in the streams written
        // here.
        const std::size_t dict = pdf.rfind("<<", at);
        const std::size_t key = pdf.find("/Length ", dict);
        ASSERT_LT(key, at);
        std::size_t end = 0;
        std::size_t length = std::stoul(pdf.substr(key + 8), &end);
        // A reference such as "/Length 5 0 R" is resolved by reading the integer inside object 5.
        if (pdf.compare(key + 8 + end, 4, " 0 R") == 0) {
            // The leading newline stops "5 0 obj" from matching inside "15 0 obj".
            const std::string head = "\n" + std::to_string(length) + " 0 obj\n";
            const std::size_t object = pdf.find(head);
            ASSERT_NE(object, std::string::npos);
            length = std::stoul(pdf.substr(object + head.size()));
        }
        // ">>\nstream\n" is 10 characters, so data starts right after it.
        const std::size_t data = at + 10;
        EXPECT_EQ(pdf.compare(data + length, 10, "\nendstream"), 0) << "stream " << streams;
    }
    EXPECT_GT(streams, 0);
}

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    // The search restarts one character on, so overlapping matches are counted too.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST(DeflatePdfStreams, CompressedFileShowsTheSamePage) {
    TempFolder temp;
    const std::string original = sample_pdf();
    std::string pdf = original;
    ASSERT_TRUE(deflate_pdf_streams(pdf, 4));
    // Only the two unencoded streams gain /FlateDecode. The hex stream keeps its existing filter,
    // and its bytes appear unchanged exactly once.
    EXPECT_EQ(count_of(pdf, "/FlateDecode"), 2);
    EXPECT_EQ(count_of(pdf, kHex), 1);  // the encoded stream is kept
    EXPECT_EQ(count_of(pdf, "Stitch by stitch"), 0);
    expect_table_finds_every_object(pdf);
    expect_stream_lengths_right(pdf);

    const std::string before = (temp.path / "before.pdf").string();
    const std::string after = (temp.path / "after.pdf").string();
    write(before, original);
    write(after, pdf);
    EXPECT_EQ(test_support::pdf_text(after), test_support::pdf_text(before));
    EXPECT_NE(test_support::pdf_text(after).find("Stitch by stitch"), std::string::npos);
    // At 144 the page is rendered at two pixels per point, so the 300 × 400 page is 600 × 800
    // pixels.
    const auto want = test_support::pdf_region(before, 1, 0, 0, 300, 400, 144);
    const auto got = test_support::pdf_region(after, 1, 0, 0, 300, 400, 144);
    ASSERT_GT(want.width, 0);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_TRUE(got.rgb == want.rgb);
    // The page is not blank: the blue box is there.
    const auto box = want.at(int(100 * 2), int((400 - 90) * 2));
    EXPECT_LT(box.r, 100);
    EXPECT_GT(box.b, 150);
}

TEST(DeflatePdfStreams, LeavesAFileItCannotReadAsItWas) {
    const std::string good = sample_pdf();
    const std::size_t xref = good.rfind("xref\n0 ");
    // entries is where the first table entry starts, after the "xref\n0 N\n" header.
    const std::size_t entries = good.find('\n', xref + 5) + 1;
    const std::string cases[] = {
        "",
        "not a PDF file",
        good.substr(0, xref),                                                // no table
        good.substr(0, good.rfind("startxref")) + "startxref\n12\n%%EOF\n",  // points elsewhere
        good.substr(0, xref) + "xref\n0 20\n" + good.substr(entries),  // more entries than given
    };
    for (const std::string& bytes : cases) {
        std::string pdf = bytes;
        // Each unreadable input must be refused and left byte for byte as given.
        EXPECT_FALSE(deflate_pdf_streams(pdf, 4)) << bytes.size();
        EXPECT_EQ(pdf, bytes);
    }
}

TEST(DeflatePdfStreams, ChartHasEveryStreamCompressedAndItsTableRight) {
    design::Grid g;
    g.empty();
    for (int r = 1; r <= 60; ++r)
        for (int c = 1; c <= 80; ++c) g.store(c, r, std::uint8_t((c + 2 * r) % 18));
    for (char type : {'L', 'C'}) {
        SCOPED_TRACE(type);
        std::string pdf;
        ASSERT_TRUE(design::chart_pdf(g, "ROSE", type, {}, "13 Dec 2026", pdf));
        EXPECT_GT(count_of(pdf, "\nstream\n"), 1);
        // Every stream in the chart must carry exactly one FlateDecode filter, none left
        // uncompressed.
        EXPECT_EQ(count_of(pdf, "\nstream\n"), count_of(pdf, "/Filter /FlateDecode"));
        expect_table_finds_every_object(pdf);
        expect_stream_lengths_right(pdf);
    }
}
