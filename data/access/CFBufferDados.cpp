#include "data/access/CFBufferDados.h"

#include "platform/Clock.h"

void CCFBufferDadosBase::SetRefresh(bool refresh) {
    m_refresh = refresh;
    m_leituraAnterior = platform::Uptime();
}

void CCFBufferDadosBase::Refresh() {
    if (!m_refresh)
        return;
    const std::chrono::milliseconds agora = platform::Uptime();
    if (agora - m_leituraAnterior > m_limiteInatividade)
        LimparBuffer();
    m_leituraAnterior = agora;
}

// A new connection may be for another company, user or base.
HRESULT CCFBufferDados::OnInicializa() {
    LimparBuffer();
    return S_OK;
}

bool CCFBufferDados::BuscaNoCache(const Chave& chave, uint64_t condicao, CCFDadosRegBase* dados) const {
    const auto entrada = m_cache.find(chave);
    if (entrada == m_cache.end() || entrada->second.condicao != condicao)
        return false;
    dados->Copiar(entrada->second.dados.get());
    return true;
}
