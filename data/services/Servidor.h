#pragma once

#include <functional>
#include <initializer_list>

#include "data/access/CFBaseParaRotinas.h"
#include "data/files/CFArqBuffer.h"

struct _REG_CF_INF_VERSAOPS;

// Base of the data services. An object serves one connection, one call at a time, on the company's shared files or,
// with SetBaseLocal, on the terminal's replica. It starts only on files of this build's version.
//
// A method keeps nothing between calls: it has its own table, which an early return closes and unlocks.
//
//     CCFArqBufferMestre tabela(*this, GetBaseLocal());
//     CF_RETORNA_SE_FALHA(AbreParaGravar(tabela, CF_MARCA_MESTRE, "CServidorMestre::GravaMestre"));
//     ...
//     return tabela.Conclui();
class CServidor : public CCFBaseParaRotinas {
public:
    using CCFBaseParaRotinas::Inicializa;
    HRESULT Inicializa(const _REG_CF_INICIALIZAPS& registro);

protected:
    // No search looks further back.
    static constexpr uint32_t kPrimeiroDia = 20120101;

    // The first of them holds the lock.
    using TabelasDoLote = std::initializer_list<CCFArqBuffer*>;

    HRESULT OnInicializa() override;
    // Needs no start: it is for the company of the record.
    HRESULT ConsultaVersao(const _REG_CF_INICIALIZAPS& registro, _REG_CF_INF_VERSAOPS* informacao) const;

    [[nodiscard]] HRESULT VerificaInicializado() const;
    // The same, for the operations that only the server, or only a replica, may run.
    [[nodiscard]] HRESULT VerificaNoServidor() const;
    [[nodiscard]] HRESULT VerificaNaBaseLocal() const;

    // Each of these begins with VerificaInicializado. `origem` is "Class::Method", for the trace.
    [[nodiscard]] HRESULT AbreParaLer(CCFArqBufferFixo& tabela) const;
    [[nodiscard]] HRESULT AbreParaLer(CCFArqBufferPeriodo& tabela, uint32_t periodo) const;
    // Opens only these members, for a read that needs few files of a large table; the others open at their first use.
    [[nodiscard]] HRESULT AbreParaLer(CCFArqBufferFixo& tabela, std::initializer_list<CCFArqBase*> membros) const;
    [[nodiscard]] HRESULT Marca(CCFArqBuffer& tabela, GrupoMarca grupo, std::string_view origem) const;
    // Marca, for a call that publishes the stock's copies after its operation. One sent again and found applied before
    // (Msg::ChamadaJaFeita) publishes them still, since its first sending may have ended with its process in between.
    [[nodiscard]] HRESULT MarcaPublicando(CCFArqBuffer& tabela, GrupoMarca grupo, std::string_view origem) const;
    [[nodiscard]] HRESULT AbreParaGravar(CCFArqBufferFixo& tabela, GrupoMarca grupo, std::string_view origem) const;
    [[nodiscard]] HRESULT AbreParaGravar(CCFArqBufferPeriodo& tabela, uint32_t periodo, GrupoMarca grupo,
                                         std::string_view origem) const;

    // Opens the period of a record that a caller says exists, without creating files. Period or position 0 is
    // E_INVALIDARG, and a period that has no files is Msg::FimDeArquivo. To write, the table must be locked.
    [[nodiscard]] static HRESULT AbreExistente(CCFArqBufferPeriodo& tabela, uint32_t periodo, uint32_t posicao,
                                               ModoArquivo modo);

    // Lets other writers in: closes the tables, gives up the lock for half a second and takes it again. After a failure
    // the lock may be lost, and nothing more may be written.
    [[nodiscard]] static HRESULT RenovaMarca(GrupoMarca grupo, TabelasDoLote tabelas);

    // One operation (CCFArqIntencao::Executa) of the writes of `corpo` to the table's files, under the table's lock.
    // Its end syncs what it wrote, so that the table's close does not sync it again.
    [[nodiscard]] static HRESULT GravaEmOperacao(CCFArqBuffer& tabela, GrupoMarca grupo,
                                                 const std::function<HRESULT()>& corpo);

    // Makes the compressed copies that the terminals download of each group of `cadastros` (FlagCadastro) that the
    // services change (the stock, the fiscal printers) again when they are not of the files as they now stand,
    // whoever changed them and however the process that did so ended: the copies carry the version of the files that
    // they were made from. Requests made at the same time share one copy. Does nothing on a replica.
    [[nodiscard]] HRESULT PublicaCopias(uint32_t cadastros) const;
    [[nodiscard]] HRESULT PublicaEstoque() const;
    // PublicaCopias once the thread's operation has ended, stood or undone, or at once outside one: the copies follow
    // the operation's outcome, and the call's answer is that outcome, so a failure goes to the trace and leaves the
    // copies stale, for the next request or reader to make. No copy is made of files that an operation may yet undo.
    void PublicaCopiasAposOperacao(uint32_t cadastros) const;
    void PublicaEstoqueAposOperacao() const;
    // After a call found applied before, as MarcaPublicando: its first sending may have ended before its copies.
    void PublicaEstoqueDaChamadaAchada(HRESULT hr) const;

    // A batch under a lock already taken: grava(i) for each record, up to the first failure, with RenovaMarca after
    // every 50; then concludes the tables. `grava` opens what it needs, and syncs before it sets the record's answer,
    // because the terminal never sends an accepted record again.
    [[nodiscard]] static HRESULT GravaLote(size_t quantidade, GrupoMarca grupo, TabelasDoLote tabelas,
                                           const std::function<HRESULT(size_t)>& grava);
};
