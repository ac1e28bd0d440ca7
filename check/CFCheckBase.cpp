#include "check/CFCheckBase.h"

CCFCheckBase::~CCFCheckBase() {
    if (EstaInicializado())
        (void)Finaliza();
}

HRESULT CCFCheckBase::OnInicializa() {
    return m_Arquivos.Inicializa(GetDadosInicializa());
}

void CCFCheckBase::AdicionaMensagem(uint8_t nivel, std::string_view texto) {
    if (m_ListaMensagens != nullptr)
        AdicionaMensagemEm(*m_ListaMensagens, nivel, texto);
}

void CCFCheckBase::AdicionaMensagemEm(CCFArray<CCFDadosTipoMensagem>& lista, uint8_t nivel, std::string_view texto) {
    if (texto.empty())
        return;
    CCFDadosTipoMensagem mensagem;
    mensagem.SetTipoMensagem(nivel);
    mensagem.SetMensagem(texto);
    lista.Adiciona(std::move(mensagem));
}
