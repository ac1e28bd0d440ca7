#pragma once

// A reader of the delimited tax files, written apart from the generators so that it cannot share their faults. The
// test describes the layout: the record types in file order, each with the names of its fields and the record it sits
// under. The reader splits the file into records and checks what the layout alone decides: the form of every line,
// the number of fields, the order and nesting of the records and blocks, every block's opening and closing counts,
// every 9900 count and the 9999 count, and the EAD line. What depends on the figures (items cited in block 0, analytic
// lines adding up) the test checks through the look-ups.
//
//     const fiscal::Layout layout{.blocks = "0C9", .records = {
//         {"0000", "COD_VER DT_INI"}, {"0200", "COD_ITEM DESCR_ITEM"},
//         {"C400", "COD_MOD ECF_FAB"}, {"C405", "DT_DOC CRZ", "C400"}}};
//     const fiscal::TaxFile file(bytes, layout);
//     EXPECT_THAT(file.Problems(), IsEmpty());
//     for (const fiscal::Record* day : file.All("C405"))
//         total += fiscal::Cents((*day)["VL_BRT"]);

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fiscal {

struct RecordType {
    // The fields are named in one text, separated by blanks; the record's name is not among them.
    RecordType(std::string_view name, std::string_view fields, std::string_view parent = {});

    std::string name;
    std::vector<std::string> fields;
    // Empty: directly in its block (under the block's opening record), or at the top of a file without blocks.
    std::string parent;
};

struct Layout {
    // "|name|field|...|field|", or, with quoted, "field","field" with no name.
    char separator = '|';
    bool quoted = false;
    // The letters of the blocks in file order. Each block is opened by x001 with its IND_MOV and closed by x990 with
    // its number of lines; block 9 holds a 9900 line for each record type and 9990, and 9999 closes the file with the
    // number of its lines. The reader knows these records. Empty: a file without blocks or counts.
    std::string blocks;
    // Types that the file has but that 9900 does not list.
    std::set<std::string, std::less<>> unlisted;
    // Blocks whose opening declares no movement (IND_MOV 1) whatever lines follow it. A layout may also give an
    // opening record more fields than IND_MOV by listing it, with every other opening and closing record, after its
    // own records.
    std::string withoutMovement;
    // Whether the file ends with the EAD line.
    bool signedEad = false;
    std::vector<RecordType> records;
};

struct Record {
    // Throws std::out_of_range for a field that the record's type lacks.
    const std::string& operator[](std::string_view field) const;

    std::string name;
    std::vector<std::string> fields;
    int line = 0;  // from 1
    const RecordType* type = nullptr;
    int parent = -1;  // the index of the record it sits under
};

class TaxFile {
public:
    // The file's bytes, as they were written.
    TaxFile(std::string_view bytes, const Layout& layout);
    TaxFile(const TaxFile&) = delete;

    // One line of text for each fault, at most a hundred; empty for a sound file.
    const std::vector<std::string>& Problems() const { return m_problems; }

    // Without the EAD line.
    const std::vector<Record>& Records() const { return m_records; }
    std::vector<const Record*> All(std::string_view type) const;
    // Of that type, at any depth below the record.
    std::vector<const Record*> Under(const Record& record, std::string_view type) const;
    // The record that this one sits under; null at the top.
    const Record* Parent(const Record& record) const;
    // The whole line, to show in a failure.
    static std::string Text(const Record& record);

    // Each value of `field` in records of type `citing` that is missing from the values of `field` in `cited`. An empty
    // value cites nothing.
    std::vector<std::string> Missing(std::string_view citing, std::string_view field, std::string_view cited,
                                     std::string_view citedField) const;

    // The sum, in units of the last decimal, of a field of the records of a type below the record.
    int64_t SumUnder(const Record& record, std::string_view type, std::string_view field, int decimals = 2) const;

private:
    void Split(std::string_view bytes);
    void Nest();
    void CheckBlocks();
    void CheckCounts();
    void Problem(const Record* record, const std::string& text);
    const RecordType* Type(std::string_view name) const;

    Layout m_layout;  // with the records that the reader knows
    std::vector<Record> m_records;
    std::vector<std::string> m_problems;
};

// "1234,56" as 123456 with two decimals; "-0,50" as -50. The text must have exactly that many decimals after a comma
// (none and no comma for 0); any other form throws std::invalid_argument.
int64_t Amount(std::string_view text, int decimals = 2);
inline int64_t Cents(std::string_view text) {
    return Amount(text, 2);
}

}  // namespace fiscal
