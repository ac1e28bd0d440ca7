/*
 * Turns lines of text into an uncompressed PDF of Courier pages, and checks or reads back files of
 * that form. MakePdf derives page and font size from the longest line, then adds objects to a
 * Writer in a fixed order, because they refer to each other by numbers worked out in advance.
 * PdfProblem and PdfLines rely on the exact text that is written here, so a change of layout has
 * to be made on both sides.
 */
#include "sim/report/Pdf.h"

#include <algorithm>
#include <charconv>

#include "base/text/Formata.h"

namespace sim::report {
namespace {

constexpr double kMargin = 36;
constexpr double kCharWidth = 0.6;  // of the font size, for Courier
constexpr double kMaxFontSize = 10;
constexpr double kMinFontSize = 4;
constexpr size_t kMaxPages = 10000;

struct Page {
    double width, height;
};

// Landscape when a line would not fit upright at the largest size.
Page PageFor(size_t widest) {
    // Upright, 595 - 72 = 523 units are left between the margins. At size 10 a character takes 6,
    // so 87 characters still fit and 88 turn the page.
    const Page portrait{595, 842};
    if (widest * kCharWidth * kMaxFontSize <= portrait.width - 2 * kMargin)
        return portrait;
    return {portrait.height, portrait.width};
}

double FontSizeFor(size_t widest, const Page& page) {
    if (widest == 0)
        return kMaxFontSize;
    // Landscape leaves 770 units: 200 characters give 770 / 120, about 6.4. Above 320 characters
    // the size stays at the minimum of 4.
    const double fits = (page.width - 2 * kMargin) / (widest * kCharWidth);
    return std::clamp(fits, kMinFontSize, kMaxFontSize);
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Parentheses delimit a PDF string and the backslash escapes, so each of them needs a
        // backslash before it.
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        // Line breaks are dropped so that a line stays one string; PdfLines also counts on a line
        // break before "(" to find where one starts.
        if (c == '\r' || c == '\n')
            continue;
        escaped += c;
    }
    return escaped;
}

std::string Number(double value) {
    return Formata("%.2f", value);
}

class Writer {
public:
    // Objects are numbered from 1 in the order they are added.
    void Add(const std::string& body) {
        // The offset must be noted before the object is appended, as the cross-reference table
        // points to its first byte. After the push, the size is the object's number.
        offsets_.push_back(text_.size());
        text_ += std::to_string(offsets_.size()) + " 0 obj\n" + body + "\nendobj\n";
    }
    size_t Next() const { return offsets_.size() + 1; }

    // Ends the file and moves the text out, so the Writer must not be used afterwards. The
    // catalogue has to be object 1, since the trailer names it by that number.
    std::string Finish(size_t info) {
        const size_t xref = text_.size();
        text_ += Formata("xref\n0 %u\n0000000000 65535 f \n", static_cast<uint32_t>(offsets_.size() + 1));
        // Every entry must be exactly 20 bytes: ten digits and the ten characters after them.
        for (const size_t offset : offsets_)
            text_ += Formata("%010u 00000 n \n", static_cast<uint32_t>(offset));
        text_ += Formata("trailer\n<< /Size %u /Root 1 0 R /Info %u 0 R >>\nstartxref\n%u\n%%%%EOF\n",
                         static_cast<uint32_t>(offsets_.size() + 1), static_cast<uint32_t>(info),
                         static_cast<uint32_t>(xref));
        return std::move(text_);
    }

private:
    // The comment with bytes above 127 marks the file as binary. Offsets count from the start of
    // this header.
    std::string text_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets_;
};

}  // namespace

std::string MakePdf(std::string_view title, const std::vector<std::string>& lines) {
    size_t widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, line.size());
    const Page page = PageFor(widest);
    const double size = FontSizeFor(widest, page);
    const double leading = size * 1.2;
    // Upright at size 10 the leading is 12, and 770 / 12 gives 64 lines a page.
    const size_t perPage = std::max<size_t>(1, static_cast<size_t>((page.height - 2 * kMargin) / leading));
    // Rounded up, so 65 lines at 64 a page take 2 pages. No lines still give one blank page, and
    // what lies beyond kMaxPages is left out.
    const size_t pages = std::clamp<size_t>((lines.size() + perPage - 1) / perPage, 1, kMaxPages);

    Writer pdf;
    pdf.Add("<< /Type /Catalog /Pages 2 0 R >>");
    std::string kids;
    // Catalogue, page tree and font are objects 1 to 3, and each page adds two, itself and its
    // content. The pages are therefore 4, 6, 8 and so on, known before they are written.
    for (size_t i = 0; i < pages; ++i)
        kids += Formata("%u 0 R ", static_cast<uint32_t>(4 + 2 * i));
    pdf.Add(Formata("<< /Type /Pages /Kids [ %s] /Count %u >>", kids, static_cast<uint32_t>(pages)));
    pdf.Add("<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>");
    for (size_t i = 0; i < pages; ++i) {
        // Td places the baseline of the first line one font size below the top margin; each T*
        // then moves down by the leading.
        std::string content = Formata("BT\n/F1 %s Tf\n%s TL\n%s %s Td\n", Number(size), Number(leading),
                                      Number(kMargin), Number(page.height - kMargin - size));
        const size_t end = std::min(lines.size(), (i + 1) * perPage);
        for (size_t line = i * perPage; line < end; ++line)
            content += "(" + Escaped(lines[line]) + ") Tj T*\n";
        content += "ET";
        // Next() is the number of this page itself, so its content, added right after it, is one
        // higher.
        pdf.Add(
            Formata("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %s %s] /Resources << /Font << /F1 3 0 R >> >> "
                    "/Contents %u 0 R >>",
                    Number(page.width), Number(page.height), static_cast<uint32_t>(pdf.Next() + 1)));
        // The length covers the content alone, not the line break before "endstream".
        pdf.Add(Formata("<< /Length %u >>\nstream\n%s\nendstream", static_cast<uint32_t>(content.size()), content));
    }
    // Taken before Add, which raises the number.
    const size_t info = pdf.Next();
    pdf.Add("<< /Title (" + Escaped(title) + ") /Producer (ZQ ECF) >>");
    return pdf.Finish(info);
}

namespace {

// The whole text must be a number. Empty text, trailing characters and overflow give npos, which
// the range checks of the caller reject along with offsets that are too large.
size_t ToNumber(std::string_view text) {
    size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : std::string_view::npos;
}

}  // namespace

// Returns the first problem found, or an empty string. It follows the file as a reader would, from
// the end marker to the table and from there to each object.
std::string PdfProblem(std::string_view pdf) {
    if (!pdf.starts_with("%PDF-1."))
        return "no PDF header";
    const size_t marker = pdf.rfind("startxref\n");
    if (marker == std::string_view::npos || !pdf.ends_with("%%EOF\n"))
        return "no end marker";
    // 10 is the length of "startxref\n", as 7 below is that of "xref\n0 ".
    const size_t numberStart = marker + 10;
    const size_t xref = ToNumber(pdf.substr(numberStart, pdf.find('\n', numberStart) - numberStart));
    if (xref >= pdf.size() || !pdf.substr(xref).starts_with("xref\n0 "))
        return "startxref does not point at the cross-reference table";
    const size_t countStart = xref + 7;
    const size_t count = ToNumber(pdf.substr(countStart, pdf.find('\n', countStart) - countStart));
    // The count includes the free entry 0, so a single object already makes it 2.
    if (count == std::string_view::npos || count < 2)
        return "the cross-reference table has no objects";
    size_t entry = pdf.find('\n', countStart) + 1;
    if (pdf.substr(entry, 20) != "0000000000 65535 f \n")
        return "the cross-reference table lacks its free entry";
    for (size_t object = 1; object < count; ++object) {
        entry += 20;
        if (entry + 20 > pdf.size() || pdf.substr(entry + 10, 10) != " 00000 n \n")
            return "cross-reference entry " + std::to_string(object) + " is malformed";
        const size_t offset = ToNumber(pdf.substr(entry, 10));
        // An object's place in the table is its number, so the text at the offset has to begin
        // with that same number.
        if (offset >= xref || !pdf.substr(offset).starts_with(std::to_string(object) + " 0 obj\n"))
            return "object " + std::to_string(object) + " is not where the table says";
        const size_t end = pdf.find("endobj\n", offset);
        if (end == std::string_view::npos || end > xref)
            return "object " + std::to_string(object) + " does not end";
        const std::string_view body = pdf.substr(offset, end - offset);
        if (const size_t length = body.find("/Length "); length != std::string_view::npos) {
            // The declared length is tested by jumping over that many bytes after "stream\n" and
            // expecting the end of the stream right there.
            const size_t value = ToNumber(body.substr(length + 8, body.find(' ', length + 8) - length - 8));
            const size_t stream = body.find("stream\n");
            if (stream == std::string_view::npos || value == std::string_view::npos ||
                body.substr(stream + 7 + value, 10) != "\nendstream")
                return "the stream of object " + std::to_string(object) + " has the wrong length";
        }
    }
    // The loop leaves entry at the last row, so the trailer starts 20 bytes further on.
    const std::string_view trailer = pdf.substr(entry + 20);
    if (!trailer.starts_with("trailer\n<< /Size " + std::to_string(count) + " /Root 1 0 R"))
        return "the trailer does not match the table";
    if (pdf.find("/Type /Catalog") == std::string_view::npos || pdf.find("/Type /Pages") == std::string_view::npos)
        return "no catalogue or page tree";
    return {};
}

std::vector<std::string> PdfLines(std::string_view pdf) {
    std::vector<std::string> lines;
    // Shown lines start with "(" at the beginning of a line. The title follows "/Title " and is
    // therefore not picked up.
    for (size_t at = pdf.find("\n("); at != std::string_view::npos; at = pdf.find("\n(", at + 1)) {
        std::string line;
        size_t i = at + 2;
        for (; i < pdf.size() && pdf[i] != ')'; ++i) {
            // Undoes Escaped: the character after a backslash is taken as it is, so an escaped ")"
            // does not end the string.
            if (pdf[i] == '\\' && i + 1 < pdf.size())
                ++i;
            line += pdf[i];
        }
        // Only strings that are followed by the show operator count as lines.
        if (pdf.substr(i, 4) == ") Tj")
            lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace sim::report
