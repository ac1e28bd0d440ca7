#include "check/CFCheckBase.h"

#include "check/TextosVerificacao.h"
#include "data/files/CFArqBase.h"

namespace {

// A table that cannot be started, or a file of it that will not open, with its name and cause.
bool EhFalhaDeTabela(std::string_view texto) {
    constexpr std::string_view kAbertura = TextoVerificacao::FalhaAberturaDoArquivo.substr(0, 22);
    static_assert(kAbertura == "Falha ao abrir arquivo");
    return texto == TextoVerificacao::FalhaInicializacao || texto.starts_with(kAbertura);
}

}  // namespace

CCFCheckBase::~CCFCheckBase() {
    if (EstaInicializado())
        (void)Finaliza();
}

HRESULT CCFCheckBase::OnInicializa() {
    return m_Arquivos.Inicializa(GetDadosInicializa());
}

void CCFCheckBase::AdicionaMensagem(uint8_t nivel, std::string_view texto) {
    // Whatever follows a file that could not be read may be about that file, not about the data.
    if (const CCFVigiaAcesso* vigia = CCFVigiaAcesso::DaThread(); vigia != nullptr && Failed(vigia->GetFalha()))
        throw LeituraInterrompida{};
    if (m_ListaMensagens == nullptr || texto.empty())
        return;
    if (nivel == TipoMensagem::Erro || nivel == TipoMensagem::Aviso) {
        if (ArquivoEsgotado())
            return;
        if (EhFalhaDeTabela(texto) && !m_tabelasFalhas.emplace(texto).second)
            return;
        ++m_falhasArquivo;
        m_errosArquivo += nivel == TipoMensagem::Erro;
    } else {
        m_falhasArquivo = 0;
        m_errosArquivo = 0;
        m_tabelasFalhas.clear();
    }
    const bool falha = nivel == TipoMensagem::Erro || nivel == TipoMensagem::Aviso;
    AdicionaMensagemEm(*m_ListaMensagens, nivel, texto, falha ? m_arquivoVerificado : "");
}

void CCFCheckBase::EncerraArquivoEsgotado(int64_t restantes) {
    // Records left unread are as grave as the faults that used up the file's count: warnings alone are not an error.
    if (m_ListaMensagens != nullptr)
        AdicionaMensagemEm(*m_ListaMensagens, m_errosArquivo > 0 ? TipoMensagem::Erro : TipoMensagem::Aviso,
                           FormataMensagem(TextoVerificacao::LimiteDeFalhas, kMaximoFalhasArquivo, restantes),
                           m_arquivoVerificado);
}

void CCFCheckBase::AdicionaMensagemEm(CCFArray<CCFDadosTipoMensagem>& lista, uint8_t nivel, std::string_view texto,
                                      std::string_view arquivo) {
    if (texto.empty())
        return;
    CCFDadosTipoMensagem mensagem;
    mensagem.SetTipoMensagem(nivel);
    mensagem.SetMensagem(texto);
    mensagem.SetArquivo(arquivo);
    lista.Adiciona(std::move(mensagem));
}
