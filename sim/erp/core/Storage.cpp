/*
 * Keeps the simulator's state as JSON files: one per company and one for the faults. Loading
 * converts the text to Windows-1252 and saving converts it back. ChangeCompany and the functions
 * that alter the faults load, change and save within one turn, or a slower writer would undo what
 * another had just stored.
 */
#include "sim/erp/core/Storage.h"

#include "base/settings/Paths.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"

namespace sim::erp {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Complaint, result, code, server, field, kind, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Fault, call, complaint, after, times, kill, crash)

namespace {

constexpr std::string_view kCompanies = "companies";
constexpr std::string_view kExtension = ".json";
constexpr std::string_view kFaults = "faults.json";

std::string CompanyPath(std::string_view code) {
    return ConcatenaPath(PathInErp(kCompanies), std::string(code) + std::string(kExtension));
}

// One lock serves the companies and the faults. The turn goes with the returned object, so the
// caller keeps it in a local until it has saved.
platform::File TakeTurn() {
    platform::File folder = platform::File::OpenFolder(PathInErp(kCompanies));
    folder.Lock();
    return folder;
}

Json Load(const std::string& path) {
    Json content = Json::parse(platform::ReadFile(path));
    Recode(content, Cp1252::FromUtf8);
    return content;
}

void Save(const std::string& path, Json content) {
    // Must come before dump, which throws on text that is not valid UTF-8.
    Recode(content, Cp1252::ToUtf8);
    platform::ReplaceFile(path, content.dump(2) + "\n");
}

std::vector<Fault> LoadFaults() {
    const std::string path = PathInErp(kFaults);
    return platform::FileExists(path) ? nlohmann::json(Load(path)).get<std::vector<Fault>>() : std::vector<Fault>();
}

void SaveFaults(const std::vector<Fault>& faults) {
    Save(PathInErp(kFaults), nlohmann::json(faults));
}

}  // namespace

void Recode(Json& value, std::string (*convert)(std::string_view)) {
    if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        text = convert(text);
    } else if (value.is_structured()) {
        // Walks the values of arrays and objects; member names, numbers and booleans stay as they
        // are.
        for (Json& member : value)
            Recode(member, convert);
    }
}

std::string PathInErp(std::string_view name) {
    return name.starts_with('/') ? std::string(name) : PathDentroDe(GetPathInstalacao(TipoSistema::Talvo), name);
}

std::vector<std::string> CompanyCodes() {
    std::vector<std::string> codes = platform::ListFiles(PathInErp(kCompanies), "*.json");
    for (std::string& code : codes)
        code.resize(code.size() - kExtension.size());
    return codes;
}

Json LoadCompany(std::string_view code) {
    return Load(CompanyPath(code));
}

void CreateCompany(std::string_view code, std::string_view utf8) {
    platform::CreateFolders(PathInErp(kCompanies));
    platform::ReplaceFile(CompanyPath(code), utf8);
}

void ChangeCompany(std::string_view code, const std::function<void(Json&)>& change) {
    const platform::File turn = TakeTurn();
    Json company = LoadCompany(code);
    change(company);
    Save(CompanyPath(code), std::move(company));
}

void AddFault(const Fault& fault) {
    const platform::File turn = TakeTurn();
    std::vector<Fault> faults = LoadFaults();
    faults.push_back(fault);
    SaveFaults(faults);
}

void RemoveFaults() {
    const platform::File turn = TakeTurn();
    platform::RemoveFile(PathInErp(kFaults));
}

std::optional<Fault> TakeFault(std::string_view call) {
    // Looked at without the turn, so calls do not queue when there are no faults. The file may go
    // before the turn comes; LoadFaults then gives an empty list.
    if (!platform::FileExists(PathInErp(kFaults)))
        return std::nullopt;
    const platform::File turn = TakeTurn();
    std::vector<Fault> faults = LoadFaults();
    // The first unspent fault for the call is the only one that counts; a second one waits until
    // it is spent.
    const auto fault = std::ranges::find_if(faults, [&](const Fault& f) { return f.call == call && f.times != 0; });
    if (fault == faults.end())
        return std::nullopt;
    // With after 2 and times 1, two calls lower after to 0 and pass, the third gets the fault and
    // lowers times to 0, and the fourth finds nothing. A negative times is not lowered, so that
    // fault stays due.
    const bool due = fault->after == 0;
    if (!due || fault->times > 0) {
        --(due ? fault->times : fault->after);
        SaveFaults(faults);
    }
    return due ? std::optional(*fault) : std::nullopt;
}

void LogCall(std::string_view call) {
    if (const std::string path = PathInErp(kCallLog); platform::FileExists(path))
        platform::File(path, platform::OpenMode::Append).Append(platform::AsBytes(std::string(call) + "\n"));
}

}  // namespace sim::erp
