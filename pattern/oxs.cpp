/*
 * Reads and writes OXS chart XML. Reading runs expat callbacks that fill a Parser: a stack of open
 * elements, the chart size, palette indexes mapped to thread colours with index 0 as cloth, and
 * full stitches. Part stitches, backstitches and ornaments are only counted. read_oxs then checks
 * size, bounds and palette references and centres the codes. oxs_text writes a grid's stitched box
 * with a palette of just the used colours.
 */
#include "pattern/oxs.h"

#include <expat.h>

#include <array>
#include <charconv>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "pattern/colours.h"
#include "pattern/import.h"

namespace pattern {

namespace {

struct Stitch {
    long x, y, palindex;
};

// The first error is kept. XML_StopParser without resume makes XML_Parse return failure, so later
// elements are not processed.
struct Parser {
    XML_Parser xml = nullptr;
    std::string error;
    std::vector<std::string> path;  // open elements
    long width = -1, height = -1;
    std::map<long, int> palette;  // index -> thread colour (-1: cloth)
    std::vector<Stitch> stitches;
    // Counts elements directly under the part-stitch, backstitch and ornament sections.
    int left_out = 0;

    void fail(const std::string& why) {
        if (error.empty()) error = why;
        XML_StopParser(xml, XML_FALSE);
    }
};

// atts alternates names and values up to a null; gives the value or null.
const char* attr(const XML_Char** atts, const char* name) {
    for (int i = 0; atts[i] != nullptr; i += 2)
        if (std::strcmp(atts[i], name) == 0) return atts[i + 1];
    return nullptr;
}

// Trims spaces at both ends, and the rest must be a whole decimal number: " 12 " gives 12, while
// "12px", "+3" and "" fail.
bool to_long(const char* text, long& value) {
    if (text == nullptr) return false;
    while (*text == ' ') ++text;
    const char* end = text + std::strlen(text);
    while (end > text && end[-1] == ' ') --end;
    const auto [p, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && p == end;
}

// In on_start the current element is not yet pushed, so back() is its parent.
bool inside(const Parser& p, const char* parent) {
    return !p.path.empty() && p.path.back() == parent;
}

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** atts) {
    auto& p = *static_cast<Parser*>(data);
    const std::string element = name;
    // Only the root sees an empty path, so this checks that the root is chart.
    if (p.path.empty() && element != "chart") p.fail("the document is not an OXS chart");
    if (element == "properties" && inside(p, "chart")) {
        if (!to_long(attr(atts, "chartwidth"), p.width) ||
            !to_long(attr(atts, "chartheight"), p.height))
            p.fail("the chart's properties give no chartwidth and chartheight");
    } else if (element == "palette_item" && inside(p, "palette")) {
        long index = 0;
        if (!to_long(attr(atts, "index"), index) || index < 0) {
            p.fail("a palette item has no index");
        } else if (index == 0) {
            p.palette[0] = -1;
        } else {
            std::uint8_t r = 0, g = 0, b = 0;
            const char* colour = attr(atts, "color");
            if (colour == nullptr || !parse_hex_colour(colour, r, g, b))
                p.fail("palette item " + std::to_string(index) + " has no colour");
            else
                p.palette[index] = nearest_colour(r, g, b);
        }
    } else if (element == "stitch" && inside(p, "fullstitches")) {
        Stitch s{};
        if (!to_long(attr(atts, "x"), s.x) || !to_long(attr(atts, "y"), s.y) ||
            !to_long(attr(atts, "palindex"), s.palindex))
            p.fail("a stitch lacks x, y or palindex");
        else
            p.stitches.push_back(s);
    } else if (p.path.size() == 2 && p.path[0] == "chart" &&
               (p.path[1] == "partstitches" || p.path[1] == "backstitches" ||
                p.path[1].rfind("ornaments", 0) == 0)) {
        ++p.left_out;
    }
    // Pushed after the checks, so inside() sees the parent.
    p.path.push_back(element);
}

void XMLCALL on_end(void* data, const XML_Char*) {
    static_cast<Parser*>(data)->path.pop_back();
}

// Any DOCTYPE stops the parse, so no declarations from a DTD are processed.
void XMLCALL on_doctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<Parser*>(data)->fail("a DOCTYPE is not accepted in an OXS file");
}

void XMLCALL on_entity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                       const XML_Char*, const XML_Char*, const XML_Char*) {
    static_cast<Parser*>(data)->fail("an entity declaration is not accepted in an OXS file");
}

// For double-quoted attribute values.
std::string escaped(std::string_view text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

}  // namespace

bool read_oxs(std::string_view text, OxsResult& out, std::string& error) {
    Parser p;
    p.xml = XML_ParserCreate("UTF-8");
    XML_SetUserData(p.xml, &p);
    XML_SetElementHandler(p.xml, on_start, on_end);
    XML_SetStartDoctypeDeclHandler(p.xml, on_doctype);
    XML_SetEntityDeclHandler(p.xml, on_entity);
    // The whole text goes to expat in one final call; its length must fit an int.
    const bool parsed = XML_Parse(p.xml, text.data(), int(text.size()), XML_TRUE) == XML_STATUS_OK;
    // A message from the callbacks takes precedence over expat's own.
    if (!parsed && p.error.empty())
        p.error = std::string("not well-formed XML (line ") +
                  std::to_string(XML_GetCurrentLineNumber(p.xml)) + ": " +
                  XML_ErrorString(XML_GetErrorCode(p.xml)) + ")";
    XML_ParserFree(p.xml);
    if (!p.error.empty()) {
        error = p.error;
        return false;
    }
    // Width and height stay -1 when no properties element gave them.
    if (p.width < 0 || p.height < 0) {
        error = "the chart's properties give no chartwidth and chartheight";
        return false;
    }
    // Keeping the chart within the grid meets centred_grid's precondition.
    if (p.width < 1 || p.height < 1 || p.width > kColumns || p.height > kRows) {
        error = "the chart is " + std::to_string(p.width) + " x " + std::to_string(p.height) +
                " stitches; Needlepad takes at most " + std::to_string(kColumns) + " x " +
                std::to_string(kRows);
        return false;
    }
    std::vector<std::uint8_t> codes(std::size_t(p.width * p.height), kEmpty);
    std::set<long> items_used;
    for (const Stitch& s : p.stitches) {
        if (s.x < 0 || s.y < 0 || s.x >= p.width || s.y >= p.height) {
            error = "a stitch at x " + std::to_string(s.x) + ", y " + std::to_string(s.y) +
                    " lies outside the " + std::to_string(p.width) + " x " +
                    std::to_string(p.height) + " chart";
            return false;
        }
        const auto item = p.palette.find(s.palindex);
        if (item == p.palette.end()) {
            error = "a stitch uses palette index " + std::to_string(s.palindex) +
                    ", which the palette does not have";
            return false;
        }
        // Cloth stitches leave the cell empty; a later stitch on the same cell overwrites an
        // earlier colour.
        if (item->second < 0) continue;  // the cloth
        codes[std::size_t(s.y * p.width + s.x)] = std::uint8_t(item->second);
        items_used.insert(s.palindex);
    }
    out = {};
    out.grid = centred_grid(codes.data(), int(p.width), int(p.height));
    out.width = int(p.width);
    out.height = int(p.height);
    out.left_out = p.left_out;
    std::set<int> threads;
    // merged counts used palette items that fell onto a colour already counted: items 1 and 2 both
    // matched to red give 1 colour and 1 merged.
    for (long index : items_used) threads.insert(p.palette[index]);
    out.colours = int(threads.size());
    out.merged = int(items_used.size()) - out.colours;
    // Counts cells, so repeated stitches on one cell count once.
    for (std::uint8_t k : codes) out.stitches += k != kEmpty;
    return true;
}

// Writes only the stitched box, with coordinates from 0 at its top-left. The first pass marks used
// codes with -1, and the second numbers them from 1 in code order, leaving 0 for the cloth.
// Example: codes 4 and 1 become palette items 2 and 1.
std::string oxs_text(const Grid& grid, const std::string& title, const ThreadList& threads) {
    const Extents e = stitched_extents(grid);
    std::array<int, 16> index_of{};
    int items = 0;
    if (!e.empty())
        for (int r = e.top; r <= e.bottom; ++r)
            for (int c = e.left; c <= e.right; ++c) {
                const int k = grid.at(c, r);
                if (is_thread_code(k) && index_of[std::size_t(k)] == 0)
                    index_of[std::size_t(k)] = -1;
            }
    for (int k = 0; k < 16; ++k)
        if (index_of[std::size_t(k)] != 0) index_of[std::size_t(k)] = ++items;

    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chart>\n";
    out += "<format comments01=\"Made with Needlepad\" />\n";
    out += "<properties oxsversion=\"1.0\" software=\"Needlepad\" chartwidth=\"" +
           std::to_string(e.width()) + "\" chartheight=\"" + std::to_string(e.height()) +
           "\" charttitle=\"" + escaped(title) +
           "\" stitchesperinch=\"14\" stitchesperinch_y=\"14\" palettecount=\"" +
           std::to_string(items) + "\" />\n";
    out += "<palette>\n";
    // The cloth item is always written but not included in palettecount.
    out += "<palette_item index=\"0\" number=\"cloth\" name=\"cloth\" color=\"FFFFFF\" />\n";
    for (int k = 0; k < 16; ++k) {
        if (index_of[std::size_t(k)] == 0) continue;
        const ThreadColour& t = kThreadColours[std::size_t(k)];
        const Thread& user = threads.threads[std::size_t(k)];
        char colour[8];
        // Always the palette RGB; the user's number and name replace only the defaults "NP<code>"
        // and the colour's name.
        std::snprintf(colour, sizeof colour, "%02X%02X%02X", t.r, t.g, t.b);
        const std::string number = user.number.empty() ? "NP" + std::to_string(k) : user.number;
        const std::string name = user.name.empty() ? t.name : user.name;
        out += "<palette_item index=\"" + std::to_string(index_of[std::size_t(k)]) +
               "\" number=\"" + escaped(number) + "\" name=\"" + escaped(name) + "\" color=\"" +
               colour + "\" strands=\"2\" />\n";
    }
    out += "</palette>\n<fullstitches>\n";
    if (!e.empty())
        for (int r = e.top; r <= e.bottom; ++r)
            for (int c = e.left; c <= e.right; ++c) {
                const int k = grid.at(c, r);
                if (!is_thread_code(k)) continue;
                out += "<stitch x=\"" + std::to_string(c - e.left) + "\" y=\"" +
                       std::to_string(r - e.top) + "\" palindex=\"" +
                       std::to_string(index_of[std::size_t(k)]) + "\" />\n";
            }
    out += "</fullstitches>\n</chart>\n";
    return out;
}

}  // namespace pattern
