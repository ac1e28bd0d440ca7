/*
 * Serves every table getter through one template, Obtem, which finds the slot by the table's type.
 * The macros at the end write the getters from the header's list, so a new table needs an entry
 * there and a slot in the tuple.
 */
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
        // The flag is read only when a table is made, so SetBaseLocal must come before the first
        // getter; a later change does not reach tables already in their slots.
        slot->SetLocal(m_local);
        *tabela = slot.get();
        CF_RETORNA_SE_FALHA(slot->Inicializa(GetDadosInicializa()));
    }
    *tabela = slot.get();
    // Decided at compile time, so a table of another base need not have this Abrir.
    if constexpr (std::is_base_of_v<CCFArqBufferFixo, T>) {
        if (abrir)
            return slot->Abrir(ModoArquivo::Leitura);
    }
    return slot->VerificaInicializacao();
}

void CCFCheckBuffer::FechaTabelas() {
    // Empty slots are passed over and closed tables stay in theirs, so pointers already given out
    // remain valid.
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
CF_CHECK_TABELAS(CF_CHECK_TABELA_ABERTA, CF_CHECK_TABELA)
