/*
 * Sets up and steers the simulated ERP by way of its folder, its linked library and its files.
 * Install comes first, as it registers the folders and creates the company. Changes to company
 * data run through Change, which settles the company code and gives the callback to ChangeCompany.
 * Calls are followed in a log file that StartCallLog empties and TakeCalls reads and empties.
 */
#include "sim/erp/Simulator.h"

#include <sstream>

#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "sim/common/Libraries.h"
#include "sim/erp/core/Storage.h"

namespace sim::erp {
namespace {

std::string CodeOf(std::string_view company) {
    if (!company.empty())
        return std::string(company);
    // Without a code the choice must be unambiguous, so no company at all throws just as two do.
    const std::vector<std::string> codes = CompanyCodes();
    if (codes.size() != 1)
        throw std::logic_error("the simulated ERP has " + std::to_string(codes.size()) + " companies, not one");
    return codes.front();
}

}  // namespace

void Install(std::string_view company) {
    // Folders already registered are kept, which lets a second Install add another company beside
    // the first.
    if (GetPathInstalacao(TipoSistema::Talvo).empty() &&
        !RegistraSistema(TipoSistema::Talvo, platform::PathInRoot("Talvo")))
        throw std::runtime_error("the ERP's folder could not be registered");
    // The ERP's installation on a machine also gives it a local folder, which the shop's report screens ask for.
    if (GetPathLocalTalvo().empty()) {
        const std::string local = PathInErp("Local");
        // Created before it is registered, so that the setting does not name a folder that is
        // missing.
        platform::CreateFolders(local);
        if (!GravaValorRegistro(kChaveFabricante, "LocalTalvo", local))
            throw std::runtime_error("the ERP's local folder could not be registered");
    }
    // Links the standard library each time, so a repeated Install undoes an earlier
    // InstallLibrary.
    InstallLibrary("PXERPLINK");
    LinkProgram("PXRELAT", PathInErp("PXRELAT"));
    CreateCompany(company, platform::ReadFile(SimulatorFile("demo.json")));
}

void InstallLibrary(std::string_view file) {
    // The path is the same whatever the build is called, so a new one takes the place of the old.
    const std::string path = PathInErp("x64/PXERPLINK.so");
    if (file.empty())
        platform::RemoveFile(path);
    else
        LinkLibrary(file, path);
}

Json Inspect(std::string_view company) {
    return LoadCompany(CodeOf(company));
}

void Change(const std::function<void(Json&)>& change, std::string_view company) {
    ChangeCompany(CodeOf(company), change);
}

void Generate(const Generated& generated) {
    Change([&](Json& company) {
        // Braced pairs that begin with a string become a JSON object, not a list of lists.
        company["generated"] = {
            {"products", generated.products}, {"customers", generated.customers}, {"seed", generated.seed}};
    });
}

void AuthorisePrinter(std::string_view serial) {
    // The printer is found by key, so this can be repeated whatever serial it has now.
    Change(
        [&](Json& company) { Get(company["printers"], "PonteiroECF", demo::kPrinter.key)["NumeroSerial"] = serial; });
}

void SetCertificate(uint32_t branch, std::string_view file, std::string_view password) {
    constexpr int kDaysOfWarning = 30;
    Change([&](Json& company) {
        // Replaces the whole certificate, so nothing of an earlier one remains.
        Get(company["branches"], "PonteiroFilial", branch)["certificate"] = {
            {"file", file}, {"Senha", password}, {"DiasAlertaVencimentoCertificado", kDaysOfWarning}};
    });
}

void Inject(const Fault& fault) {
    AddFault(fault);
}

void ClearFaults() {
    RemoveFaults();
}

void StartCallLog() {
    platform::ReplaceFile(PathInErp(kCallLog), "");
}

std::vector<std::string> TakeCalls() {
    // The text is read in full before the log is emptied; the other way round the calls would be
    // lost.
    std::istringstream log(platform::ReadFile(PathInErp(kCallLog)));
    StartCallLog();
    std::vector<std::string> calls;
    for (std::string call; std::getline(log, call);)
        calls.push_back(call);
    return calls;
}

}  // namespace sim::erp
