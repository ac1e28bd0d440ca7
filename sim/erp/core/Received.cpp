#include "sim/erp/Received.h"

#include <sstream>

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "sim/erp/core/Storage.h"

namespace sim::erp {
namespace {

std::string PathOf(std::string_view company) {
    return PathInErp("received/" + std::string(company) + ".jsonl");
}

}  // namespace

std::vector<Json> Received(std::string_view kind, std::string_view company) {
    std::vector<Json> documents;
    std::istringstream lines(platform::FileExists(PathOf(company)) ? platform::ReadFile(PathOf(company)) : "");
    for (std::string line; std::getline(lines, line);) {
        Json document = Json::parse(line);
        Recode(document, Cp1252::FromUtf8);
        if (document.at("kind") == kind)
            documents.push_back(std::move(document));
    }
    return documents;
}

void AddReceived(std::string_view company, std::vector<Json> documents) {
    std::string lines;
    for (Json& document : documents) {
        Recode(document, Cp1252::ToUtf8);
        lines += document.dump() + "\n";
    }
    const std::string path = PathOf(company);
    platform::CreateFolders(platform::ParentFolder(path));
    if (!platform::FileExists(path))
        platform::CreateFileWithContent(path, "");
    platform::File(path, platform::OpenMode::Append).Append(platform::AsBytes(lines));
}

}  // namespace sim::erp
