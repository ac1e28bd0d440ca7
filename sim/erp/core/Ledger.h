#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/File.h"
#include "sim/erp/Company.h"

// The documents that a company has taken (Received.h), held by one call at a time. Beside the file of documents an
// index keeps, for each kind of document and month and operation of its integration record, a file with a byte at the
// record's position whose bits are the books that the documents under that record entered; and the length of the file
// of documents that it covers. A call thus reads and writes only what its own documents need, however many came
// before, and the index catches up with whatever the file of documents gained since, as after a call that died between
// the two.
namespace sim::erp {

class Ledger {
public:
    // Waits for its turn and brings the index up to date. Throws platform::FileError.
    explicit Ledger(std::string_view company);

    // `reference` is the "document" member of a taken document; `book` one of "stock", "finance", "fiscal" and
    // "accounting".
    bool Entered(std::string_view kind, const Json& reference, std::string_view book);

    // In their order; each in its own line.
    void Add(std::vector<Json> documents);

private:
    void CatchUp();
    void Forget();
    void Enter(const Json& document);
    void Count(uint64_t length);
    uint64_t Covered() const;
    // Null when it does not exist and is not to be made.
    platform::File* BooksOf(std::string_view kind, const Json& reference, bool make);

    std::string documents_;
    std::string index_;
    platform::File turn_;
    uint64_t covered_ = 0;
    bool cutShort_ = false;  // the file of documents ends in a line that a crash cut short
    std::map<std::string, platform::File, std::less<>> books_;
};

}  // namespace sim::erp
