#include "sim/ecf/Simulator.h"

#include <algorithm>
#include <iterator>

#include "base/settings/ArquivoIni.h"
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "sim/common/Libraries.h"
#include "sim/ecf/core/Storage.h"

namespace sim::ecf {
namespace {

struct Product {
    Model model;
    int maker;  // as the settings file numbers them
    int firmwareGeneration;
    std::vector<std::string> libraries;
    std::string serial, brand, name, firmware, nationalCode;
};

const Product kProducts[] = {
    {Model::Bematech, 1, 0, {"BemaFI32", "sign_bema"}, "BE101610100000012345", "BEMATECH", "MP-4000 TH FI", "010001"},
    {Model::Bematech0909,
     1,
     1,
     {"BemaFI32", "sign_bema"},
     "BE111610100000012345",
     "BEMATECH",
     "MP-4200 TH FI",
     "010002"},
    {Model::Daruma, 2, 0, {"DarumaFrameWork"}, "DR0916BR000000012345", "DARUMA", "MACH 2", "010000", "081401"},
    {Model::Elgin, 3, 0, {"Elgin"}, "EL051600000000012345", "ELGIN", "ELGIN K", "010005"},
    {Model::Epson, 4, 0, {"InterfaceEpson"}, "EP081610000000012345", "EPSON", "TM-T81 FBIII", "010001", "150801"},
    {Model::Sweda, 5, 0, {"CONVECF"}, "SW031600000000012345", "SWEDA", "IF S-7000 III", "V02", "381001"},
};

// One product for each model.
static_assert(std::size(kProducts) == std::size(kModels));

void InstallLibrary(const std::string& built, const std::string& name) {
    LinkLibrary(built, PathDentroDe(GetPathInstalacao(), name + ".so"));
}

}  // namespace

void Install(Model model) {
    const Product& product = *std::ranges::find(kProducts, model, &Product::model);
    for (const std::string& library : product.libraries)
        InstallLibrary(library, library);
    Change([&](State& state) {
        state.identity.serial = product.serial;
        state.identity.brand = product.brand;
        state.identity.model = product.name;
        state.identity.firmware = product.firmware;
        state.identity.nationalCode = product.nationalCode;
    });
    if (!SetValorIniInteiro(IndiceIni::ImpressoraFiscalFabricante, product.maker) ||
        !SetValorIniInteiro(IndiceIni::ImpressoraFiscalConvenio, product.firmwareGeneration))
        throw platform::FileError(platform::SystemError::GeneralFailure, GetPathArquivoIni(), "not written");
}

void InstallReceiptPrinter() {
    for (const char* name : {"mp2032_1", "mp2032_2", "mp2032_3"})
        InstallLibrary("mp2032", name);
}

State Inspect() {
    return Storage().Load();
}

void Change(const std::function<void(State&)>& change) {
    Storage storage;
    State state = storage.Load();
    change(state);
    storage.Save(state);
}

void Inject(const CallFault& fault) {
    Change([&](State& state) { state.faults.calls.push_back(fault); });
}

std::string Tape() {
    return Cp1252::FromUtf8(ReadIfPresent(kTapeFile));
}

std::string ReceiptTape() {
    return Cp1252::FromUtf8(ReadIfPresent(kReceiptTapeFile));
}

std::vector<std::string> TakeCalls() {
    const Storage lock;
    std::vector<std::string> calls = Separa(ReadIfPresent(kCallsFile), '\0');
    std::erase(calls, "");
    platform::RemoveFile(SimulatorPath(kCallsFile));
    return calls;
}

std::vector<std::pair<std::string, std::string>> TakeReplies() {
    const Storage lock;
    std::vector<std::pair<std::string, std::string>> replies;
    for (const std::string& entry : Separa(ReadIfPresent(kRepliesFile), '\0')) {
        if (const size_t tab = entry.find('\t'); tab != std::string::npos)
            replies.emplace_back(entry.substr(0, tab), entry.substr(tab + 1));
    }
    platform::RemoveFile(SimulatorPath(kRepliesFile));
    return replies;
}

}  // namespace sim::ecf
