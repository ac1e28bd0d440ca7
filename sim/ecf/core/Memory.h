#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sim/ecf/core/Printer.h"

// Readings of the fiscal memory (MF) and of the detail memory (MFD), as lines. A range that runs backwards is refused.
namespace sim::ecf {

using Lines = std::vector<std::string>;

enum class Memory { Fiscal, Detail, Both };

Lines FiscalMemoryReading(const State& state, const Range& range, bool simplified);  // the first line is its title
Lines DetailMemoryReading(const State& state, const std::vector<JournalLine>& journal, const Range& range);

// The memory as records for the tax office. They have the official types and order, but only the main fields.
Lines TaxOfficeRecords(const State& state, const std::vector<JournalLine>& journal, Memory memory, const Range& range);

std::string RecordPrefix(const State& state, std::string_view type);
std::string TwoColumns(std::string_view left, std::string_view right);
std::vector<std::pair<std::string, Cents>> DayTotals(const Day& day, const std::vector<Rate>& rates);

}  // namespace sim::ecf
