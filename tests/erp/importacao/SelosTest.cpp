// What the import does with a record changed on the disk, for every sealed table that it writes, as the catalogue lists
// them: the record stays reported, unless the import put the ERP's record whole in its place, and then it is the very
// record that an import over an untouched one writes.

#include <map>

#include "tests/erp/importacao/ImportTest.h"
#include "tests/support/data/StoredRecords.h"

namespace {

struct Table {
    std::string name;
    std::string path;
    size_t length;
};

// The sealed tables of the catalogue that the import writes, each in one file of the company's folder.
std::vector<Table> ImportedSealedTables(const StoredTables& tables) {
    std::vector<Table> found;
    const auto add = [&]<class Reg>(const ArquivoDe<Reg>* file) {
        if constexpr (RegistroSelado<Reg>) {
            if (file->transferencia == Transferencia::Atendida && file->periodicidade == Periodicidade::Unico)
                found.push_back({std::string(file->nome), tables.PathOf(*file), sizeof(Reg)});
        }
    };
    std::apply([&](const auto*... files) { (add(files), ...); }, Catalogo::kArquivosDeRegistros);
    return found;
}

// The first record that is not all zeros: the only one of a single-record file, else a data record.
size_t FirstRecord(const std::string& bytes, size_t length) {
    for (size_t at = bytes.size() == length ? 0 : length; at + length <= bytes.size(); at += length) {
        if (bytes.find_first_not_of('\0', at) < at + length)
            return at;
    }
    return std::string::npos;
}

bool Sealed(const std::string& bytes, size_t at, size_t length) {
    return CCFGeradorMD5::ValidaMD5Registro(bytes.data() + at, length);
}

struct SelosImportacao : ImportTest {};

TEST_F(SelosImportacao, ARecordChangedOnTheDiskStaysReportedUnlessTheErpReplacedItWhole) {
    shop.Import();
    const std::vector<Table> tables = ImportedSealedTables(shop.Tables());
    ASSERT_GE(tables.size(), 10u);
    std::map<std::string, std::string> clean;
    for (const Table& table : tables)
        clean[table.name] = platform::ReadFile(table.path);

    // A byte at each quarter of the record before its seal (keys, marks, links and texts), one table at a time, since
    // a record that another table's change moves is rightly linked anew.
    constexpr size_t kParts = 4;
    for (const Table& table : tables) {
        const size_t at = FirstRecord(clean[table.name], table.length);
        if (at == std::string::npos)
            continue;
        ASSERT_TRUE(Sealed(clean[table.name], at, table.length)) << table.name;
        for (size_t part = 0; part < kParts; ++part) {
            const size_t offset = part * (table.length - CCFGeradorMD5::kTamanhoSelo) / kParts;
            std::string bytes = clean[table.name];
            bytes[at + offset] ^= 0x10;
            WriteTestFile(table.path, bytes);
            shop.Import();
            const std::string after = platform::ReadFile(table.path);
            ASSERT_LE(at + table.length, after.size()) << table.name;
            const bool asIfUntouched = after.compare(at, table.length, clean[table.name], at, table.length) == 0;
            EXPECT_TRUE(asIfUntouched || !Sealed(after, at, table.length))
                << table.name << ", byte " << offset << " of the record at " << at / table.length
                << ": a record changed on the disk was sealed anew with what the ERP did not give";
            for (const Table& each : tables)
                WriteTestFile(each.path, clean[each.name]);
        }
    }
    EXPECT_EQ(tables.size(), clean.size());
}

}  // namespace
