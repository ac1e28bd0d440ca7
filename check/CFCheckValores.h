#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "check/CFCheckBase.h"
#include "check/RegrasVerificacao.h"
#include "check/TextosVerificacao.h"

class CCFArqEx;
class CCFArqDyn;
class CCFArqBuffer;

// The value checks: the file rules, the field rules that every family shares and the references between tables
// (RegrasVerificacao.h says how a family uses them). Every operation only adds messages, and changes no record: a file
// that it walks is opened for reading, shared with its writers, and never created. Opening a group's table for a day,
// as the coupon and summary checks do to follow a record's references (TabelaDoPeriodo), creates that day's missing
// member files with their zero header, as every reader of the group does.
class CCFCheckValores : public CCFCheckBase {
public:
    // ---- Files

    // Opens for reading, never creating; a failure says "Falha ao abrir arquivo", with the file's name and the cause,
    // and gives false.
    bool AbreArquivo(CCFArqEx& arquivo, const std::string& nome, uint32_t tamanhoRegistro);
    // The same message for a file that did not open, or for the file of a table that did not (`tabela`).
    void ReportaFalhaAbertura(std::string_view nome, HRESULT hr);
    void ReportaFalhaAbertura(const CCFArqBuffer& tabela, HRESULT hr);
    void VerificaTamanhoArquivo(CCFArqEx& arquivo);
    void VerificaRegistroZero(CCFArqEx& arquivo);
    // A table whose record 0 is a zero header: the size, the header, then the rules of records 1 on. With `unico`, a
    // file whose one record is record 0.
    void VerificaArquivo(const std::string& nome, const Verificacao::TabelaRegras& tabela, bool unico);
    // Every record of a single-record file that is open, record 0 first.
    void VerificaRegistrosUnico(CCFArqEx& arquivo, const Verificacao::TabelaRegras& tabela);
    // Records 1 on of a file that is open; the caller has run VerificaRegistroZero. False when a record could not be
    // read, or the file's faults ended the walk before its last record.
    bool VerificaRegistros(CCFArqEx& arquivo, const Verificacao::TabelaRegras& tabela);

    // ---- Records and fields

    void AplicaRegras(const uint8_t* registro, const Verificacao::TabelaRegras& tabela);
    void AplicaRegra(const uint8_t* registro, uint32_t tamanho, const Verificacao::Regra& regra);
    void VerificaTexto(const uint8_t* campo, size_t largura, std::string_view rotulo, bool obrigatorio);
    void VerificaBlocoRegistros(uint32_t primeiro, uint32_t quantidade, CCFArqEx& filho, std::string_view rotulo);

    // ---- References. A table that cannot be made says "Falha na inicialização dos arquivos.".

    void VerificaPonteiroFilial(uint32_t ponteiro, bool obrigatorio);
    void VerificaPonteiroTabelaPreco(uint32_t ponteiro, bool obrigatorio);
    void VerificaPonteiroCondicaoPagto(uint32_t ponteiro, bool obrigatorio);
    void VerificaPonteiroFormaPagto(uint32_t ponteiro, bool obrigatorio);
    void VerificaPonteiroProdutoServicoChave(uint32_t ponteiro, bool obrigatorio);
    void VerificaPonteiroECF(uint32_t ponteiro, bool obrigatorio);
    void VerificaPonteiroUsuario(uint32_t ponteiro, bool obrigatorio);
    void VerificaPonteiroCategoria(uint32_t ponteiro, bool obrigatorio);
    void VerificaPonteiroMarcaModelo(uint32_t ponteiro);    // zero is always reported
    void VerificaPonteiroUnidadeMedida(uint32_t ponteiro);  // zero is always reported
    void VerificaPonteiroEquipamento(uint32_t ponteiro);    // zero passes
    void VerificaPonteiroVendedor(uint32_t ponteiro);       // zero passes
    void VerificaPonteiroCliente(uint32_t ponteiro);        // zero passes
    void VerificaPonteiroMensagem(uint32_t ponteiro);       // zero passes
    // Asks the run's connection, which the other threads share.
    void VerificaPonteiroCupomFiscal(uint32_t posicao, uint32_t dataPosicao);
    void VerificaPonteiroLogCOO(uint32_t posicao, uint32_t dia);
    void VerificaPosicaoLogCOO(uint32_t numeroCOO, uint32_t dia, bool obrigatorio);
    // A COO that a till gave the server ahead of its log, which reaches the server only when the till sends what it
    // holds: missing only once this folder's log of that printer has come past it, by a later operation of that day or
    // by any of a later day. Until then it is on its way.
    void VerificaPosicaoLogCOOAdiantada(uint32_t ecf, uint32_t numeroCOO, uint32_t dia);
    void VerificaPonteiroTexto(int64_t ponteiro, CCFArqDyn& arquivo);

    // The most failed reads reported for one block: past the end of its file every read fails.
    static constexpr uint32_t kMaximoFalhasBloco = 16;

protected:
    // A member file of one of the run's tables, which `obtem` opens for reading; null having said "Falha na
    // inicialização dos arquivos.". A caller includes CFCheckBuffer.h, which this header only declares.
    template <class Tabela, class Membro>
    CCFArqEx* ArquivoDaTabela(HRESULT (CCFCheckBuffer::*obtem)(Tabela**, bool), Membro Tabela::*membro) {
        Tabela* tabela = nullptr;
        const HRESULT aberta = std::invoke(obtem, *m_Buffer, &tabela, true);
        if (Failed(aberta) || tabela == nullptr) {
            AdicionaMensagem(TipoMensagem::Erro, TextoVerificacao::FalhaInicializacao);
            return nullptr;
        }
        return &(tabela->*membro);
    }

    uint8_t NivelDe(const Verificacao::Regra& regra) const;
    void Reporta(uint8_t nivel, std::string_view formato, std::string_view rotulo);

private:
    enum class Zero : uint8_t { Aceito, SeObrigatorio, Reportado };
    struct Referida;

    bool AplicaRegrasDesde(CCFArqEx& arquivo, const Verificacao::TabelaRegras& tabela, int64_t primeiro,
                           int64_t quantidade);
    void VerificaPonteiro(Verificacao::Tabela tabela, uint32_t ponteiro, bool obrigatorio);
    void VerificaFaixa(const uint8_t* registro, const Verificacao::Regra& regra, bool semSinal);
    void VerificaReferencia(const uint8_t* registro, const Verificacao::Regra& regra);
    void VerificaBloco(const uint8_t* registro, const Verificacao::Regra& regra);
    void VerificaFilho(const uint8_t* registro, const Verificacao::Regra& regra);
    struct LogDia;
    // Read once a day and kept, or each of a day's coupons would read the day's log from its start. Null, with the
    // reason in `falha`, when the table cannot be made or the day's file opened; a day without a file has no entry.
    const LogDia* LeLogDia(uint32_t dia, std::string& falha);
    // The COO numbers of a day's log as far as it could be read; null when it cannot be opened, having said why.
    const LogDia* NumerosCOO(uint32_t dia);
    bool LogCOOPassou(uint32_t ecf, uint32_t numeroCOO, uint32_t dia);

    // The records that a table held when it was last counted: a pointer below it names a record.
    std::map<Verificacao::Tabela, int64_t> m_quantidades;
    struct LogDia {
        std::set<uint32_t> numeros;
        std::map<uint32_t, uint32_t> ultimoCOO;  // the last of each printer, as it counts
        int64_t falha = -1;                      // the record that could not be read, which ended the reading
    };
    std::map<uint32_t, LogDia> m_numerosCOO;  // by day
};
