/*
 * Decides where a service operation runs, for the two roads of CCFAcessoBase. The local road looks
 * the service up in this process; the server road gives a remote object, unless it was built
 * inside the host, where it too uses a service in this process. When a lookup gives null, the
 * container's last error is copied to *erro.
 */
#include "data/access/CFAcessoBase.h"

#include <atomic>

namespace {

std::atomic<bool> dentroDoHost = false;

DestinoOperacao NesteProcesso(CCFServidoresLocais& servidores, const DescricaoServico& servico, Partida partida,
                              CCFDadosErro* erro) {
    CServidor* servidor = servidores.GetServidor(servico, partida);
    if (servidor == nullptr)
        *erro = servidores.GetUltimoErro();
    return {.servidor = servidor};
}

}  // namespace

HRESULT CCFAcessoLocal::OnInicializa() {
    return m_servidores.Inicializa(GetDadosInicializa());
}

DestinoOperacao CCFAcessoLocal::GetDestino(const DescricaoServico& servico, Partida partida, CCFDadosErro* erro) {
    return NesteProcesso(m_servidores, servico, partida, erro);
}

void CCFAcessoServidor::SetDentroDoHost(bool dentro) {
    dentroDoHost = dentro;
}

// The flag is read once, into a const member, so an object built before SetDentroDoHost(true)
// keeps calling through remote objects.
CCFAcessoServidor::CCFAcessoServidor() : m_direta(dentroDoHost) {
    m_servidoresDiretos.SetBaseLocal(false);
}

HRESULT CCFAcessoServidor::OnInicializa() {
    // Both containers are started whatever m_direta says, since GetConexaoTalvo asks m_servidores
    // on either setting.
    CF_RETORNA_SE_FALHA(m_servidores.Inicializa(GetDadosInicializa()));
    return m_servidoresDiretos.Inicializa(GetDadosInicializa());
}

DestinoOperacao CCFAcessoServidor::GetDestino(const DescricaoServico& servico, Partida partida, CCFDadosErro* erro) {
    if (m_direta)
        return NesteProcesso(m_servidoresDiretos, servico, partida, erro);
    CCFObjetoRemoto* objeto = m_servidores.GetInterface(servico.classe, partida);
    if (objeto == nullptr)
        *erro = m_servidores.GetUltimoErro();
    return {.objeto = objeto};
}

CConexaoTalvo* CCFAcessoServidor::GetConexaoTalvo(CCFDadosErro* erro) {
    CConexaoTalvo* conexao = m_servidores.GetConexaoTalvo();
    if (conexao == nullptr)
        *erro = m_servidores.GetUltimoErro();
    return conexao;
}
