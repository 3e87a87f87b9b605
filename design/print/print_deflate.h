// Compressing the streams that a PDF file holds uncompressed, for the chart's writer: cairo
// compresses at zlib's default level, which costs most of the time a large chart takes, while
// a lower level gives nearly the same size in a third of the time.
#pragma once

#include <string>

namespace design::print {

// Compresses (Flate, at zlib `level`) every stream of `pdf` that has no filter, and rewrites
// the stream lengths and the cross-reference table to match; the pages' content is unchanged.
// The file must end in one classic cross-reference table (as cairo writes it). Returns false
// and leaves `pdf` as it was when the file does not have that form; a stream whose length
// cannot be read is left uncompressed.
bool deflate_pdf_streams(std::string& pdf, int level);

}  // namespace design::print
