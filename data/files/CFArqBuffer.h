#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "data/files/CFArqDyn.h"
#include "data/files/CFArqMarca.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/CFArquivos.h"

// A table: the files that open together, as typed members (Tabelas.h). It serves one operation of one thread.
//
//     CCFArqBufferCupom tabela(*this, GetBaseLocal());
//     CF_RETORNA_SE_FALHA(tabela.Marcar(CF_MARCA_CUPOM, "CServidorCupomFiscal::Grava"));  // writers only
//     CF_RETORNA_SE_FALHA(tabela.Abrir(dia, ModoArquivo::Gravacao));
//     CF_RETORNA_SE_FALHA(tabela.itens.AcrescentaLista(itens, cupom.ulPosicaoItens));
//     CF_RETORNA_SE_FALHA(tabela.Sincroniza());  // the items are on the disk before a coupon points to them
//     CF_RETORNA_SE_FALHA(tabela.cupons.Grava(posicao, cupom));
//     return tabela.Conclui();
//
// A table opened without its lock first has the operations that processes which ended left half done in its folder
// undone, and fails when they cannot be. An early return closes the files and then releases the lock. In Recriacao the
// fixed files drop their records and the text files open only to read, so that the texts stay.
class CCFArqBuffer : public CZQInicializador {
public:
    // For SetLocal, SetTransferencia and then Inicializa.
    CCFArqBuffer() = default;
    // Starts the table for whomever `dono` works for. When that fails, so do Marcar, Abrir and ListaPeriodos, with
    // the result of VerificaInicializacao.
    CCFArqBuffer(const CZQInicializador& dono, bool local, bool transferencia = false);
    CCFArqBuffer(const CCFArqBuffer&) = delete;
    CCFArqBuffer& operator=(const CCFArqBuffer&) = delete;

    // The replica in place of the company's folder. Set before Inicializa; Finaliza clears it.
    void SetLocal(bool local) { m_local = local; }
    // The work folder, for the tables that the catalogue lets go there. Set before Abrir; Finaliza clears it.
    void SetTransferencia(bool transferencia) { m_transferencia = transferencia; }

    // Fails while the table has no folder.
    [[nodiscard]] HRESULT VerificaInicializacao() const;
    const CCFArquivos& GetArquivos() const { return m_arquivos; }
    std::string GetDiretorio() const;
    const std::string& GetDiretorioMarca() const { return m_diretorioMarca; }

    // Takes a lock in the table's folder, until Conclui or the table's end.
    [[nodiscard]] HRESULT Marcar(GrupoMarca grupo, std::string_view origem);
    CCFArqMarca& GetMarca() { return m_marca; }

    // Puts on the disk what was written to any file so far.
    [[nodiscard]] HRESULT Sincroniza();
    // Syncs and closes every file, the main one last, and returns the first failure. The lock stays.
    [[nodiscard]] HRESULT Fechar();
    // Fechar, then releases the lock. What a writer returns.
    [[nodiscard]] HRESULT Conclui();

    bool EstaAberto() const { return m_abertura.has_value(); }
    // The full name of the file whose opening failed last, for a report that says which; empty while none has failed.
    const std::string& GetArquivoNaoAberto() const { return m_naoAberto; }

protected:
    // A file of the table, of the class that its line of the catalogue gives.
    template <const auto& kDescricao>
    struct Membro : std::remove_cvref_t<decltype(kDescricao)>::Classe {
        // So that whatever must hold of every file of records, as the catalogue lists them, holds of this one too.
        static_assert(std::is_same_v<typename std::remove_cvref_t<decltype(kDescricao)>::Classe, CCFArqDyn> ||
                          Catalogo::VezesListado(kDescricao) == 1,
                      "a file of records that Catalogo::kArquivosDeRegistros does not list");
        explicit Membro(CCFArqBuffer* tabela) { tabela->m_membros.push_back({this, &kDescricao}); }
    };

    HRESULT AbreTodos(uint32_t periodo, ModoArquivo modo);
    HRESULT AbreAlguns(ModoArquivo modo, std::span<CCFArqBase* const> arquivos);
    HRESULT AbreUm(CCFArqBase& arquivo, ModoArquivo modo, Criacao criacao);
    bool Existe(const CCFArqBase* arquivo, uint32_t periodo) const;
    // Of a member; of the main file for none.
    const DescricaoArquivo& GetDescricao(const CCFArqBase* arquivo = nullptr) const;

private:
    // A table opened without its lock is a reader's: an operation that a process which ended left half done in the
    // folder is undone first (CCFArqIntencao::RecuperaParaLeitor), so that nothing is read or decided from its half.
    // One look at the intent records for each opening, or within one call for its first in the folder; a writer's lock
    // has had it done.
    HRESULT RecuperaSemMarca() const;
    // Closes the table, names every member for the period and opens those that `abre` picks; a member left closed opens
    // at its first use.
    HRESULT Abre(uint32_t periodo, ModoArquivo modo, const std::function<bool(const CCFArqBase&)>& abre);

    struct Entrada {
        CCFArqBase* arquivo;
        const DescricaoArquivo* descricao;
    };
    struct Abertura {
        uint32_t periodo;
        ModoArquivo modo;
        bool operator==(const Abertura&) const = default;
    };

    HRESULT OnInicializa() final;
    HRESULT OnFinaliza() final;

    std::vector<Entrada> m_membros;
    CCFArquivos m_arquivos;
    CCFArqMarca m_marca;
    std::string m_diretorioMarca;
    std::optional<Abertura> m_abertura;
    std::string m_naoAberto;
    bool m_local = false;
    bool m_transferencia = false;
};

// A table of one set of files.
class CCFArqBufferFixo : public CCFArqBuffer {
public:
    using CCFArqBuffer::CCFArqBuffer;

    // Opens every file, creating the missing ones even to read. Does nothing when they are open in that mode.
    [[nodiscard]] HRESULT Abrir(ModoArquivo modo) { return AbreTodos(0, modo); }
    // Opens one member and no other.
    [[nodiscard]] HRESULT AbreArquivo(CCFArqBase& membro, ModoArquivo modo, Criacao criacao) {
        return AbreUm(membro, modo, criacao);
    }
    // Opens these members as Abrir opens them, with one look at the folder for them all, for a reader of a few files
    // of a large table. The others open at their first use, but one that is missing, or is no file that could be
    // opened, is opened as Abrir opens it: it is made, or the opening fails on it.
    [[nodiscard]] HRESULT AbreArquivos(ModoArquivo modo, std::initializer_list<CCFArqBase*> membros) {
        return AbreAlguns(modo, membros);
    }

    bool ExisteArquivo() const { return Existe(nullptr, 0); }  // the main one
    bool ExisteArquivo(const CCFArqBase& membro) const { return Existe(&membro, 0); }
};

// A table with a set of files per period: a day yyyymmdd, a month yyyymm or a sequence number, as the catalogue says.
class CCFArqBufferPeriodo : public CCFArqBuffer {
public:
    using CCFArqBuffer::CCFArqBuffer;

    // Closes the period that is open and opens this one, creating its missing files even to read: a search asks first
    // which periods exist. Does nothing when it is open in that mode. A period that is not one of the table's (day 0,
    // 31/02, month 13, a sequence of 0 or of more digits than its names hold) is refused with Msg::AberturaInvalida
    // before anything is closed or made: its files would bear a name that no period has, or another period's.
    [[nodiscard]] HRESULT Abrir(uint32_t periodo, ModoArquivo modo);

    bool ExisteArquivo(uint32_t periodo) const { return Existe(nullptr, periodo); }  // the main one
    bool ExisteArquivo(const CCFArqBase& membro, uint32_t periodo) const { return Existe(&membro, periodo); }
    // Whether the period's main file is there as a file: a folder of its name is none.
    bool ExistePeriodo(uint32_t periodo) const;

    // The periods from `primeiro` to `ultimo` whose main file exists, in ascending order. Over more than one period, a
    // folder named like a period's file is none; for one period it is there, as ExisteArquivo says.
    [[nodiscard]] HRESULT ListaPeriodos(std::vector<uint32_t>& periodos, uint32_t primeiro = 0,
                                        uint32_t ultimo = UINT32_MAX) const;
};
