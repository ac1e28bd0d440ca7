#include "data/access/CFOperacao.h"

#include "data/access/MsgAcesso.h"
#include "data/files/CFArqBase.h"

CCFOperacao::CCFOperacao(CCFAcessoBase* acesso, bool local, CCFDadosErro* erro,
                         std::optional<ChamadaIdentificada> identificada)
    : m_acesso(acesso), m_local(local), m_erro(erro), m_identificada(identificada) {
    m_erro->Limpar();
    EsqueceArquivoDaFalha();
}

CCFOperacao& CCFOperacao::Recusa(NumeroMensagem recusa) {
    m_erro->SetAviso(recusa, 0);
    m_recusada = true;
    return *this;
}

CCFOperacao& CCFOperacao::SemInicializa() {
    m_partida = Partida::SemInicializa;
    return *this;
}

CCFOperacao& CCFOperacao::ComSucesso(bool (*ehSucesso)(HRESULT)) {
    m_ehSucesso = ehSucesso;
    return *this;
}

CCFOperacao& CCFOperacao::ComCodigoServidor(uint32_t codigoServidor) {
    m_codigoServidor = codigoServidor;
    return *this;
}

HRESULT CCFOperacao::Falhou(HRESULT hr, uint32_t codigoServidor) {
    RegistraFalha(*m_erro, hr, codigoServidor);
    return hr;
}

HRESULT CCFOperacao::ArgumentoAusente(uint32_t codigoServidor) {
    return Falhou(E_INVALIDARG, m_codigoServidor != 0 ? m_codigoServidor : codigoServidor);
}

HRESULT CCFOperacao::ComErroDoServico(HRESULT hr, const _REG_CF_RETORNO_ERROPS& erro, bool servidorDoRegistro) {
    if (m_recusada)
        return hr;
    const uint32_t codigoServidor = m_erro->GetCodigoServidor();
    m_erro->CopiarDe(&erro);
    if (hr == S_OK)
        return S_OK;
    if (!Failed(erro.hr))
        return Falhou(hr, codigoServidor);
    const bool doRegistro = servidorDoRegistro && erro.ulCodigoServidor != 0;
    return Falhou(erro.hr, doRegistro ? erro.ulCodigoServidor : codigoServidor);
}

DestinoOperacao CCFOperacao::GetDestino(const DescricaoServico& servico) {
    if (m_acesso != nullptr)
        return m_acesso->GetDestino(servico, m_partida, m_erro);
    Falhou(Falha(Msg::NaoInicializado), servico.classe.codigoServidor);
    return {};
}

CConexaoTalvo* CCFOperacao::GetConexaoTalvo() {
    if (m_acesso != nullptr)
        return m_acesso->GetConexaoTalvo(m_erro);
    Falhou(Falha(Msg::NaoInicializado), CodigoServidor::Mestre);
    return nullptr;
}

HRESULT CCFOperacao::Julga(HRESULT hr, const DescricaoServico& servico) {
    if (m_ehSucesso(hr))
        return S_OK;
    return Falhou(hr, m_codigoServidor != 0 ? m_codigoServidor : servico.classe.codigoServidor);
}
