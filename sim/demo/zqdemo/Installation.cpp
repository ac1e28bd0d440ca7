/*
 * Prepares the folder tree that the demo runs in and keeps what the shop was set up with in
 * demo.ini there. The constructor locks the root and settles the choices, SetUp builds the shop
 * step by step, and Server connects when first asked. The clock functions move an offset that is
 * added to the real time, so that days can pass within a run.
 */
#include "sim/demo/zqdemo/Installation.h"

#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "data/access/remote/RegistroHost.h"
#include "data/services/Instalador.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "sim/demo/Shop.h"
#include "sim/demo/TaxOffice.h"
#include "sim/demo/till/Till.h"
#include "sim/erp/Simulator.h"
#include "sim/scale/Scale.h"
#include "ui/devices/ecf/CFAcessoECF.h"

namespace sim::demo {
namespace {

constexpr std::string_view kSection = "Demo";
constexpr std::string_view kPrinterKey = "Printer";
constexpr std::string_view kProductsKey = "Products";
constexpr std::string_view kReadyKey = "Ready";
constexpr int32_t kSession = 1;

// Opened anew for each use, so a read sees what an earlier call wrote. The file's presence also
// marks the root as the demo's.
platform::IniFile Choices() {
    return platform::IniFile(platform::PathInRoot("demo.ini"));
}

platform::FileLock TakeRoot() {
    const std::string root = platform::InstallationRoot();
    // Tested before anything is created, so a root that is refused is left as it was.
    if (!platform::FileExists(Choices().Path()) && platform::FolderExists(platform::PathInRoot("Empresas")))
        throw std::runtime_error(root + " holds an installation that is not the demo's");
    platform::CreateFolders(root);
    std::optional<platform::FileLock> lock = platform::FileLock::TryAcquire(platform::PathInRoot("demo.lock"));
    if (!lock)
        throw std::runtime_error("another demo is running in " + root);
    return std::move(*lock);
}

// What the shop was set up with; for a new one, what is asked for, which is then kept.
std::string Choose(std::string_view key, const std::optional<std::string>& asked, std::string_view otherwise) {
    const std::optional<std::string> kept = Choices().Get(kSection, key);
    // Asking again for the same value is accepted: with 500 products kept, 500 passes and 200
    // throws.
    if (kept && asked && *asked != *kept)
        throw std::runtime_error(Formata("this shop was set up with --%s %s; remove %s or choose another --root",
                                         Minusculas(key), *kept, platform::InstallationRoot()));
    if (kept)
        return *kept;
    const std::string chosen = asked.value_or(std::string(otherwise));
    // Written before the set-up begins, so a set-up that is cut short must be taken up again with
    // the same choices.
    Choices().Set(kSection, key, chosen);
    return chosen;
}

}  // namespace

// The lock comes first, before the choices are read or written, and is held as long as this object
// lives.
Installation::Installation(const Options& options) : lock_(TakeRoot()) {
    std::optional<std::string> printer, products;
    if (options.printer)
        printer = NameOf(*options.printer);
    if (options.products)
        products = std::to_string(*options.products);
    printer_ = PrinterNamed(Choose(kPrinterKey, printer, NameOf(ecf::Model::Bematech)));
    products_ = static_cast<uint32_t>(InteiroInicial(Choose(kProductsKey, products, "0")));
}

bool Installation::IsSetUp() const {
    return Choices().Get(kSection, kReadyKey).has_value();
}

void Installation::SetUp() {
    const std::string programs = platform::ParentFolder(platform::ExecutablePath());
    // The data folder is found beside the programs' folder: for /opt/demo/bin/zqdemo it is
    // /opt/demo/share/zqecf.
    InstalaSistema(ConcatenaPath(platform::ParentFolder(programs), "share/zqecf"), ConcatenaPath(programs, kNomeHost));
    InstalaEmpresa(kCompany);

    OpenShop(Server(), kCompany);
    if (products_ != 0) {
        erp::Generate(Catalogue());
        // Brings the generated products from the ERP to the server. This has to precede
        // CopyReplica, which hands the server's registers to the till.
        Check(Server(), Server().AtualizarBaseDados(kAllTables), "AtualizarBaseDados");
    }
    const std::string serial = InstallPrinter(Server(), printer_);
    // Its models are there to choose from; the till uses it only once it is set up and applied.
    scale::Install();
    SetUpTaxOffice(IdentityOf(kSupervisor));
    AskForTaxOfficeFiles(Server());

    CopyReplica(IdentityOf(kCashier), serial);
    CCFAcessoECF ecf;
    ecf.SetBaseLocal(true);
    Require(ecf, ecf.Inicializa(IdentityOf(kCashier)) == S_OK, "Inicializa");
    EnrolPrinter(ecf);
    // Written last: a step that throws leaves no mark, and the next run goes through the set-up
    // again.
    Choices().Set(kSection, kReadyKey, "1");
}

CCFBufferDados& Installation::Server() {
    // Connects on first use, because the object is built before the host is installed. A failed
    // attempt throws before the mark is set, so the next call tries again.
    if (!connected_)
        Check(server_, server_.Inicializa(IdentityOf(kSupervisor), false), "connecting to the host");
    connected_ = true;
    return server_;
}

CCFDadosInicializa IdentityOf(const User& user) {
    CCFDadosInicializa identity;
    identity.SetEmpresa(kCompany);
    identity.SetUsuario(user.key);
    identity.SetNumeroSessao(kSession);
    return identity;
}

void SetClock(CCFDataEx moment) {
    const platform::Time time = platform::FromLocalTime({moment.GetAno(), moment.GetMes(), moment.GetDia(),
                                                         moment.GetHoras(), moment.GetMinutos(), moment.GetSegundos()});
    // Adds the distance from the present shown time to the offset. Rounding up avoids stopping
    // short: from 07:00:00.4 to 08:00:00 are 3599.6 s, which become 3600 and show 08:00:00.4,
    // where 3599 would still show 07:59:59.4.
    platform::SetClockOffset(platform::ClockOffset() + std::chrono::ceil<std::chrono::seconds>(time - platform::Now()));
}

void AdvanceClock(CCFDataEx moment) {
    if (moment > CCFDataEx::Agora())
        SetClock(moment);
}

}  // namespace sim::demo
