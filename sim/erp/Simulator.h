#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "sim/erp/DemoShop.h"
#include "sim/erp/Fault.h"
#include "sim/erp/Generated.h"

// How tests and the demo shop set up the simulated ERP of the current installation. The system itself reaches it only
// through PXERPLINK. README.md describes the company file. Everything here throws on failure.
namespace sim::erp {

// Its texts are Windows-1252, as in the rest of the system. To work on one, include "sim/erp/Company.h".
using Json = nlohmann::ordered_json;

// Registers the ERP's folder and its local folder in the installation root, puts the library there, and gives it the demo shop under that
// company code. Call it again for another company.
void Install(std::string_view company = demo::kCompany);

// Puts another build of the library in its place: lib/sim/<file>.so. The empty name removes it.
void InstallLibrary(std::string_view file);

// The functions without a company code are for an ERP that has only one.
Json Inspect(std::string_view company = {});
// Change([](Json& company) { Product(company, demo::kRice.key)["Inativo"] = true; }). The next call sees it.
void Change(const std::function<void(Json&)>& change, std::string_view company = {});

// Adds that many products and customers to those of the file, in place of any generated before.
void Generate(const Generated& generated);

// Gives the authorised printer another serial number, such as that of the model that a test has installed.
void AuthorisePrinter(std::string_view serial);

// The ERP reads the file whenever it is asked. A branch has no certificate until it is given one.
void SetCertificate(uint32_t branch, std::string_view file, std::string_view password);

// Inject({.call = "GetListaFiliais"}) makes that call refuse until ClearFaults.
void Inject(const Fault& fault);
void ClearFaults();

// The names of the calls, as a Fault gives them, since the log was started or last taken.
void StartCallLog();
std::vector<std::string> TakeCalls();

}  // namespace sim::erp
