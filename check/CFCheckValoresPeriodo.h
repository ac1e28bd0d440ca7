#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "check/CFCheckBuffer.h"
#include "check/CFCheckValores.h"
#include "check/TextosVerificacao.h"
#include "data/files/DescricaoArquivo.h"

// The first record of each key in one period file: a second record of a key is named with the first one's position.
template <class Chave>
class PrimeirosDoPeriodo {
public:
    // The position of the period's earlier record of `chave`, when there is one; otherwise `posicao` becomes it.
    std::optional<int64_t> Registra(uint32_t periodo, const Chave& chave, int64_t posicao) {
        if (m_periodo != periodo) {
            m_primeiros.clear();
            m_periodo = periodo;
        }
        const auto [primeiro, novo] = m_primeiros.emplace(chave, posicao);
        return novo ? std::nullopt : std::optional(primeiro->second);
    }

private:
    uint32_t m_periodo = 0;
    std::map<Chave, int64_t> m_primeiros;
};

// The names that a folder held when it was listed: the checks of many months of one folder list it once between them.
struct NomesDaPasta {
    std::vector<std::string> arquivos;
    std::vector<std::string> pastas;
};

// The period of a file of `arquivo` so named, as CCFArquivos::ListaPeriodos reads it: a stem may begin another table's
// name, as CFPV does CFPVDAVC.DAT.
std::optional<uint32_t> PeriodoDoNome(const DescricaoArquivo& arquivo, std::string_view nome);

// Base of the families whose tables are split into periods (days or months): the walk over a table's period files and
// the opening of a group's table for the period being walked, which the child, pointer and text rows need.
class CCFCheckValoresPeriodo : public CCFCheckValores {
public:
    // The period files of one table, in the order of their periods, each checked as a table of its own after
    // "Movimentos do dia %lu." or "Movimentos do mês %lu.". With `mes` (yyyymm) not zero only the files of that month
    // are walked. A file that cannot be opened ends the walk with "Falha ao abrir arquivo." and gives false.
    bool VerificaArquivosPeriodo(const DescricaoArquivo& arquivo, const Verificacao::TabelaRegras& regras,
                                 uint32_t mes);

    // Lists the folder once for the walks that follow, which then take their periods from the names that match
    // `padrao`: a check that walks many tables of one folder reads it once rather than once a table.
    void ListaArquivos(std::string_view padrao);
    // The folder as it was listed for every month of a run, which ListaArquivos then filters instead of listing it.
    void SetNomesDaPasta(std::shared_ptr<const NomesDaPasta> nomes) { m_nomesDaPasta = std::move(nomes); }
    // Whether the folder may hold a file of `arquivo` (daily) for a day of the month `anoMes`: false only where the
    // listing given by SetNomesDaPasta holds none.
    bool PodeTerArquivoNoMes(const DescricaoArquivo& arquivo, uint32_t anoMes) const;

    // After the walk of each period file, while its group's table is still that period's; `todos` when every record was
    // read and its rules applied.
    virtual void PeriodoPercorrido(const DescricaoArquivo& /*arquivo*/, uint32_t /*periodo*/, bool /*todos*/) {}

    // The full name of the period file being walked.
    const std::string& GetNomeArquivoPeriodo() const { return m_nomeArquivoPeriodo; }

    // The group's table opened for reading for PeriodoArquivo, which creates the period's missing member files; null
    // having said why ("Falha na inicialização dos arquivos.", or "Falha ao abrir arquivo" with the file and the
    // cause). `kObtem` is the getter of CCFCheckBuffer. A period whose table did not open is said once in the walk
    // of a file: every record that names a child would say it again and use up the faults that the file may report.
    template <auto kObtem>
    auto* TabelaDoPeriodo() {
        typename TabelaDe<decltype(kObtem)>::Tipo* tabela = nullptr;
        if (Failed((m_Buffer->*kObtem)(&tabela))) {
            AdicionaMensagem(TipoMensagem::Erro, TextoVerificacao::FalhaInicializacao);
            return decltype(tabela){};
        }
        if (m_PeriodoArquivo == 0) {
            AdicionaMensagem(TipoMensagem::Erro, TextoVerificacao::FalhaAbertura);
            return decltype(tabela){};
        }
        if (m_tabelasSemPeriodo.contains({m_PeriodoArquivo, tabela}))
            return decltype(tabela){};
        if (const HRESULT hr = tabela->Abrir(m_PeriodoArquivo, ModoArquivo::Leitura); Failed(hr)) {
            ReportaFalhaAbertura(*tabela, hr);
            m_tabelasSemPeriodo.insert({m_PeriodoArquivo, tabela});
            return decltype(tabela){};
        }
        return tabela;
    }

private:
    std::vector<uint32_t> Periodos(const DescricaoArquivo& arquivo);

    std::optional<std::vector<std::string>> m_nomes;
    std::shared_ptr<const NomesDaPasta> m_nomesDaPasta;
    std::string m_nomeArquivoPeriodo;
    std::set<std::pair<uint32_t, const void*>> m_tabelasSemPeriodo;  // the tables that did not open, by period

    template <class Getter>
    struct TabelaDe;
    template <class Tabela>
    struct TabelaDe<HRESULT (CCFCheckBuffer::*)(Tabela**)> {
        using Tipo = Tabela;
    };
};
