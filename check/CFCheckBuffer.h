#pragma once

#include <memory>
#include <tuple>

#include "base/ZQInicializador.h"
#include "data/files/Tabelas.h"

// Each table of a check thread: ABERTA for one whose getter can also open it for reading, SIMPLES for the others.
#define CF_CHECK_TABELAS(ABERTA, SIMPLES)                                        \
    ABERTA(Categoria)                                                            \
    ABERTA(Cliente)                                                              \
    ABERTA(CondicaoPagto)                                                        \
    SIMPLES(CtrlAtualizacao)                                                     \
    ABERTA(CtrlEstoque)                                                          \
    ABERTA(ECF)                                                                  \
    SIMPLES(Empresa)                                                             \
    ABERTA(Equipamento)                                                          \
    ABERTA(Exportacao)                                                           \
    ABERTA(Filial)                                                               \
    ABERTA(FormaPagto)                                                           \
    SIMPLES(Integracao)                                                          \
    ABERTA(MarcaModelo)                                                          \
    ABERTA(Mensagem)                                                             \
    ABERTA(Mestre)                                                               \
    ABERTA(ProdutoServico)                                                       \
    SIMPLES(PVDAVCtrl)                                                           \
    SIMPLES(SaldoEstoque)                                                        \
    SIMPLES(Sincronizacao)                                                       \
    ABERTA(TabPreco)                                                             \
    SIMPLES(TrocaOperador)                                                       \
    ABERTA(UnidadeMedida)                                                        \
    ABERTA(Usuario)                                                              \
    ABERTA(Vendedor)                                                             \
    SIMPLES(Configuracoes)                                                       \
    /* Split into periods: the check that uses one opens the period it walks. */ \
    SIMPLES(COO)                                                                 \
    SIMPLES(Cupom)                                                               \
    SIMPLES(MapaResumo)                                                          \
    SIMPLES(PVDAV)

// The table buffers of one check thread, each made on first use and kept until the holder goes. Nothing is locked: a
// holder belongs to one thread. With the local flag set, the tables are those of the terminal's replica.
//
// A getter gives the table in `tabela` and returns the failure of its making, its start or, with `abrir`, of its
// opening for reading, which creates the table's missing files. A table whose start failed stays in its slot, so that
// the next call only tries to open it again.
class CCFCheckBuffer : public CZQInicializador {
public:
    CCFCheckBuffer() = default;
    CCFCheckBuffer(const CCFCheckBuffer&) = delete;
    CCFCheckBuffer& operator=(const CCFCheckBuffer&) = delete;
    ~CCFCheckBuffer() override;

    void SetBaseLocal(bool local) { m_local = local; }
    bool GetBaseLocal() const { return m_local; }

#define CF_CHECK_TABELA_ABERTA(Nome) [[nodiscard]] HRESULT GetArqBuffer##Nome(CCFArqBuffer##Nome** tabela, bool abrir);
#define CF_CHECK_TABELA(Nome) [[nodiscard]] HRESULT GetArqBuffer##Nome(CCFArqBuffer##Nome** tabela);
    CF_CHECK_TABELAS(CF_CHECK_TABELA_ABERTA, CF_CHECK_TABELA)
#undef CF_CHECK_TABELA
#undef CF_CHECK_TABELA_ABERTA

    // Closes every table that is open, so that a thread that is done with a period or a month holds no descriptor.
    void FechaTabelas();

private:
    HRESULT OnInicializa() override {
        return S_OK;
    }
    HRESULT OnFinaliza() override {
        return S_OK;
    }

    template <class T>
    HRESULT Obtem(T** tabela, bool abrir);

    bool m_local = false;
    std::tuple<std::unique_ptr<CCFArqBufferCategoria>, std::unique_ptr<CCFArqBufferCliente>,
               std::unique_ptr<CCFArqBufferCondicaoPagto>, std::unique_ptr<CCFArqBufferCtrlAtualizacao>,
               std::unique_ptr<CCFArqBufferCtrlEstoque>, std::unique_ptr<CCFArqBufferECF>,
               std::unique_ptr<CCFArqBufferEmpresa>, std::unique_ptr<CCFArqBufferEquipamento>,
               std::unique_ptr<CCFArqBufferExportacao>, std::unique_ptr<CCFArqBufferFilial>,
               std::unique_ptr<CCFArqBufferFormaPagto>, std::unique_ptr<CCFArqBufferIntegracao>,
               std::unique_ptr<CCFArqBufferMarcaModelo>, std::unique_ptr<CCFArqBufferMensagem>,
               std::unique_ptr<CCFArqBufferMestre>, std::unique_ptr<CCFArqBufferProdutoServico>,
               std::unique_ptr<CCFArqBufferPVDAVCtrl>, std::unique_ptr<CCFArqBufferSaldoEstoque>,
               std::unique_ptr<CCFArqBufferSincronizacao>, std::unique_ptr<CCFArqBufferTabPreco>,
               std::unique_ptr<CCFArqBufferTrocaOperador>, std::unique_ptr<CCFArqBufferUnidadeMedida>,
               std::unique_ptr<CCFArqBufferUsuario>, std::unique_ptr<CCFArqBufferVendedor>,
               std::unique_ptr<CCFArqBufferConfiguracoes>, std::unique_ptr<CCFArqBufferCOO>,
               std::unique_ptr<CCFArqBufferCupom>, std::unique_ptr<CCFArqBufferMapaResumo>,
               std::unique_ptr<CCFArqBufferPVDAV>>
        m_tabelas;
};
