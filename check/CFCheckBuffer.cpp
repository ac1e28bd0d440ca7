#include "check/CFCheckBuffer.h"

CCFCheckBuffer::~CCFCheckBuffer() {
    if (EstaInicializado())
        (void)Finaliza();
}

template <class T>
HRESULT CCFCheckBuffer::Obtem(T** tabela, bool abrir) {
    auto& slot = std::get<std::unique_ptr<T>>(m_tabelas);
    *tabela = nullptr;
    if (!slot) {
        try {
            slot = std::make_unique<T>();
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        slot->SetLocal(m_local);
        *tabela = slot.get();
        CF_RETORNA_SE_FALHA(slot->Inicializa(GetDadosInicializa()));
    }
    *tabela = slot.get();
    if constexpr (std::is_base_of_v<CCFArqBufferFixo, T>) {
        if (abrir)
            return slot->Abrir(ModoArquivo::Leitura);
    }
    return slot->VerificaInicializacao();
}

void CCFCheckBuffer::FechaTabelas() {
    std::apply([](auto&... slots) { ((slots ? (void)slots->Fechar() : void()), ...); }, m_tabelas);
}

#define CF_CHECK_TABELA_ABERTA(Nome)                                                      \
    HRESULT CCFCheckBuffer::GetArqBuffer##Nome(CCFArqBuffer##Nome** tabela, bool abrir) { \
        return Obtem(tabela, abrir);                                                      \
    }
#define CF_CHECK_TABELA(Nome)                                                 \
    HRESULT CCFCheckBuffer::GetArqBuffer##Nome(CCFArqBuffer##Nome** tabela) { \
        return Obtem(tabela, false);                                          \
    }
CF_CHECK_TABELA_ABERTA(Categoria)
CF_CHECK_TABELA_ABERTA(Cliente)
CF_CHECK_TABELA_ABERTA(CondicaoPagto)
CF_CHECK_TABELA(CtrlAtualizacao)
CF_CHECK_TABELA_ABERTA(CtrlEstoque)
CF_CHECK_TABELA_ABERTA(ECF)
CF_CHECK_TABELA(Empresa)
CF_CHECK_TABELA_ABERTA(Equipamento)
CF_CHECK_TABELA_ABERTA(Exportacao)
CF_CHECK_TABELA_ABERTA(Filial)
CF_CHECK_TABELA_ABERTA(FormaPagto)
CF_CHECK_TABELA(Integracao)
CF_CHECK_TABELA_ABERTA(MarcaModelo)
CF_CHECK_TABELA_ABERTA(Mensagem)
CF_CHECK_TABELA_ABERTA(Mestre)
CF_CHECK_TABELA_ABERTA(ProdutoServico)
CF_CHECK_TABELA(PVDAVCtrl)
CF_CHECK_TABELA(SaldoEstoque)
CF_CHECK_TABELA(Sincronizacao)
CF_CHECK_TABELA_ABERTA(TabPreco)
CF_CHECK_TABELA(TrocaOperador)
CF_CHECK_TABELA_ABERTA(UnidadeMedida)
CF_CHECK_TABELA_ABERTA(Usuario)
CF_CHECK_TABELA_ABERTA(Vendedor)
CF_CHECK_TABELA(Configuracoes)
CF_CHECK_TABELA(COO)
CF_CHECK_TABELA(Cupom)
CF_CHECK_TABELA(MapaResumo)
CF_CHECK_TABELA(PVDAV)
