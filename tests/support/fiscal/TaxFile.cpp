/*
 * Reads the bytes of a line-based tax file against a layout, gathers its structural faults as text
 * and then answers queries on the records. The constructor works in a fixed order: Split turns
 * lines into records and finds their types, Nest links each record it can place to its parent by
 * index, and a layout with blocks then has its block order and control totals checked. Structural
 * faults go through Problem into one capped list, while reading an absent field or a malformed
 * amount throws. The queries walk m_records in file order, and those about nesting rely on the
 * links that Nest left.
 */
#include "tests/support/fiscal/TaxFile.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace fiscal {
namespace {

constexpr size_t kMostProblems = 100;
constexpr size_t kSignatureDigits = 256;

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Signs, blanks and the empty string fail, which makes this stricter than std::stoll: that one
// skips leading blanks, takes a sign and ignores what follows the digits.
bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Judges the shape alone: EAD and 256 lowercase hex digits, 259 characters in all. Uppercase
// digits fail.
bool IsEadLine(std::string_view line) {
    return line.size() == 3 + kSignatureDigits && line.starts_with("EAD") &&
           std::ranges::all_of(line.substr(3), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The std::string is needed, as a char plus a bare literal would be pointer arithmetic. 'C' gives
// C001.
std::string BlockOpening(char block) {
    return block + std::string("001");
}

std::string BlockClosing(char block) {
    return block + std::string("990");
}

// 0000 is not among them, so Nest tests for it separately. The length test must come first, since
// substr(1) throws on an empty name.
bool IsControl(std::string_view name) {
    return name.size() == 4 && (name.substr(1) == "001" || name.substr(1) == "990" || name == "9900" || name == "9999");
}

}  // namespace

// The words of fields must stand in the order of the columns: Record::operator[] takes a word's
// position as the index of the value.
RecordType::RecordType(std::string_view name, std::string_view fields, std::string_view parent)
    : name(name), fields(Words(fields)), parent(parent) {}

// A line with too few fields can be read as far as it goes: with two values for three names, only
// the third name throws. A record without a type throws for every name.
const std::string& Record::operator[](std::string_view field) const {
    if (type != nullptr) {
        const auto found = std::ranges::find(type->fields, field);
        if (found != type->fields.end() && static_cast<size_t>(found - type->fields.begin()) < fields.size())
            return fields[found - type->fields.begin()];
    }
    throw std::out_of_range("record " + name + " at line " + std::to_string(line) + " has no field " +
                            std::string(field));
}

// Gives the amount as an integer in its smallest unit, so that sums are exact: with 2 decimals
// "12,50" gives 1250 and "-0,05" gives -5. The decimals must be there in full, so "12,5" and "12"
// throw, and with 0 decimals a comma throws.
int64_t Amount(std::string_view text, int decimals) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const size_t comma = digits.find(',');
    const std::string_view units = digits.substr(0, comma);
    const std::string_view fraction = comma == std::string_view::npos ? "" : digits.substr(comma + 1);
    const bool wellFormed =
        IsNumber(units) && (decimals == 0 ? comma == std::string_view::npos
                                          : fraction.size() == static_cast<size_t>(decimals) && IsNumber(fraction));
    // Fifteen digits of units and three decimals make 18 digits, which an int64_t still holds.
    if (!wellFormed || units.size() > 15)
        throw std::invalid_argument("not an amount with " + std::to_string(decimals) + " decimals: \"" +
                                    std::string(text) + "\"");
    const int64_t value = std::stoll(std::string(units) + std::string(fraction));
    return negative ? -value : value;
}

TaxFile::TaxFile(std::string_view bytes, const Layout& layout) : m_layout(layout) {
    // m_layout is a copy, so the control records can be added to it. This must come before Split,
    // which keeps pointers into m_layout.records that a growing vector would invalidate. The order
    // of adding counts too, because Nest takes a record's position in the layout as its expected
    // order.
    if (!m_layout.blocks.empty()) {
        for (const char block : m_layout.blocks) {
            m_layout.records.emplace_back(BlockOpening(block), "IND_MOV");
            m_layout.records.emplace_back(BlockClosing(block), "QTD_LIN");
        }
        m_layout.records.emplace_back("9900", "REG_BLC QTD_REG_BLC", "9001");
        m_layout.records.emplace_back("9999", "QTD_LIN");
    }
    Split(bytes);
    Nest();
    if (!m_layout.blocks.empty()) {
        CheckBlocks();
        CheckCounts();
    }
}

void TaxFile::Problem(const Record* record, const std::string& text) {
    // The hundredth fault is the last one written out. The next adds "... and more", which brings
    // the size to 101 and silences the rest.
    if (m_problems.size() == kMostProblems)
        m_problems.emplace_back("... and more");
    if (m_problems.size() > kMostProblems)
        return;
    m_problems.push_back(
        record == nullptr ? text : "line " + std::to_string(record->line) + " (" + record->name + "): " + text);
}

const RecordType* TaxFile::Type(std::string_view name) const {
    const auto found = std::ranges::find(m_layout.records, name, &RecordType::name);
    return found == m_layout.records.end() ? nullptr : &*found;
}

void TaxFile::Split(std::string_view bytes) {
    if (!bytes.empty() && !bytes.ends_with("\r\n"))
        Problem(nullptr, "the file does not end with CR LF");
    std::vector<std::string_view> lines;
    // A final CR LF leaves start at the end of bytes, so it adds no empty line. A last line
    // without CR LF is still taken.
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = std::min(bytes.find("\r\n", start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    // The EAD line goes before records are made, so neither the block checks nor the total in 9999
    // see it.
    if (m_layout.signedEad) {
        if (lines.empty() || !IsEadLine(lines.back()))
            Problem(nullptr, "the file does not end with an EAD line");
        else
            lines.pop_back();
    }

    for (const std::string_view line : lines) {
        Record& record = m_records.emplace_back();
        // A record is added for every remaining line, even a malformed one, so the size of
        // m_records is the line number.
        record.line = static_cast<int>(m_records.size());
        if (line.find_first_of("\r\n") != std::string_view::npos)
            Problem(&record, "a lone CR or LF inside the line");
        std::vector<std::string> fields;
        if (m_layout.quoted) {
            for (size_t start = 0; start <= line.size();) {
                const size_t end = std::min(line.find(m_layout.separator, start), line.size());
                const std::string_view field = line.substr(start, end - start);
                // A field without its quotes is reported and left out, so the record will usually
                // fail the field count below as well.
                if (field.size() < 2 || !field.starts_with('"') || !field.ends_with('"'))
                    Problem(&record, "a field that is not in double quotes: " + std::string(field));
                else
                    fields.emplace_back(field.substr(1, field.size() - 2));
                start = end + 1;
            }
        } else {
            // The length test catches a lone separator, which would otherwise pass as both start
            // and end.
            if (line.size() < 2 || line.front() != m_layout.separator || line.back() != m_layout.separator) {
                Problem(&record, "the line does not start and end with the separator: " + std::string(line));
                continue;
            }
            const std::string_view inside = line.substr(1, line.size() - 2);
            // The <= keeps an empty last field: "|C100|5||" has "C100|5|" inside and gives C100, 5
            // and an empty value. It also means that there is at least one field, so front() below
            // is valid.
            for (size_t start = 0; start <= inside.size();) {
                const size_t end = std::min(inside.find(m_layout.separator, start), inside.size());
                fields.emplace_back(inside.substr(start, end - start));
                start = end + 1;
            }
            record.name = fields.front();
            fields.erase(fields.begin());
        }
        record.fields = std::move(fields);
        record.type = Type(record.name);
        if (record.type == nullptr)
            Problem(&record, "a record type that the layout does not have");
        else if (record.type->fields.size() != record.fields.size())
            Problem(&record, std::to_string(record.fields.size()) + " fields where the layout has " +
                                 std::to_string(record.type->fields.size()));
    }
}

// Each record must sit under its parent, and the children of a record must come in the order of the layout.
void TaxFile::Nest() {
    std::map<std::string, size_t, std::less<>> position;
    for (size_t i = 0; i < m_layout.records.size(); ++i)
        position.emplace(m_layout.records[i].name, i);
    // A record that names no parent belongs under its block's opening: C100 would go under C001.
    const auto parentOf = [&](const RecordType& type) -> std::string {
        if (!type.parent.empty() || m_layout.blocks.empty() || IsControl(type.name) || type.name == "0000" ||
            type.name == "9990")
            return type.parent;
        return BlockOpening(type.name.front());
    };

    struct Open {
        int record;        // -1 for the top of the file
        size_t lastChild;  // the layout position of the last record directly under it
        bool hasChild = false;
    };
    // The stack holds the path from the top of the file to the latest placed record. Its first
    // entry stands for the top and is never popped.
    std::vector<Open> open{{-1, 0}};
    for (size_t i = 0; i < m_records.size(); ++i) {
        Record& record = m_records[i];
        if (record.type == nullptr)
            continue;
        // 0000 and 9999 stand outside the blocks, the closing records beside their openings.
        const std::string parent = parentOf(*record.type);
        // Closes records until the wanted parent is innermost. With C001, C100 and C170 open, a
        // record whose parent is C100 closes only C170.
        while (open.size() > 1 && m_records[open.back().record].name != parent)
            open.pop_back();
        if (open.back().record == -1 && !parent.empty()) {
            Problem(&record, "not under a " + parent);
            continue;
        }
        Open& above = open.back();
        const size_t here = position.at(record.name);
        if (above.hasChild && here < above.lastChild)
            Problem(&record, "comes after a " + m_layout.records[above.lastChild].name);
        // Keeping the highest position means that one stray record does not put blame on those
        // after it: for positions 3, 5, 4, 5 only the 4 is reported. Equal positions pass, so a
        // record may repeat.
        above.lastChild = std::max(above.hasChild ? above.lastChild : 0, here);
        above.hasChild = true;
        record.parent = above.record;
        // The push must come last, as it may move the entries and leave the reference above
        // dangling.
        open.push_back({static_cast<int>(i), 0});
    }
}

void TaxFile::CheckBlocks() {
    if (m_records.empty() || m_records.front().name != "0000")
        Problem(nullptr, "the file does not open with 0000");
    if (m_records.empty() || m_records.back().name != "9999")
        Problem(nullptr, "the file does not close with 9999");
    // Collects one letter each time the block changes, so a well-ordered file yields the very
    // string of the layout. A line without a name counts as a block of its own, '\0', and so
    // splits the block around it.
    std::string blocks;
    for (const Record& record : m_records) {
        const char block = record.name.empty() ? '\0' : record.name.front();
        if (record.name == "0000" || record.name == "9999")
            continue;
        if (blocks.empty() || blocks.back() != block) {
            if (blocks.find(block) != std::string::npos)
                Problem(&record, std::string("block ") + block + " is split");
            blocks += block;
            if (record.name != BlockOpening(block))
                Problem(&record, "the block does not open with " + BlockOpening(block));
        }
    }
    if (blocks != m_layout.blocks)
        Problem(nullptr, "the blocks are \"" + blocks + "\", not \"" + m_layout.blocks + "\"");
    // Only the record right after a closing one is looked at, which gives one report however many
    // follow. 9990 is exempt because 9999 shares its first digit.
    for (size_t i = 0; i + 1 < m_records.size(); ++i) {
        const Record& record = m_records[i];
        if (record.name.size() == 4 && record.name.substr(1) == "990" && record.name != "9990" &&
            m_records[i + 1].name.starts_with(record.name.front()))
            Problem(&m_records[i + 1], "after the block's closing record");
    }
}

void TaxFile::CheckCounts() {
    std::map<std::string, int64_t, std::less<>> perType;
    std::map<char, int64_t> perBlock;
    for (const Record& record : m_records) {
        ++perType[record.name];
        if (!record.name.empty())
            ++perBlock[record.name.front()];
    }
    // The text is tested first because std::stoll would throw on text without digits, where a
    // reported fault is wanted.
    const auto count = [&](const Record& record, const std::string& field, int64_t expected) {
        const std::string& text = record[field];
        if (!IsNumber(text) || std::stoll(text) != expected)
            Problem(&record, field + " is " + text + ", not " + std::to_string(expected));
    };

    std::map<std::string, int64_t, std::less<>> listed;
    for (const Record& record : m_records) {
        // With the full number of fields, the lookups by name below cannot throw for a missing
        // value.
        if (record.type == nullptr || record.fields.size() != record.type->fields.size())
            continue;
        const char block = record.name.front();
        // IND_MOV is 0 for a block with content and 1 for one without. C001 and C990 alone make 2
        // lines, so 1 is due; a third line makes it 0. Blocks 0 and 9 allow one line more, for
        // 0000 and 9999. Blocks in withoutMovement must always say 1.
        if (record.name == BlockOpening(block))
            count(record, "IND_MOV",
                  perBlock[block] > 2 + (block == '0') + (block == '9') &&
                          m_layout.withoutMovement.find(block) == std::string::npos
                      ? 0
                      : 1);
        else if (record.name == BlockClosing(block))
            count(record, "QTD_LIN", perBlock[block]);
        else if (record.name == "9999")
            count(record, "QTD_LIN", std::ssize(m_records));
        else if (record.name == "9900") {
            const std::string& type = record["REG_BLC"];
            if (!listed.emplace(type, 0).second)
                Problem(&record, type + " is listed twice");
            // A listed type that the file does not contain must have the count 0.
            const auto found = perType.find(type);
            count(record, "QTD_REG_BLC", found == perType.end() ? 0 : found->second);
            if (m_layout.unlisted.contains(type))
                Problem(&record, type + " should not be listed");
        }
    }
    // The reverse check: each type found in the file, 9900 included, needs its own 9900 line
    // unless the layout has it as unlisted.
    for (const auto& [type, lines] : perType) {
        if (!listed.contains(type) && !m_layout.unlisted.contains(type))
            Problem(nullptr, "no 9900 line for " + type);
    }
}

// The pointers lead into m_records, so they hold only while that vector stays as it is.
std::vector<const Record*> TaxFile::All(std::string_view type) const {
    std::vector<const Record*> found;
    for (const Record& record : m_records) {
        if (record.name == type)
            found.push_back(&record);
    }
    return found;
}

// Finds descendants at any depth. The record must be an element of this object's m_records, not a
// copy, since its index comes from its address.
std::vector<const Record*> TaxFile::Under(const Record& record, std::string_view type) const {
    const int top = static_cast<int>(&record - m_records.data());
    std::vector<const Record*> found;
    for (size_t i = top + 1; i < m_records.size(); ++i) {
        int above = m_records[i].parent;
        // Parents come before their children, so climbing lowers the index until it reaches or
        // passes top. For top 10, record 12 with parent 11 climbs to 10 and belongs; record 13
        // with parent 2 does not, and ends the search, as descendants stand together.
        while (above > top)
            above = m_records[above].parent;
        if (above != top)
            break;
        if (m_records[i].name == type)
            found.push_back(&m_records[i]);
    }
    return found;
}

const Record* TaxFile::Parent(const Record& record) const {
    return record.parent < 0 ? nullptr : &m_records[record.parent];
}

// Joins with '|' whatever the layout's separator is.
std::string TaxFile::Text(const Record& record) {
    std::string text = "|" + record.name + "|";
    for (const std::string& field : record.fields)
        text += field + "|";
    return text;
}

// Gives each value once, in the order of first citing. Empty values cite nothing, and the
// comparison is of text, so "1" does not match "01".
std::vector<std::string> TaxFile::Missing(std::string_view citing, std::string_view field, std::string_view cited,
                                          std::string_view citedField) const {
    std::set<std::string, std::less<>> present;
    for (const Record* record : All(cited))
        present.insert((*record)[citedField]);
    std::vector<std::string> missing;
    for (const Record* record : All(citing)) {
        const std::string& value = (*record)[field];
        if (!value.empty() && !present.contains(value) && std::ranges::find(missing, value) == missing.end())
            missing.push_back(value);
    }
    return missing;
}

// Takes in all depths below the record, and gives 0 if there is none of the type. An empty field
// makes Amount throw rather than count as zero.
int64_t TaxFile::SumUnder(const Record& record, std::string_view type, std::string_view field, int decimals) const {
    int64_t sum = 0;
    for (const Record* below : Under(record, type))
        sum += Amount((*below)[field], decimals);
    return sum;
}

}  // namespace fiscal
