/*
 * Compares two versions of a stored file record by record, letting only times and a seal that
 * holds differ. The layouts come from the text of the record headers: ReadLayouts parses the
 * structs, and the constructor ties each catalogue file to its struct after checking the parsed
 * size against the compiled type. Differ then finds the layout by the file's name and walks both
 * contents with it. A file for which no layout is found is compared byte by byte.
 */
#include "tests/support/data/TimesOfRecords.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <regex>
#include <tuple>
#include <typeinfo>

#include "base/text/Formata.h"
#include "data/files/CFArquivos.h"
#include "data/files/CFGeradorMD5.h"
#include "data/files/Catalogo.h"
#include "platform/FileSystem.h"
#include "tests/support/BuildPaths.h"

namespace {

// The widths of the types that a stored record's fields are made of.
const std::map<std::string, size_t, std::less<>> kWidths{
    {"char", 1},     {"uint8_t", 1}, {"int8_t", 1},   {"uint16_t", 2}, {"int16_t", 2},
    {"uint32_t", 4}, {"int32_t", 4}, {"uint64_t", 8}, {"int64_t", 8},  {"CURRENCY", 8},
};

// A date (yyyymmdd), a month (yyyymm) or a time (hhmmss), by the names that the stored layouts give them.
bool IsTime(const std::string& name) {
    // After the prefix and the word, the name must end or go on with a capital: ulDataInicial
    // matches, while ulDatabase does not.
    static const std::regex kTime("^(ul|us)(Data|Hora|MesAno)([A-Z].*)?$");
    return std::regex_match(name, kTime);
}

std::string NameOf(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter. If demangling
    // fails the mangled name is returned, which matches no struct name, so the constructor reports
    // that record as undeclared.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Every struct declared in the stored layouts' headers, its fields laid one after the other: a stored record has no
// byte of padding (RegistroGravado).
std::map<std::string, TimesOfRecords::Layout> ReadLayouts(std::vector<std::string>& unread) {
    // The struct must start its line and have its brace on the same line. An indented struct or
    // one with a base class is not taken up.
    static const std::regex kStart(R"(^struct (\w+) \{)");
    // One field to a line: a type of one word, a name and at most one array bound, written in
    // digits. Whatever follows the semicolon is ignored.
    static const std::regex kMember(R"(^\s*(?:\[\[gnu::packed\]\]\s+)?(\w+)\s+(\w+)(?:\[(\d+)\])?;.*$)");
    static const std::regex kBlank(R"(^\s*(//.*)?$)");
    std::map<std::string, TimesOfRecords::Layout> layouts;
    const std::string folder = SourcePath("data/files/records") + '/';
    for (const std::string& header : platform::ListFiles(folder, "Reg*.h")) {
        const std::string text = platform::ReadFile(folder + header);
        TimesOfRecords::Layout* layout = nullptr;
        for (size_t begin = 0, end = 0; begin < text.size(); begin = end + 1) {
            // The last line may lack its newline: find then gives npos, and min brings it back to
            // the end of the text.
            end = std::min(text.find('\n', begin), text.size());
            const std::string line = text.substr(begin, end - begin);
            std::smatch match;
            if (layout == nullptr) {
                if (std::regex_search(line, match, kStart)) {
                    layout = &layouts[match[1]];
                    layout->record = match[1];
                }
            } else if (line.starts_with("};")) {
                // The marks are set once the struct closes, when its full size is known. A
                // uint32_t date at offset 4 marks bytes 4 to 7.
                layout->time.resize(layout->size);
                for (const TimesOfRecords::Field& field : layout->fields) {
                    if (IsTime(field.name))
                        std::fill_n(layout->time.begin() + static_cast<ptrdiff_t>(field.offset), field.size, true);
                    if (field.name == "szMD5")
                        layout->seal = field;
                }
                layout = nullptr;
            } else if (std::regex_match(line, match, kMember) && kWidths.contains(match[1].str())) {
                const size_t count = match[3].matched ? std::stoul(match[3]) : 1;
                // For example, char x[40] takes 40 bytes and uint32_t x[3] takes 12. The running
                // size of the layout is the offset of the next field.
                const size_t size = kWidths.find(match[1].str())->second * count;
                layout->fields.push_back({match[2], layout->size, size});
                layout->size += size;
            } else if (!std::regex_match(line, kBlank)) {
                unread.push_back(Formata("%s, in %s: a line that is no field, \"%s\"", layout->record, header, line));
            }
        }
    }
    return layouts;
}

}  // namespace

const TimesOfRecords::Field* TimesOfRecords::Layout::FieldAt(size_t offset) const {
    const auto found =
        std::ranges::find_if(fields, [&](const Field& f) { return offset >= f.offset && offset < f.offset + f.size; });
    return found == fields.end() ? nullptr : &*found;
}

// A file enters m_tables only when its struct was found and the parsed size equals sizeof(R). A
// wrong width or a skipped field would shift every later offset, so such a table is left out and
// LayoutOf gives null for its files. The tables point into m_layouts, whose nodes stay where they
// are.
TimesOfRecords::TimesOfRecords() : m_layouts(ReadLayouts(m_unread)) {
    const auto add = [&]<class R>(const ArquivoDe<R>& file) {
        const std::string record = NameOf(typeid(R));
        const auto found = m_layouts.find(record);
        if (found == m_layouts.end())
            m_unread.push_back(Formata("%s, of %s: no declaration found", record, std::string(file.nome)));
        else if (found->second.size != sizeof(R))
            m_unread.push_back(Formata("%s, of %s: its declaration reads as %d bytes, and it has %d", record,
                                       std::string(file.nome), found->second.size, sizeof(R)));
        else
            m_tables.push_back({std::string(file.nome), file.periodicidade, &found->second});
    };
    std::apply([&](const auto*... files) { (add(*files), ...); }, Catalogo::kArquivosDeRegistros);
}

const TimesOfRecords& TimesOfRecords::Catalogue() {
    // The headers are parsed on the first call, and later calls share the result.
    static const TimesOfRecords catalogue;
    return catalogue;
}

const TimesOfRecords::Layout* TimesOfRecords::LayoutOf(std::string_view fileName) const {
    for (const Table& table : m_tables) {
        if (table.periodicity == Periodicidade::Unico) {
            if (fileName == table.stem)
                return table.layout;
            continue;
        }
        // A stem may begin another table's name, as CFPV does CFPVDAVC.DAT: the rest must be the name of a period.
        if (!fileName.starts_with(table.stem))
            continue;
        // The digits after the stem are read as the period, then the whole name is built again
        // from it and compared, so that the extension and the number of digits must agree too. No
        // digits leave the period at 0, which is refused.
        uint32_t period = 0;
        for (size_t i = table.stem.size(); i < fileName.size() && fileName[i] >= '0' && fileName[i] <= '9'; ++i)
            period = period * 10 + static_cast<uint32_t>(fileName[i] - '0');
        if (period != 0 &&
            fileName == CCFArquivos::MontaNome({.nome = table.stem, .periodicidade = table.periodicity}, period))
            return table.layout;
    }
    return nullptr;
}

std::optional<TimesOfRecords::Difference> TimesOfRecords::Differ(std::string_view fileName, std::string_view one,
                                                                 std::string_view other) const {
    // The offset given is the length of the shorter version, where the longer one goes on alone.
    if (one.size() != other.size())
        return Difference{std::min(one.size(), other.size()),
                          Formata("its size, %d bytes against %d", one.size(), other.size())};
    const Layout* layout = LayoutOf(fileName);
    // The size cannot be zero here, since the constructor accepted the layout only when it
    // equalled sizeof of a type. Content that is not a whole number of records cannot be split by
    // the layout and is compared as bytes.
    if (layout == nullptr || one.size() % layout->size != 0) {
        const auto [a, b] = std::ranges::mismatch(one, other);
        if (a == one.end())
            return std::nullopt;
        const auto offset = static_cast<size_t>(a - one.begin());
        return Difference{offset, Formata("byte %d", offset)};
    }
    const auto inSeal = [&](size_t i) {
        return layout->seal && i >= layout->seal->offset && i < layout->seal->offset + layout->seal->size;
    };
    for (size_t start = 0; start < one.size(); start += layout->size) {
        const std::string_view a = one.substr(start, layout->size), b = other.substr(start, layout->size);
        bool inTime = false;
        for (size_t i = 0; i < layout->size; ++i) {
            if (a[i] == b[i])
                continue;
            if (layout->time[i] || inSeal(i)) {
                // A differing byte of the seal sets this as well, so a record whose seal alone
                // differs still has its seal checked below.
                inTime = true;
                continue;
            }
            const Field* field = layout->FieldAt(i);
            // The offset counts from the start of the file, the record from 0: with records of 64
            // bytes, byte 138 is byte 10 of record 2.
            return Difference{start + i, Formata("record %d, %s.%s", start / layout->size, layout->record,
                                                 field ? field->name : std::string("?"))};
        }
        // A sealed record that differs in its times must hold its seal, as the other must: a time or a seal written
        // without the other is a record written in part.
        if (inTime && layout->seal &&
            !(CCFGeradorMD5::ValidaMD5Registro(a.data(), a.size()) &&
              CCFGeradorMD5::ValidaMD5Registro(b.data(), b.size())))
            return Difference{start + layout->seal->offset,
                              Formata("record %d, %s.szMD5, a seal that does not hold over its times",
                                      start / layout->size, layout->record)};
    }
    return std::nullopt;
}
