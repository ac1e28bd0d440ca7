#include "check/CFCheckBase.h"

#include "check/TextosVerificacao.h"

CCFCheckBase::~CCFCheckBase() {
    if (EstaInicializado())
        (void)Finaliza();
}

HRESULT CCFCheckBase::OnInicializa() {
    return m_Arquivos.Inicializa(GetDadosInicializa());
}

void CCFCheckBase::AdicionaMensagem(uint8_t nivel, std::string_view texto) {
    if (m_ListaMensagens == nullptr || texto.empty())
        return;
    if (nivel == TipoMensagem::Erro || nivel == TipoMensagem::Aviso) {
        if (ArquivoEsgotado())
            return;
        ++m_falhasArquivo;
    } else {
        m_falhasArquivo = 0;
    }
    AdicionaMensagemEm(*m_ListaMensagens, nivel, texto);
}

void CCFCheckBase::EncerraArquivoEsgotado(int64_t restantes) {
    if (m_ListaMensagens != nullptr)
        AdicionaMensagemEm(*m_ListaMensagens, TipoMensagem::Erro,
                           FormataMensagem(TextoVerificacao::LimiteDeFalhas, kMaximoFalhasArquivo, restantes));
}

void CCFCheckBase::AdicionaMensagemEm(CCFArray<CCFDadosTipoMensagem>& lista, uint8_t nivel, std::string_view texto) {
    if (texto.empty())
        return;
    CCFDadosTipoMensagem mensagem;
    mensagem.SetTipoMensagem(nivel);
    mensagem.SetMensagem(texto);
    lista.Adiciona(std::move(mensagem));
}
