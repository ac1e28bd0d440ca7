#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sim/ecf/core/State.h"

// The simulator's own reading and writing of values. It shares nothing with the drivers, so that it can disagree.
namespace sim::ecf {

enum class Reason {
    NoAnswer,
    BadArgument,
    PaperOut,
    Hardware,
    WrongState,  // the command does not fit the open document
    DayClosed,
    ReductionPending,
    RateNotProgrammed,
    PaymentFormNotProgrammed,
    TotaliserNotProgrammed,
    ReportNotProgrammed,
    NotPaid,
    CannotCancel,
    NoRoom,
    NothingRecorded,
    FileError,
};

// Thrown when the printer or its library refuses a command. A refused command changes nothing.
struct Refusal {
    Reason reason;
};

void Require(bool condition, Reason otherwise = Reason::BadArgument);

// Arguments. Each refuses what is not exactly of its form.
std::string TextArg(const char* text, size_t maxLength, size_t minLength = 0);
int64_t DigitsArg(std::string_view text, size_t minDigits, size_t maxDigits);
int64_t DecimalArg(std::string_view text, size_t decimals);  // "12,50" with 2 decimals is 1250; "12" with 0 is 12
Cents MoneyArg(std::string_view text);                       // "1234,56"
char ChoiceArg(std::string_view text, std::string_view letters);
bool FlagArg(int32_t number);                          // 0 or 1
int64_t ItemArg(std::string_view text);                // "001" to "999"
int64_t Thousandths(int64_t value, int64_t decimals);  // of a value with up to three decimals
Cents WholeCents(int64_t thousandths);
// The pattern is made of "dd", "mm", "yy" or "yyyy" and separators.
uint32_t DateArg(std::string_view text, std::string_view pattern);
// The pattern is made of "hh", "mm", "ss" and separators.
uint32_t TimeArg(std::string_view text, std::string_view pattern);

// Replies and print.
std::string Digits(int64_t value, size_t width);  // zeros in front; a counter that overflows starts again
std::string Left(std::string_view text, size_t width);
std::string Decimal(int64_t value, size_t decimals);  // "1.234,56"
std::string Money(Cents value);
std::string DateText(uint32_t date, std::string_view pattern = "dd/mm/yyyy");
std::string TimeText(uint32_t time, std::string_view pattern = "hh:mm:ss");
std::string Stamp(Moment moment);  // ddmmyyyyhhmmss
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Without(std::string text, std::initializer_list<std::string_view> sequences);
bool SameName(std::string_view a, std::string_view b);  // ignores case and trailing blanks

// `count` slots, each written by slot(index).
template <class Slot>
std::string Slots(size_t count, std::string_view separator, Slot slot) {
    std::vector<std::string> pieces;
    for (size_t i = 0; i < count; ++i)
        pieces.push_back(slot(i));
    return Join(pieces, separator);
}

// An element, or an empty one for an unused slot.
template <class T>
T At(const std::vector<T>& slots, size_t index) {
    return index < slots.size() ? slots[index] : T{};
}

template <class T>
T At(const std::map<std::string, T>& totals, const std::string& name) {
    const auto found = totals.find(name);
    return found == totals.end() ? T{} : found->second;
}

int64_t ToSeconds(Moment moment);
Moment FromSeconds(int64_t seconds);

}  // namespace sim::ecf
