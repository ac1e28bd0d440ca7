#include "data/access/CFServidores.h"

#include "base/Trace.h"
#include "base/settings/Registro.h"
#include "base/text/Mensagens.h"
#include "base/text/MsgBase.h"
#include "data/access/remote/CFObjetoRemoto.h"
#include "data/access/remote/RegistroHost.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFEscopoMetodo.h"
#include "data/services/Servidor.h"
#include "erp/link/ConexaoTalvo.h"
#include "erp/link/MsgLigacaoERP.h"

namespace {

std::nullptr_t Falhou(CCFDadosErro& erro, HRESULT hr, const ClasseHost& classe) {
    RegistraFalha(erro, hr, classe.codigoServidor);
    return nullptr;
}

}  // namespace

void RegistraFalha(CCFDadosErro& erro, HRESULT hr, uint32_t codigoServidor) {
    erro.SetHr(hr);
    erro.SetCodigoServidor(codigoServidor);
    if (erro.GetArquivoErro().empty())
        erro.SetArquivoErro(ArquivoDaFalha(hr));
}

CCFServidoresLocais::CCFServidoresLocais() = default;
CCFServidoresLocais::~CCFServidoresLocais() = default;

HRESULT CCFServidoresLocais::OnFinaliza() {
    m_servidores.clear();
    m_ultimoErro.Limpar();
    return S_OK;
}

CServidor* CCFServidoresLocais::GetServidor(const DescricaoServico& servico, Partida partida) {
    m_ultimoErro.Limpar();
    std::unique_ptr<CServidor>& servidor = m_servidores[servico.classe.codigoServidor];
    if (servidor == nullptr) {
        servidor = servico.cria();
        servidor->SetBaseLocal(m_baseLocal);
    }
    if (partida == Partida::Inicializa && !servidor->EstaInicializado()) {
        // As the host starts a service: its start sets up its files in a scope of its own, also when it comes within
        // the call of another service's read.
        CCFEscopoMetodo escopo(Natureza::Propria, "Inicializa");
        if (const HRESULT hr = escopo.Termina(servidor->Inicializa(GetDadosInicializa().GetDados())); Failed(hr))
            return Falhou(m_ultimoErro, hr, servico.classe);
    }
    return servidor.get();
}

CCFServidores::CCFServidores() = default;
CCFServidores::~CCFServidores() = default;

HRESULT CCFServidores::OnFinaliza() {
    ReleaseInterfaces();
    m_ultimoErro.Limpar();
    return S_OK;
}

void CCFServidores::ReleaseInterfaces() {
    m_interfaces.clear();
    if (m_conexaoTalvo != nullptr) {
        m_ultimoErro.Limpar();
        if (m_conexaoTalvo->EstaCarregada())
            m_conexaoTalvo->DescarregaDll();
        m_conexaoTalvo.reset();
    }
}

CConexaoTalvo* CCFServidores::GetConexaoTalvo() {
    m_ultimoErro.Limpar();
    if (m_conexaoTalvo != nullptr)
        return m_conexaoTalvo.get();
    m_conexaoTalvo = std::make_unique<CConexaoTalvo>();
    if (!m_conexaoTalvo->CarregaDll(&m_ultimoErro)) {
        m_ultimoErro.Limpar();
        m_ultimoErro.SetHr(E_FAIL);
        m_ultimoErro.SetCodigoErro(Msg::ERPBibliotecaAusente);
        m_ultimoErro.SetCodigoServidor(CodigoServidor::Mestre);
        return nullptr;
    }
    // A session that cannot be opened shows in the link's later operations.
    m_conexaoTalvo->Inicializa(GetDadosInicializa(), &m_ultimoErro);
    return m_conexaoTalvo.get();
}

CCFObjetoRemoto* CCFServidores::GetInterface(const ClasseHost& classe, Partida partida) {
    m_ultimoErro.Limpar();
    Interface& interface = m_interfaces[classe.codigoServidor];
    std::string falha;
    if (const HRESULT hr = Prepara(classe, partida, interface, &falha); Failed(hr)) {
        if (!falha.empty())
            m_ultimoErro.SetMensagemErro(falha);
        // That code is also the result of one of the system's own messages, whose text would be told in its place.
        else if (hr == REGDB_E_CLASSNOTREG && GetProgramaHost(classe.clsid).empty())
            m_ultimoErro.SetMensagemErro(
                PreencheMensagem(LeTextoMensagem(Msg::HostNaoRegistrado), GetPathArquivoRegistro()));
        return Falhou(m_ultimoErro, hr, classe);
    }
    return interface.objeto.get();
}

HRESULT CCFServidores::Prepara(const ClasseHost& classe, Partida partida, Interface& interface,
                               std::string* falha) const {
    // The ERP connection is the first thing that a program opens, so its steps are the ones that support asks for.
    const bool rastreia = &classe == &kZQCF_ConexaoTalvo && partida == Partida::Inicializa && TraceEstaLigado();
    const auto rastro = [&](std::string_view formato, auto... valores) {
        if (rastreia)
            GravaTrace(formato, valores...);
    };

    rastro("Início GetIConexaoTalvo");
    // A host that has gone, killed or ended, is started again, and the object made anew for the same company, user
    // and session; the call that found it gone has failed by then.
    if (interface.objeto != nullptr && interface.objeto->Perdido()) {
        GravaTrace("Conexão com o servidor perdida: interface %d", interface.objeto->GetNumero());
        interface.objeto.reset();
        interface.inicializada = false;
    }
    if (interface.objeto == nullptr) {
        rastro("Chamada CoCreateInstance GetIConexaoTalvo");
        const HRESULT hr = CFCoCreateInstance(classe.clsid, classe.iid, &interface.objeto, falha);
        rastro("Retorno CoCreateInstance GetIConexaoTalvo: %d", hr);
        if (Failed(hr)) {
            rastro("Retorno erro CoCreateInstance GetIConexaoTalvo");
            return hr;
        }
        if (interface.identidade != nullptr)
            interface.objeto->SetIdentidade(interface.identidade);
        else
            interface.identidade = interface.objeto->GetIdentidade();
    }
    rastro("Interface instanciada GetIConexaoTalvo: %d", interface.objeto->GetNumero());

    if (partida == Partida::Inicializa && !interface.inicializada && EstaInicializado()) {
        rastro("Chamada Inicializa GetIConexaoTalvo");
        const HRESULT hr = interface.objeto->Inicializa(GetDadosInicializa().GetDados());
        rastro("Retorno Inicializa GetIConexaoTalvo: %d", hr);
        if (Failed(hr)) {
            rastro("Retorno erro Inicializa GetIConexaoTalvo");
            return hr;
        }
        interface.inicializada = true;
    }
    rastro("Retorno sucesso GetIConexaoTalvo");
    return S_OK;
}
