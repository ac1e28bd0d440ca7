#pragma once

#include <functional>
#include <optional>

#include "sim/erp/Company.h"
#include "sim/erp/Fault.h"

// The simulator's files, in the ERP's installation folder. The library is unloaded after every query and is called by
// many threads and processes at once, so it keeps nothing in memory: a reader finds a whole file, and writers take
// turns.
namespace sim::erp {

// Converts every text, between the files' UTF-8 and the system's Windows-1252.
void Recode(Json& value, std::string (*convert)(std::string_view));

// An absolute path stays as it is.
std::string PathInErp(std::string_view name);

std::vector<std::string> CompanyCodes();
Json LoadCompany(std::string_view code);
void CreateCompany(std::string_view code, std::string_view utf8);
// Nothing is stored when the change throws.
void ChangeCompany(std::string_view code, const std::function<void(Json&)>& change);

void AddFault(const Fault& fault);
void RemoveFaults();
// Counts this call against the faults that name it, and gives the one that is due.
std::optional<Fault> TakeFault(std::string_view call);

inline constexpr std::string_view kCallLog = "calls.log";
// Only while that file exists.
void LogCall(std::string_view call);

}  // namespace sim::erp
