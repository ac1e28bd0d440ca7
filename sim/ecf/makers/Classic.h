#pragma once

#include <string>

#include "sim/ecf/core/Call.h"

// The argument and reply forms that the libraries of Bematech, Elgin and Sweda have in common; the others borrow a few.
namespace sim::ecf::classic {

int32_t CodeOf(Reason reason);

// "FF", "II", "NN", a slot ("01") or a rate ("1800", "T1800", "S0500").
Tax TaxArg(const Printer& printer, std::string_view text);
Customer CustomerArg(const char* document, size_t maxDocument, const char* name, const char* address);
bool SimplifiedArg(std::string_view mode);
Range DateRange(std::string_view first, std::string_view last, std::string_view pattern);
Range CounterRange(Range::By by, std::string_view first, std::string_view last, size_t minDigits, size_t maxDigits);
// Type "0" is everything, "1" dates in that pattern, "2" COOs.
Range DownloadRange(std::string_view type, std::string_view first, std::string_view last, std::string_view pattern);

void AdjustItem(Printer& printer, std::string_view item, std::string_view kind, std::string_view unit, Cents amount);
void Total(Printer& printer, std::string_view kind, std::string_view unit, std::string_view amount);
void Total(Printer& printer, std::string_view kind, std::string_view unit, std::string_view surcharge,
           std::string_view discount);
void PrintPlainReport(Printer& printer, std::string_view text);  // opens report 1 when none is open

int32_t Status1(const Printer& printer);
int32_t Status2(const Printer& printer);
int32_t FiscalFlags(const Printer& printer);

std::string Rates(const State& state);
std::string RatePositions(const State& state, bool service, int firstPosition);
std::string PaymentForms(const State& state, size_t amountWidth);
std::string NonFiscalNames(const State& state, size_t slots);
std::string Reports(const State& state);
std::string LastReduction(const Printer& printer);

// The folder of the key "Path" in a library's settings file beside the running program, or the installation folder.
std::string ReplyFile(std::string_view settingsFile, std::string_view name);

// The "type 60" records of the state tax offices, for the day so far.
Lines Type60(const Printer& printer, bool analytic);

}  // namespace sim::ecf::classic
