/*
 * Finds the classic cross-reference table at the end of a PDF, locates every in-use object by its
 * offset, and rebuilds the file with each unfiltered stream compressed by zlib. Objects are sorted
 * by offset so each one's text runs to the next object or to the table. Bare-number objects are
 * gathered first, because a stream's /Length may point at one. Compressed streams are kept in a
 * map keyed by object number, then the file is rebuilt in its original object order, recording
 * each object's new offset for the rewritten table and the final startxref. `pdf` is only replaced
 * at the very end, so every false return leaves it as it was.
 */
#include "design/print/print_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace design::print {

namespace {

// The unsigned number at `pos` (after spaces and line ends), moving pos past it.
std::optional<std::size_t> read_number(std::string_view s, std::size_t& pos) {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\n' || s[pos] == '\r')) ++pos;
    // At most 18 digits are read, so the value stays well inside std::size_t; a longer run stops
    // early with pos on the remaining digits.
    const std::size_t start = pos;
    std::size_t value = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 18)
        value = value * 10 + std::size_t(s[pos++] - '0');
    // No digit read gives nullopt, though pos has still moved past any spaces and line ends.
    if (pos == start) return std::nullopt;
    return value;
}

bool starts_with(std::string_view s, std::size_t pos, std::string_view prefix) {
    return s.substr(pos, prefix.size()) == prefix;
}

// An object of the file: its number, where it starts and where the next one (or the
// cross-reference table) starts.
struct Object {
    // number is the index of the object's table entry; begin and end bound its text, end
    // exclusive.
    std::size_t number, begin, end;
};

// A stream's dictionary, data and what follows the data, as spans of the object's text.
struct Stream {
    std::size_t dict_end;    // just after the dictionary's ">>"
    std::size_t data_begin;  // just after "stream" and its line end
    std::size_t data_size;
    // length_pos and length_digits locate a direct /Length value so the new size can be put in its
    // place.
    std::size_t length_pos, length_digits;     // the /Length value in the dictionary
    std::optional<std::size_t> length_object;  // when the length is an indirect object
};

// The value of a length object: "N 0 obj" and a number.
std::optional<std::size_t> length_value(std::string_view text) {
    // An object with a number right after "obj", e.g. "7 0 obj\n   1234\nendobj", yields 1234; one
    // opening with "<<" or any other token yields nothing.
    const auto obj = text.find("obj");
    if (obj == std::string_view::npos) return std::nullopt;
    std::size_t pos = obj + 3;
    return read_number(text, pos);
}

std::optional<Stream> find_stream(std::string_view text,
                                  const std::map<std::size_t, std::size_t>& lengths) {
    const auto dict = text.find("<<");
    // Only the first "<<" and the first ">>\nstream\n" count; a dictionary ended with another kind
    // of line break is not matched and its stream stays uncompressed.
    const auto keyword = text.find(">>\nstream\n");
    if (dict == std::string_view::npos || keyword == std::string_view::npos || dict > keyword)
        return std::nullopt;
    // head ends just after the dictionary's ">>", so the key searches below never look into the
    // stream data.
    const std::string_view head = text.substr(0, keyword + 2);
    // Only a flat dictionary of this stream's own keys is rewritten.
    if (head.find("<<", dict + 2) != std::string_view::npos ||
        head.find("/Filter") != std::string_view::npos)
        return std::nullopt;
    // The trailing space keeps keys such as /Length1 from matching.
    const auto key = head.find("/Length ");
    if (key == std::string_view::npos) return std::nullopt;
    Stream s{};
    s.dict_end = keyword + 2;
    // ">>\nstream\n" is 10 bytes, so the data starts 10 past the keyword's start and the
    // dictionary ends 2 past it.
    s.data_begin = keyword + 10;
    std::size_t pos = key + 8;
    s.length_pos = pos;
    const auto value = read_number(head, pos);
    if (!value) return std::nullopt;
    s.length_digits = pos - s.length_pos;
    std::size_t after = pos;
    // A second number followed by " R", as in "/Length 12 0 R", makes the first one an object
    // number; the data size then comes from that bare-number object, and the stream is skipped
    // when no such object was collected.
    const auto generation = read_number(head, after);
    if (generation && starts_with(head, after, " R")) {
        const auto it = lengths.find(*value);
        if (it == lengths.end()) return std::nullopt;
        s.length_object = *value;
        s.data_size = it->second;
    } else {
        s.data_size = *value;
    }
    // The data must fit inside the object and be followed by endstream, optionally after a line
    // end; otherwise the length does not match the text and the stream is left uncompressed.
    if (s.data_begin + s.data_size > text.size()) return std::nullopt;
    const std::string_view rest = text.substr(s.data_begin + s.data_size);
    if (!starts_with(rest, 0, "endstream") && !starts_with(rest, 0, "\nendstream") &&
        !starts_with(rest, 0, "\r\nendstream"))
        return std::nullopt;
    return s;
}

bool deflate(std::string_view in, int level, std::string& out) {
    // compressBound is the most compress2 can write; the buffer shrinks to the size it reports,
    // and any zlib error leaves the stream as it was.
    uLongf size = compressBound(uLong(in.size()));
    out.resize(size);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(in.data()), uLong(in.size()), level) != Z_OK)
        return false;
    out.resize(size);
    return true;
}

}  // namespace

bool deflate_pdf_streams(std::string& pdf, int level) {
    const std::string_view file(pdf);
    // "startxref", the table's offset, "%%EOF".
    const auto startxref = file.rfind("startxref");
    if (startxref == std::string_view::npos) return false;
    std::size_t pos = startxref + 9;
    const auto xref = read_number(file, pos);
    if (!xref || *xref >= startxref || !starts_with(file, *xref, "xref")) return false;
    // One section from object 0: entries of 20 bytes, "OOOOOOOOOO GGGGG n" and a line end.
    pos = *xref + 4;
    const auto first = read_number(file, pos);
    const auto count = read_number(file, pos);
    // Only a single subsection starting at object 0 is handled, so table entry i describes object
    // i.
    if (!first || *first != 0 || !count || *count == 0) return false;
    while (pos < file.size() && (file[pos] == ' ' || file[pos] == '\r' || file[pos] == '\n')) ++pos;
    const std::size_t entries = pos;
    const std::size_t entries_end = entries + 20 * *count;
    // The count fixes where "trailer" must begin: 12 entries put it 240 bytes after the first
    // entry.
    if (entries_end > startxref || !starts_with(file, entries_end, "trailer")) return false;

    std::vector<Object> objects;
    for (std::size_t i = 0; i < *count; ++i) {
        const std::string_view entry = file.substr(entries + 20 * i, 20);
        // Free entries (type 'f') are skipped.
        if (entry[17] != 'n') continue;
        std::size_t p = 0;
        const auto offset = read_number(entry, p);
        if (!offset || *offset >= *xref) return false;
        objects.push_back({i, *offset, 0});
    }
    if (objects.empty()) return false;
    std::sort(objects.begin(), objects.end(),
              [](const Object& a, const Object& b) { return a.begin < b.begin; });
    // Each object's text runs to the next object's start, or to the table for the last one; each
    // offset must land on text opening with its own object number, or the whole file is rejected.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        objects[i].end = i + 1 < objects.size() ? objects[i + 1].begin : *xref;
        std::size_t p = objects[i].begin;
        const auto number = read_number(file, p);
        if (!number || *number != objects[i].number) return false;
    }

    // Every object that is a bare number may be a stream's length.
    std::map<std::size_t, std::size_t> lengths;
    for (const Object& o : objects) {
        const std::string_view text = file.substr(o.begin, o.end - o.begin);
        // Objects holding a stream are not length candidates.
        if (text.find("stream") != std::string_view::npos) continue;
        if (const auto value = length_value(text)) lengths[o.number] = *value;
    }

    // The compressed streams, and the new values of their length objects.
    std::map<std::size_t, std::pair<Stream, std::string>> compressed;
    std::map<std::size_t, std::size_t> new_lengths;
    for (const Object& o : objects) {
        const std::string_view text = file.substr(o.begin, o.end - o.begin);
        const auto stream = find_stream(text, lengths);
        if (!stream) continue;
        std::string data;
        // A stream zlib fails on keeps its original bytes.
        if (!deflate(text.substr(stream->data_begin, stream->data_size), level, data)) continue;
        // An indirect length object is noted here and rewritten with the compressed size during
        // the rebuild.
        if (stream->length_object) new_lengths[*stream->length_object] = data.size();
        compressed.emplace(o.number, std::make_pair(*stream, std::move(data)));
    }
    // Nothing to compress: true, with pdf untouched.
    if (compressed.empty()) return true;

    std::string out;
    out.reserve(pdf.size() / 3);
    out.append(file.substr(0, objects.front().begin));
    // offsets is indexed by object number; free entries keep 0 and are never read.
    std::vector<std::size_t> offsets(*count, 0);
    for (const Object& o : objects) {
        offsets[o.number] = out.size();
        const std::string_view text = file.substr(o.begin, o.end - o.begin);
        if (const auto it = compressed.find(o.number); it != compressed.end()) {
            const Stream& s = it->second.first;
            const std::string& data = it->second.second;
            // The dictionary is copied without its closing ">>", with a direct /Length value
            // replaced by the compressed size (e.g. "/Length 5120" becoming "/Length 1473"); then
            // come the /Filter key, ">>", the data, and the object's text after the old data,
            // starting at endstream.
            std::string_view dict = text.substr(0, s.dict_end);
            if (s.length_object) {
                out.append(dict.substr(0, dict.size() - 2));
            } else {
                out.append(dict.substr(0, s.length_pos));
                out.append(std::to_string(data.size()));
                out.append(dict.substr(s.length_pos + s.length_digits,
                                       dict.size() - 2 - s.length_pos - s.length_digits));
            }
            out.append("   /Filter /FlateDecode\n>>\nstream\n");
            out.append(data);
            out.append(text.substr(s.data_begin + s.data_size));
        } else if (const auto len = new_lengths.find(o.number); len != new_lengths.end()) {
            // A length object is written anew with generation 0 and the compressed size, e.g. "9 0
            // obj\n   1473\nendobj\n".
            out.append(std::to_string(o.number) + " 0 obj\n   " + std::to_string(len->second) +
                       "\nendobj\n");
        } else {
            out.append(text);
        }
    }
    // The table now starts where the rebuilt objects end; this offset is written after startxref.
    const std::size_t new_xref = out.size();
    out.append(file.substr(*xref, entries - *xref));
    for (std::size_t i = 0; i < *count; ++i) {
        const std::string_view entry = file.substr(entries + 20 * i, 20);
        if (entry[17] == 'n') {
            char offset[16];
            // In-use entries get the new offset as ten zero-padded digits, e.g. 1473 becomes
            // "0000001473", and keep their original generation, type and line end from byte 10 on.
            std::snprintf(offset, sizeof offset, "%010zu", offsets[i]);
            out.append(offset);
            out.append(entry.substr(10));
        } else {
            out.append(entry);
        }
    }
    // The trailer is copied through the word "startxref"; the old offset and "%%EOF" are replaced.
    out.append(file.substr(entries_end, startxref + 9 - entries_end));
    out.append("\n" + std::to_string(new_xref) + "\n%%EOF\n");
    pdf = std::move(out);
    return true;
}

}  // namespace design::print
