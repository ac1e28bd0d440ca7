#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ZQInicializador.h"
#include "data/records/mestre/FlagCadastro.h"

// The compressed copies (.ZQZ) that terminals download in place of the ERP's tables (.DAT). A copy is one zlib stream
// of the whole file. A target is replaced whole or left as it was, and a missing source counts as done.
class CCFControleArqReplicacao : public CZQInicializador {
public:
    static std::string GetExtencaoBase() { return "DAT"; }
    static std::string GetExtencaoCompressao() { return "ZQZ"; }

    // The full names of the files of the tables (bits of FlagCadastro), in the company's data folder or in its work
    // folder. Only the stock balances are looked for; the others are listed whether they exist or not.
    [[nodiscard]] HRESULT GetArrayArquivos(uint32_t tabelas, std::vector<std::string>& arquivos,
                                           bool transferencia = false) const;

    // Stops at the first file that fails. On a failure `falha`, when given, says which file and why, in words.
    [[nodiscard]] bool CompactarArquivos(uint32_t tabelas, bool transferencia = false,
                                         std::string* falha = nullptr) const;

    [[nodiscard]] static bool CompactarArquivo(const std::string& arquivo, std::string* falha = nullptr);
    [[nodiscard]] static bool DescompactarArquivo(const std::string& copia, std::string* falha = nullptr);

    // Whether a copy expands to exactly the bytes of its table file beside it, without writing anything. A copy that
    // cannot be read or expanded whole is Danificada, with the cause in `falha` when given; one beside no table, or
    // beside a table that cannot be read, is Diferente.
    enum class Conferencia { Igual, Diferente, Danificada };
    [[nodiscard]] static Conferencia ConfereCopia(const std::string& copia, std::string* falha = nullptr);

private:
    HRESULT OnInicializa() override { return S_OK; }
    HRESULT OnFinaliza() override { return S_OK; }
};
