/*
 * Converts between the texts that callers pass or the printer shows and the integers that the
 * state holds. The functions ending in Arg check a text strictly and refuse it through Require,
 * which throws a Refusal, so a value they return is already in range. The others format numbers,
 * dates and names or do the arithmetic on dates and times, and mostly build on Digits and Decimal.
 */
#include "sim/ecf/core/Text.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace sim::ecf {
namespace {

// Splits 20240229 into 2024, 2 and 29 without checking that the day exists; DateArg does that with
// ok().
std::chrono::year_month_day Civil(uint32_t date) {
    return {std::chrono::year(static_cast<int>(date / 10000)), std::chrono::month(date / 100 % 100),
            std::chrono::day(date % 100)};
}

void RequireShape(std::string_view text, std::string_view pattern) {
    Require(text.size() == pattern.size());
    // Pattern characters from 'a' upwards are placeholders, and the rest must match: "dd/mm/yyyy"
    // demands the two slashes. That placeholders hold digits is left to Field.
    for (size_t i = 0; i < text.size(); ++i)
        Require(pattern[i] >= 'a' || text[i] == pattern[i]);
}

uint32_t Field(std::string_view text, std::string_view pattern, std::string_view name) {
    // `name` must occur in the pattern, or substr throws std::out_of_range.
    return static_cast<uint32_t>(DigitsArg(text.substr(pattern.find(name), name.size()), name.size(), name.size()));
}

void Fill(std::string& pattern, std::string_view name, uint32_t value) {
    // Digits keeps the last places, so callers need not cut the value: for "mm", 202403 gives
    // "03".
    if (const size_t at = pattern.find(name); at != std::string::npos)
        pattern.replace(at, name.size(), Digits(value, name.size()));
}

std::string Folded(std::string_view text) {
    // For a text of spaces alone, npos + 1 is 0 and the result is empty.
    std::string folded(text.substr(0, text.find_last_not_of(' ') + 1));
    for (char& letter : folded) {
        // The accented small letters of Windows-1252 also lie 32 above their capitals. ÿ does not,
        // so the range stops at þ.
        if ((letter >= 'a' && letter <= 'z') || (letter >= 'à' && letter <= 'þ'))
            letter = static_cast<char>(letter - ('a' - 'A'));
    }
    return folded;
}

}  // namespace

void Require(bool condition, Reason otherwise) {
    if (!condition)
        throw Refusal{otherwise};
}

std::string TextArg(const char* text, size_t maxLength, size_t minLength) {
    Require(text != nullptr && std::strlen(text) >= minLength && std::strlen(text) <= maxLength);
    return text;
}

int64_t DigitsArg(std::string_view text, size_t minDigits, size_t maxDigits) {
    // The caller's limit also guards against overflow: up to 18 digits fit in an int64_t. Signs,
    // spaces and separators are refused.
    Require(text.size() >= minDigits && text.size() <= maxDigits);
    int64_t value = 0;
    for (const char digit : text) {
        Require(digit >= '0' && digit <= '9');
        value = value * 10 + (digit - '0');
    }
    return value;
}

int64_t DecimalArg(std::string_view text, size_t decimals) {
    constexpr size_t kMaxDigits = 14;
    std::string digits(text);
    if (decimals > 0) {
        // Needs a digit before the comma and exactly `decimals` after it: with 2, "12,34" gives
        // 1234 and ",34" is refused. A second comma fails in DigitsArg.
        Require(text.size() >= decimals + 2 && text[text.size() - decimals - 1] == ',');
        digits.erase(text.size() - decimals - 1, 1);
    }
    return DigitsArg(digits, 1, kMaxDigits);
}

Cents MoneyArg(std::string_view text) {
    return DecimalArg(text, 2);
}

char ChoiceArg(std::string_view text, std::string_view letters) {
    Require(text.size() == 1 && letters.find(text[0]) != std::string_view::npos);
    return text[0];
}

bool FlagArg(int32_t number) {
    Require(number == 0 || number == 1);
    return number == 1;
}

int64_t ItemArg(std::string_view text) {
    const int64_t number = DigitsArg(text, 3, 3);
    // LiveItem reads 0 as the last item, so "000" must not get through as a number.
    Require(number != 0);
    return number;
}

int64_t Thousandths(int64_t value, int64_t decimals) {
    Require(decimals >= 0 && decimals <= 3);
    // 250 with 2 decimals becomes 2500, and 5 with none becomes 5000.
    for (; decimals < 3; ++decimals)
        value *= 10;
    return value;
}

Cents WholeCents(int64_t thousandths) {
    // Refuses a fraction of a cent instead of rounding it: 2500 gives 250, 2505 is refused.
    Require(thousandths % 10 == 0);
    return thousandths / 10;
}

uint32_t DateArg(std::string_view text, std::string_view pattern) {
    RequireShape(text, pattern);
    // "yyyy" must be tried first, since "yy" is found inside it and would read 2024 as 20.
    // Two-digit years belong to the 2000s.
    const bool longYear = pattern.find("yyyy") != std::string_view::npos;
    const uint32_t year = longYear ? Field(text, pattern, "yyyy") : 2000 + Field(text, pattern, "yy");
    const uint32_t date = year * 10000 + Field(text, pattern, "mm") * 100 + Field(text, pattern, "dd");
    Require(Civil(date).ok());
    return date;
}

uint32_t TimeArg(std::string_view text, std::string_view pattern) {
    RequireShape(text, pattern);
    const uint32_t hours = Field(text, pattern, "hh");
    const uint32_t minutes = Field(text, pattern, "mm");
    const uint32_t seconds = Field(text, pattern, "ss");
    Require(hours < 24 && minutes < 60 && seconds < 60);
    return hours * 10000 + minutes * 100 + seconds;
}

std::string Digits(int64_t value, size_t width) {
    // Pads or cuts on the left: with width 3, 7 gives "007" and 12345 gives "345". A minus sign
    // would end up among the zeros, so Decimal takes it off first.
    const std::string digits = std::string(width, '0') + std::to_string(value);
    return digits.substr(digits.size() - width);
}

std::string Left(std::string_view text, size_t width) {
    std::string field(text);
    field.resize(width, ' ');
    return field;
}

std::string Decimal(int64_t value, size_t decimals) {
    if (value < 0)
        return "-" + Decimal(-value, decimals);
    // At least one digit stays before the comma: 5 with 2 decimals becomes "005" and then "0,05".
    std::string text = Digits(value, std::max(std::to_string(value).size(), decimals + 1));
    size_t at = text.size() - decimals;
    text.insert(at, ",");
    // Points go in from right to left, so `at` stays correct: 1234567,89 becomes 1234.567,89 and
    // then 1.234.567,89. Stopping at 3 avoids a leading point.
    while (at > 3)
        text.insert(at -= 3, ".");
    return text;
}

std::string Money(Cents value) {
    return Decimal(value, 2);
}

std::string DateText(uint32_t date, std::string_view pattern) {
    std::string text(pattern);
    // Before "yy", which would otherwise replace the first half of "yyyy".
    Fill(text, "yyyy", date / 10000);
    Fill(text, "yy", date / 10000);
    Fill(text, "mm", date / 100);
    Fill(text, "dd", date);
    return text;
}

std::string TimeText(uint32_t time, std::string_view pattern) {
    std::string text(pattern);
    Fill(text, "hh", time / 10000);
    Fill(text, "mm", time / 100);
    Fill(text, "ss", time);
    return text;
}

std::string Stamp(Moment moment) {
    return DateText(moment.date, "ddmmyyyy") + TimeText(moment.time, "hhmmss");
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i)
        text.append(i == 0 ? std::string_view() : separator).append(pieces[i]);
    return text;
}

std::string Without(std::string text, std::initializer_list<std::string_view> sequences) {
    for (const std::string_view sequence : sequences) {
        // After erasing, the search goes on from the same place. A sequence needs at least one
        // character, or the loop would not end.
        for (size_t at = 0; (at = text.find(sequence, at)) != std::string::npos;)
            text.erase(at, sequence.size());
    }
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    // Case and trailing spaces do not count, but leading spaces do.
    return Folded(a) == Folded(b);
}

int64_t ToSeconds(Moment moment) {
    // Counts from 1970 with no time zone applied; a time of 93000 adds 34,200 seconds.
    const std::chrono::sys_seconds midnight = std::chrono::sys_days(Civil(moment.date));
    return midnight.time_since_epoch().count() + moment.time / 10000 * 3600 + moment.time / 100 % 100 * 60 +
           moment.time % 100;
}

Moment FromSeconds(int64_t seconds) {
    // Undoes ToSeconds for moments from 1970 on; a negative count would give a negative remainder.
    // 34,200 seconds into the day become 93000 again.
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(seconds / 86400))};
    const auto ofDay = static_cast<uint32_t>(seconds % 86400);
    return {static_cast<int>(date.year()) * 10000 + static_cast<unsigned>(date.month()) * 100 +
                static_cast<unsigned>(date.day()),
            ofDay / 3600 * 10000 + ofDay / 60 % 60 * 100 + ofDay % 60};
}

}  // namespace sim::ecf
