#pragma once

#include <vector>

#include "sim/erp/Company.h"
#include "sim/erp/DemoShop.h"

// The documents that the ERP has taken, in their order of arrival. README.md describes the file.
namespace sim::erp {

// `kind` is "coupon", "summary" or "preSale".
std::vector<Json> Received(std::string_view kind, std::string_view company = demo::kCompany);
void AddReceived(std::string_view company, std::vector<Json> documents);

}  // namespace sim::erp
