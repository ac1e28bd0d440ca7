#pragma once

#include <string>
#include <vector>

#include "platform/File.h"
#include "sim/erp/Company.h"

// The documents that a company has taken (Received.h), held by one call at a time. Beside the file of documents an
// index keeps an empty file for each book that a document entered under its integration record, and the length of the
// file of documents that it covers. A call thus looks up only its own documents, however many came before, and the
// index catches up with whatever the file of documents gained since, as after a call that died between the two.
namespace sim::erp {

class Ledger {
public:
    // Waits for its turn and brings the index up to date. Throws platform::FileError.
    explicit Ledger(std::string_view company);

    // `reference` is the "document" member of a taken document.
    bool Entered(std::string_view kind, const Json& reference, std::string_view book) const;

    // In their order; each in its own line.
    void Add(std::vector<Json> documents);

private:
    void CatchUp();
    void Forget();
    uint64_t Covered() const;
    std::string EntryOf(std::string_view kind, const Json& reference, std::string_view book) const;

    std::string documents_;
    std::string index_;
    platform::File turn_;
};

}  // namespace sim::erp
