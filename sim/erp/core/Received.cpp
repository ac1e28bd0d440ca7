#include "sim/erp/Received.h"

#include <charconv>
#include <sstream>

#include "base/settings/Paths.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "sim/erp/core/Ledger.h"
#include "sim/erp/core/Storage.h"

namespace sim::erp {
namespace {

constexpr std::string_view kLength = "length";

std::string PathOf(std::string_view company) {
    return PathInErp("received/" + std::string(company) + ".jsonl");
}

std::string IndexOf(std::string_view company) {
    return PathInErp("received/" + std::string(company) + ".index");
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
    Ledger(company).Add(std::move(documents));
}

Ledger::Ledger(std::string_view company) : documents_(PathOf(company)), index_(IndexOf(company)) {
    platform::CreateFolders(index_);
    turn_ = platform::File::OpenFolder(index_);
    turn_.Lock();
    CatchUp();
}

bool Ledger::Entered(std::string_view kind, const Json& reference, std::string_view book) const {
    return platform::FileExists(EntryOf(kind, reference, book));
}

void Ledger::Add(std::vector<Json> documents) {
    std::string lines;
    for (Json& document : documents) {
        Recode(document, Cp1252::ToUtf8);
        lines += document.dump() + "\n";
    }
    if (lines.empty())
        return;
    platform::File(documents_, platform::OpenMode::Append).Append(platform::AsBytes(lines));
    CatchUp();
}

// Only whole lines count: a line that a crash cut short is left for the one that completes it.
void Ledger::CatchUp() {
    const std::optional<platform::FileInfo> file = platform::GetFileInfo(documents_);
    const uint64_t size = file ? file->size : 0;
    uint64_t covered = Covered();
    if (size < covered) {
        Forget();
        covered = 0;
    }
    if (size == covered)
        return;
    std::string tail(size - covered, '\0');
    tail.resize(platform::File(documents_, platform::OpenMode::Read)
                    .ReadAt(covered, {reinterpret_cast<uint8_t*>(tail.data()), tail.size()}));
    tail.resize(tail.rfind('\n') + 1);
    if (tail.empty())
        return;
    std::istringstream lines(tail);
    for (std::string line; std::getline(lines, line);) {
        const Json document = Json::parse(line);
        if (!document.contains("document"))
            continue;
        for (const Json& book : document.value("booked", Json::array())) {
            try {
                platform::File(
                    EntryOf(document.at("kind").get<std::string>(), document.at("document"), book.get<std::string>()),
                    platform::OpenMode::CreateNew);
            } catch (const platform::FileError& error) {
                if (error.Code() != platform::SystemError::FileExists)
                    throw;
            }
        }
    }
    // The entries must be on the disk before the length that counts them.
    platform::File::OpenFolder(index_).Sync();
    platform::ReplaceFile(ConcatenaPath(index_, kLength), std::to_string(covered + tail.size()));
}

// For a file of documents that was emptied or replaced: the index starts again from nothing.
void Ledger::Forget() {
    for (const std::string& name : platform::ListFiles(index_))
        platform::RemoveFile(ConcatenaPath(index_, name));
}

// An index that cannot tell what it covers is built again.
uint64_t Ledger::Covered() const {
    const std::string path = ConcatenaPath(index_, kLength);
    const std::string text = platform::FileExists(path) ? platform::ReadFile(path) : "";
    uint64_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    return error == std::errc() && end == text.data() + text.size() ? length : 0;
}

std::string Ledger::EntryOf(std::string_view kind, const Json& reference, std::string_view book) const {
    return ConcatenaPath(index_, std::string(kind) + "." + reference.at("position").dump() + "." +
                                     reference.at("month").dump() + "." + reference.at("operation").dump() + "." +
                                     std::string(book));
}

}  // namespace sim::erp
