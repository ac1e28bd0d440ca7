/*
 * Makes and drops the connection behind the facade and prepares the object that runs an operation
 * on it. Inicializa builds a fresh connection before OnInicializa runs, and Operacao adds the
 * remote trace line before it goes through OperacaoNoProcesso.
 */
#include "data/access/CFAcesso.h"

#include "base/Trace.h"
#include "data/access/CFAcessoBase.h"
#include "data/access/CFOperacao.h"

CCFAcesso::CCFAcesso() = default;
CCFAcesso::~CCFAcesso() = default;

HRESULT CCFAcesso::Inicializa(const CCFDadosInicializa& dados, bool local) {
    Conectar(local);
    CF_RETORNA_SE_FALHA(m_acesso->Inicializa(dados));
    return OnInicializa();
}

HRESULT CCFAcesso::Finaliza() {
    // The result is taken before Desconectar destroys the object that gives it. A second call
    // finds no connection and returns S_OK.
    const HRESULT hr = m_acesso != nullptr ? m_acesso->Finaliza() : S_OK;
    Desconectar();
    return hr;
}

void CCFAcesso::Conectar(bool local) {
    Desconectar();
    if (local)
        m_acesso = std::make_unique<CCFAcessoLocal>();
    else
        m_acesso = std::make_unique<CCFAcessoServidor>();
    m_conexaoLocal = local;
}

void CCFAcesso::Desconectar() {
    m_acesso.reset();
    m_conexaoLocal = false;
}

CCFOperacao CCFAcesso::Operacao(const char* nome) {
    if (!m_conexaoLocal)
        GravaTrace("CCFAcessoServidor::%s", nome);
    return OperacaoNoProcesso();
}

void CCFAcesso::IdentificaProximaOperacao(const IdentidadeChamada& identidade, bool reenviada) {
    m_proximaIdentificada = ChamadaIdentificada{identidade, reenviada};
}

CCFOperacao CCFAcesso::OperacaoNoProcesso() {
    // The exchange empties the waiting identity, so a later operation cannot go out under the same
    // one.
    return {m_acesso.get(), m_conexaoLocal, &m_ultimoErro, std::exchange(m_proximaIdentificada, std::nullopt)};
}
