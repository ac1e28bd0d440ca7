/*
 * Appends the documents a company took to a file of JSON lines, reads them back by kind, and
 * answers which books an integration record has entered. Building a Ledger takes the turn and
 * catches up; Entered and Add then work on that state. Writing goes in a fixed order: the lines,
 * the bytes of the books, then the length that covers them. A stop in between leaves the length
 * behind, and the next CatchUp enters the rest again, which does no harm since entering only sets
 * bits.
 */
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

// The bit is the place in the list: "stock" 1, "finance" 2, "fiscal" 4, "accounting" 8. Index
// files hold these bits, so a changed order would misread the existing ones.
uint8_t BitOf(std::string_view book) {
    constexpr std::string_view kBooks[] = {"stock", "finance", "fiscal", "accounting"};
    const auto found = std::ranges::find(kBooks, book);
    if (found == std::end(kBooks))
        throw std::logic_error("the ERP keeps no book " + std::string(book));
    return static_cast<uint8_t>(1u << (found - std::begin(kBooks)));
}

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

bool Ledger::Entered(std::string_view kind, const Json& reference, std::string_view book) {
    platform::File* books = BooksOf(kind, reference, /*make=*/false);
    uint8_t entered = 0;
    // The byte 3 stands for stock and finance: asked for "finance", 3 & 2 is 2 and true; for
    // "fiscal", 3 & 4 is 0. No file, or a position past its end, means not entered.
    return books != nullptr && books->ReadAt(reference.at("position").get<uint32_t>(), {&entered, 1}) == 1 &&
           (entered & BitOf(book)) != 0;
}

// The documents are entered as they stand, unless the file held more than the index covered.
void Ledger::Add(std::vector<Json> documents) {
    std::string lines = cutShort_ ? "\n" : "";
    for (Json& document : documents) {
        Recode(document, Cp1252::ToUtf8);
        lines += document.dump() + "\n";
    }
    if (documents.empty())
        return;
    platform::File file(documents_, platform::OpenMode::Append);
    // With 500 bytes covered and 500 in the file, 120 new bytes make Count store 620. Any other
    // size means lines that the index lacks, and CatchUp reads them together with the new ones.
    const uint64_t before = file.Size();
    file.Append(platform::AsBytes(lines));
    if (cutShort_ || before != covered_) {
        CatchUp();
        return;
    }
    for (const Json& document : documents)
        Enter(document);
    Count(before + lines.size());
}

// A line that a crash cut short was never answered, so it holds no document that the ERP took.
void Ledger::CatchUp() {
    const std::optional<platform::FileInfo> file = platform::GetFileInfo(documents_);
    const uint64_t size = file ? file->size : 0;
    covered_ = Covered();
    if (size < covered_) {
        Forget();
        covered_ = 0;
    }
    std::string tail(size - covered_, '\0');
    if (!tail.empty())
        tail.resize(platform::File(documents_, platform::OpenMode::Read)
                        .ReadAt(covered_, {reinterpret_cast<uint8_t*>(tail.data()), tail.size()}));
    cutShort_ = !tail.empty() && tail.back() != '\n';
    // Without a newline rfind gives npos, and npos + 1 is 0: the tail empties and the covered
    // length stays. Otherwise the rest after the last newline is left for a later call.
    tail.resize(tail.rfind('\n') + 1);
    if (tail.empty())
        return;
    std::istringstream lines(tail);
    for (std::string line; std::getline(lines, line);) {
        // A line that does not parse gives a discarded value, not an exception, and is passed
        // over. Such is a cut line that Add has since closed with a newline.
        if (const Json document = Json::parse(line, nullptr, /*allow_exceptions=*/false); document.is_object())
            Enter(document);
    }
    Count(covered_ + tail.size());
}

// For a file of documents that was emptied or replaced: the index starts again from nothing.
void Ledger::Forget() {
    // Open files go first, or BooksOf would keep handing out files that are removed below.
    books_.clear();
    for (const std::string& name : platform::ListFiles(index_))
        platform::RemoveFile(ConcatenaPath(index_, name));
}

void Ledger::Enter(const Json& document) {
    // Pre-sales have a "reference" in place of "document" and so stay out of the index.
    if (!document.contains("document"))
        return;
    const Json& reference = document.at("document");
    uint8_t books = 0;
    for (const Json& book : document.value("booked", Json::array()))
        books |= BitOf(book.get<std::string>());
    if (books == 0)
        return;
    platform::File& file = *BooksOf(document.at("kind").get<std::string>(), reference, /*make=*/true);
    const uint32_t position = reference.at("position").get<uint32_t>();
    uint8_t entered = 0;
    // Other books may be marked here already: a stored 1 with 2 for finance becomes 3, and
    // entering the same again leaves 3.
    file.ReadAt(position, {&entered, 1});
    entered |= books;
    file.WriteAt(position, {&entered, 1});
}

// The books must be on the disk before the length that counts them.
void Ledger::Count(uint64_t length) {
    for (auto& [name, file] : books_)
        file.Sync();
    platform::ReplaceFile(ConcatenaPath(index_, kLength), std::to_string(length));
    covered_ = length;
}

// An index that cannot tell what it covers is built again.
uint64_t Ledger::Covered() const {
    const std::string path = ConcatenaPath(index_, kLength);
    const std::string text = platform::FileExists(path) ? platform::ReadFile(path) : "";
    uint64_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    return error == std::errc() && end == text.data() + text.size() ? length : 0;
}

platform::File* Ledger::BooksOf(std::string_view kind, const Json& reference, bool make) {
    const std::string name =
        std::string(kind) + "." + reference.at("month").dump() + "." + reference.at("operation").dump();
    if (const auto open = books_.find(name); open != books_.end())
        return &open->second;
    const std::string path = ConcatenaPath(index_, name);
    if (!make && !platform::FileExists(path))
        return nullptr;
    // A map does not move its elements, so the pointer holds while other files are opened, until
    // Forget.
    return &books_.emplace(name, platform::File(path, platform::OpenMode::OpenOrCreate)).first->second;
}

}  // namespace sim::erp
