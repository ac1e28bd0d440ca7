#pragma once

// Writes and reads table files as an import would leave them, for tests that need a few records and no ERP:
//
//     StoredTables tables(folder);
//     const uint32_t branch = tables.AddBranch("MTZ");
//     tables.Add(Catalogo::Vendedor, {.ulPonteiroFilial = branch, .szCodigo = "V1", .szNome = "Ana"});
//
// Records are sealed on the way. A file operation that fails throws std::runtime_error.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/files/CFArqRegistros.h"
#include "data/files/Catalogo.h"

class StoredTables {
public:
    // A company's data folder, or the replica's.
    explicit StoredTables(std::string folder) : m_folder(std::move(folder)) {}

    // Appends a record and gives its position.
    template <class Reg>
    uint32_t Add(const ArquivoDe<Reg>& file, const std::type_identity_t<Reg>& record) {
        return AddRun(file, {record});
    }

    // Appends a run of children and gives the position of the first; 0 for none.
    template <class Reg>
    uint32_t AddRun(const ArquivoDe<Reg>& file, const std::type_identity_t<std::vector<Reg>>& records) {
        uint32_t first = 0;
        Use(file, ModoArquivo::Gravacao, [&](auto& open) { return open.AcrescentaLista(records, first); });
        return first;
    }

    // Position 0 is the record of a single-record file.
    template <class Reg>
    void Put(const ArquivoDe<Reg>& file, uint32_t position, const std::type_identity_t<Reg>& record) {
        Use(file, ModoArquivo::Gravacao,
            [&](auto& open) { return position == 0 ? open.GravaRegistroZero(record) : open.Grava(position, record); });
    }

    template <class Reg>
    Reg Get(const ArquivoDe<Reg>& file, uint32_t position) {
        Reg record{};
        Use(file, ModoArquivo::Leitura, [&](auto& open) { return open.Le(position, record); });
        return record;
    }

    template <class Reg>
    uint32_t Count(const ArquivoDe<Reg>& file) {
        uint32_t count = 0;
        Use(file, ModoArquivo::Leitura, [&](auto& open) { return open.Conta(count); });
        return count;
    }

    // Position 1 comes first.
    template <class Reg>
    std::vector<Reg> All(const ArquivoDe<Reg>& file) {
        std::vector<Reg> records;
        Use(file, ModoArquivo::Leitura,
            [&](auto& open) { return open.Percorre([&](uint32_t, const Reg& record) { records.push_back(record); }); });
        return records;
    }

    // Gives the text's pointer.
    int64_t AddText(const ArquivoDeTextos& file, std::string_view text);

    // These three give the new record's position. Its ERP key is the position plus kErpKeyOffset, so that a test
    // notices one taken for the other; only a user's key is its position.
    static constexpr uint32_t kErpKeyOffset = 100;
    uint32_t AddBranch(std::string_view code, REG_CF_FILIAL rest = {});
    uint32_t AddUser(std::string_view login, const std::vector<uint32_t>& branches, REG_CF_USUARIO rest = {});
    uint32_t AddPrinter(uint32_t branch, std::string_view serial, REG_CF_EMISSOR_ECF rest = {},
                        const std::vector<REG_CF_EMISSOR_ECF_ALIQUOTA>& rates = {});

    std::string PathOf(const DescricaoArquivo& file) const;

private:
    template <class Reg, class Operation>
    void Use(const ArquivoDe<Reg>& file, ModoArquivo mode, Operation operation) {
        CCFArqRegistros<Reg> open;
        Check(open.Abrir(PathOf(file), mode, Criacao::SeFaltar), file);
        Check(operation(open), file);
    }

    static void Check(HRESULT result, const DescricaoArquivo& file);

    std::string m_folder;
};
