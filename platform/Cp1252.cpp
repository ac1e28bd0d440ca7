/*
 * Converts text between Windows-1252 and UTF-8 by way of single code points, and changes or
 * ignores case in Windows-1252. One table of 32 entries serves both directions, and one strict
 * decoder serves both the check for UTF-8 and the conversion from it, which puts '?' where the
 * check would fail. Case goes through two tables of 256 bytes built at compile time, so the locale
 * plays no part.
 */
#include "platform/Cp1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace Cp1252 {
namespace {

// The only bytes that differ from their code points are the 32 from this one on.
constexpr uint8_t kFirstSpecial = 0x80;
// Indexed by byte minus 0x80. The five bytes without a character of their own, such as 0x81, stand
// for the code point of the same value, so that each byte survives the way to Unicode and back.
constexpr std::array<char16_t, 32> kSpecial = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr bool IsSpecial(char32_t value) {
    return value >= kFirstSpecial && value < kFirstSpecial + kSpecial.size();
}

constexpr std::string_view kUpperLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŠŒŽŸ";
constexpr std::string_view kLowerLetters = "abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþšœžÿ";
// The letters pair up by position, one byte each. In a UTF-8 literal the accented ones would take
// two or more bytes and the pairs would break.
static_assert(kUpperLetters.size() == 60 && kLowerLetters.size() == 60, "compile with -fexec-charset=CP1252");

// Starts from the identity, so that bytes outside `from`, such as digits or 'ß', map to
// themselves.
constexpr std::array<char, 256> CaseTable(std::string_view from, std::string_view to) {
    std::array<char, 256> table{};
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<char>(i);
    for (size_t i = 0; i < from.size(); ++i)
        table[static_cast<uint8_t>(from[i])] = to[i];
    return table;
}

constexpr auto kToUpper = CaseTable(kLowerLetters, kUpperLetters);
constexpr auto kToLower = CaseTable(kUpperLetters, kLowerLetters);

// Removes one character from the front of a text that is not empty; nothing for a malformed sequence.
std::optional<char32_t> TakeWellFormed(std::string_view& utf8) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<uint8_t>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return std::nullopt;
    // The mask drops the length bits of the lead byte. For E2 82 AC the length is 3, the lead
    // leaves 2, and the next two bytes make it 0x82 and then 0x20AC.
    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call starts at it: E2 41
        // gives one malformed character and then 'A'.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = codePoint << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // An overlong form could smuggle in a '/' or a NUL.
    if (codePoint < kSmallestOfLength[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint < 0xE000))
        return std::nullopt;
    return codePoint;
}

char32_t TakeCodePoint(std::string_view& utf8) {
    constexpr char32_t kMalformed = 0xFFFD;
    return TakeWellFormed(utf8).value_or(kMalformed);
}

}  // namespace

char32_t ToUnicode(char c) {
    const auto byte = static_cast<uint8_t>(c);
    return IsSpecial(byte) ? kSpecial[byte - kFirstSpecial] : byte;
}

// U+0080 has no byte here and becomes '?', though it is below 0x100, because byte 0x80 means
// U+20AC.
char FromUnicode(char32_t codePoint) {
    if (codePoint <= 0xFF && !IsSpecial(codePoint))
        return static_cast<char>(codePoint);
    const auto found = std::ranges::find(kSpecial, codePoint);
    return found == kSpecial.end() ? '?' : static_cast<char>(kFirstSpecial + (found - kSpecial.begin()));
}

std::string ToUtf8(std::string_view text) {
    // Most texts, and every path that the system names itself, are ASCII, which is the same bytes in both.
    const auto plain = std::ranges::find_if(text, [](char c) { return static_cast<uint8_t>(c) >= kFirstSpecial; });
    std::string utf8(text.begin(), plain);
    if (plain == text.end())
        return utf8;
    utf8.reserve(text.size() + text.size() / 2);
    // Goes on from the first byte that is not ASCII. Three bytes are enough, as no code point in
    // the table passes 0xFFFF: 0x80 becomes E2 82 AC, and 0xE9 becomes C3 A9.
    for (const char c : text.substr(utf8.size())) {
        const char32_t codePoint = ToUnicode(c);
        if (codePoint < 0x80) {
            utf8 += c;
            continue;
        }
        if (codePoint < 0x800) {
            utf8 += static_cast<char>(0xC0 | codePoint >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | codePoint >> 12);
            utf8 += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return utf8;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeWellFormed(text))
            return false;
    }
    return true;
}

std::string FromUtf8(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    while (!utf8.empty())
        text += FromUnicode(TakeCodePoint(utf8));
    return text;
}

char ToUpper(char c) {
    return kToUpper[static_cast<uint8_t>(c)];
}

char ToLower(char c) {
    return kToLower[static_cast<uint8_t>(c)];
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = ToUpper(c);
    return upper;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = ToLower(c);
    return lower;
}

// Orders by the lower-case byte, not by alphabet: 'é' (0xE9) comes after 'z' (0x7A). Only the sign
// of the result matters, and a text that begins another comes before it.
int CompareNoCase(std::string_view a, std::string_view b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (const int difference = static_cast<uint8_t>(ToLower(a[i])) - static_cast<uint8_t>(ToLower(b[i])))
            return difference;
    }
    return (a.size() > b.size()) - (a.size() < b.size());
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

}  // namespace Cp1252
