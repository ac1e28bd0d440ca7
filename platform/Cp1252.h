#pragma once

#include <string>
#include <string_view>

// Windows-1252, the encoding of every text inside the system. Nothing here depends on the C locale.
namespace Cp1252 {

// Every byte converts and comes back: the five unassigned ones stand for the control characters of the same number.
std::string ToUtf8(std::string_view text);

// True when every byte belongs to a well-formed sequence: a text in another encoding rarely is.
bool IsUtf8(std::string_view text);

// A character that Windows-1252 lacks, or a malformed sequence, becomes '?'.
std::string FromUtf8(std::string_view utf8);

char32_t ToUnicode(char c);
char FromUnicode(char32_t codePoint);

char ToUpper(char c);
char ToLower(char c);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Negative, zero or positive, by the unsigned bytes of the lower-case forms. Accents count.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualNoCase(std::string_view a, std::string_view b);

// Orders the keys of a map or a set without regard to case.
struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareNoCase(a, b) < 0; }
};

}  // namespace Cp1252
