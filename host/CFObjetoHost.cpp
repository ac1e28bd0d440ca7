#include "host/CFObjetoHost.h"

#include <cstring>

#include "base/Contencao.h"
#include "data/access/remote/Transporte.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFArqChamadas.h"
#include "data/files/MsgArquivos.h"
#include "host/MemoriaChamadas.h"

namespace {

HRESULT DespachaInicializa(CServidor& servidor, CCFLeitorMensagem& pedido, CCFEscritorMensagem&) {
    const CCFDono<_REG_CF_INICIALIZAPS> registro = pedido.Le<_REG_CF_INICIALIZAPS>();
    pedido.ExigeFim();
    return servidor.Inicializa(registro);
}

HRESULT DespachaFinaliza(CServidor& servidor, CCFLeitorMensagem& pedido, CCFEscritorMensagem&) {
    pedido.ExigeFim();
    return servidor.Finaliza();
}

HRESULT NadaFaz(CServidor&, CCFLeitorMensagem&, CCFEscritorMensagem&) {
    return S_OK;
}

// With a null dispatcher when the class has no such method.
MetodoHost BuscaMetodo(const ClasseServida& classe, uint16_t numero) {
    // A service's start and end set up and close its files, as the in-process road does outside any method's scope.
    if (numero == kMetodoInicializa)
        return {{numero, kComVersao}, DespachaInicializa, Natureza::Propria, "Inicializa"};
    if (numero == kMetodoFinaliza)
        return {{numero}, classe.repassaFinaliza ? DespachaFinaliza : NadaFaz, Natureza::Propria, "Finaliza"};
    const auto metodo = std::ranges::find(classe.metodos, numero, [](const MetodoHost& m) { return m.metodo.numero; });
    return metodo != classe.metodos.end() ? *metodo : MetodoHost{};
}

}  // namespace

std::string RespostaSemSaidas(HRESULT hr) {
    CCFEscritorMensagem resposta;
    resposta.Escreve(hr);
    return std::move(resposta.Bytes());
}

std::string CCFObjetoHost::Atende(std::string_view bytes) {
    // Answered also once the service is gone, so that the question does not tell the client of it ahead of its calls.
    if (bytes.size() == sizeof kMetodoFalhaAnterior &&
        std::memcmp(bytes.data(), &kMetodoFalhaAnterior, sizeof kMetodoFalhaAnterior) == 0)
        return RespostaDaFalhaAnterior();
    if (m_memoria != nullptr && bytes.size() >= sizeof kMetodoIdentificado &&
        std::memcmp(bytes.data(), &kMetodoIdentificado, sizeof kMetodoIdentificado) == 0)
        return AtendeIdentificado(bytes);
    return AtendeChamada(bytes);
}

std::string CCFObjetoHost::AtendeIdentificado(std::string_view bytes) {
    if (bytes.size() < kEspacoIdentidade)
        return RespostaSemSaidas(RPC_X_BAD_STUB_DATA);
    CabecalhoIdentificado cabecalho{};
    std::memcpy(&cabecalho, bytes.data() + sizeof kMetodoIdentificado, sizeof cabecalho);
    const std::string_view chamada = bytes.substr(kEspacoIdentidade);
    if (cabecalho.sequencia == 0) {
        if (!chamada.empty())
            return RespostaSemSaidas(RPC_X_BAD_STUB_DATA);
        CCFEscritorMensagem resposta;
        resposta.Escreve(S_OK);
        resposta.Escreve(m_memoria->GetEncarnacao());
        return std::move(resposta.Bytes());
    }
    return m_memoria->Atende(cabecalho, [&](CCFMemoriaChamadas::Envio envio) {
        return envio == CCFMemoriaChamadas::Envio::Avulso ? AtendeChamada(chamada)
                                                          : AtendeGuardando(cabecalho, envio, chamada);
    });
}

// The call's identity goes into the data files with what the call writes there, and its answer beside it; a call sent
// again that the memory lacks is answered from them when it was applied.
std::string CCFObjetoHost::AtendeGuardando(const CabecalhoIdentificado& cabecalho, CCFMemoriaChamadas::Envio envio,
                                           std::string_view chamada) {
    std::string resposta;
    const ChamadaIdentificada identificada{.identidade = {.chave = cabecalho.chave, .sequencia = cabecalho.sequencia},
                                           .reenviada = envio == CCFMemoriaChamadas::Envio::Reenviado};
    const auto desfecho = CCFArqChamadas::Atende(
        identificada, [&] { return AtendeChamada(chamada); }, resposta);
    if (desfecho == CCFArqChamadas::Desfecho::Achada)
        m_falhaAnterior.Limpar();
    return resposta;
}

std::string CCFObjetoHost::AtendeChamada(std::string_view bytes) {
    if (m_servidor == nullptr)
        return RespostaSemSaidas(RPC_E_DISCONNECTED);

    EsqueceArquivoDaFalha();
    CCFEscritorMensagem resposta;
    resposta.Escreve(S_OK);
    bool completa = false;
    const HRESULT hr = ChamadaProtegida([&] {
        try {
            CCFLeitorMensagem pedido(bytes);
            const HRESULT resultado = Executa(pedido, resposta);
            completa = true;
            return resultado;
        } catch (const CCFMensagemInvalida&) {
            return RPC_X_BAD_STUB_DATA;
        }
    });
    m_falhaAnterior.Limpar();
    if (Failed(hr)) {
        m_falhaAnterior.SetHr(hr);
        m_falhaAnterior.SetCodigoServidor(m_classe.identidade.codigoServidor);
        m_falhaAnterior.SetArquivoErro(ArquivoDaFalha(hr));
    }
    if (EhCodigoFalhaGrave(hr))
        DescartaServidor();

    if (!completa)
        return RespostaSemSaidas(hr);
    if (resposta.Bytes().size() > kMaiorMensagem)
        return RespostaSemSaidas(E_OUTOFMEMORY);
    std::memcpy(resposta.Bytes().data(), &hr, sizeof hr);
    return std::move(resposta.Bytes());
}

HRESULT CCFObjetoHost::Executa(CCFLeitorMensagem& pedido, CCFEscritorMensagem& saidas) {
    const MetodoHost metodo = BuscaMetodo(m_classe, pedido.Le<uint16_t>());
    if (metodo.despacho == nullptr)
        return RPC_S_PROCNUM_OUT_OF_RANGE;
    if (metodo.metodo.comVersao && pedido.Le<uint16_t>() != kVersaoInterface)
        return Falha(Msg::VersaoIncompativel);
    CCFEscopoMetodo escopo(metodo.natureza, metodo.nome);
    const HRESULT hr = escopo.Termina(metodo.despacho(*m_servidor, pedido, saidas));
    // What a change of one operation gave out is of data that its failure undid: the reply carries none of it.
    if (Failed(hr) && metodo.natureza == Natureza::Operacao)
        saidas.Bytes().resize(sizeof hr);
    return hr;
}

std::string CCFObjetoHost::RespostaDaFalhaAnterior() const {
    const CCFDono<_REG_CF_RETORNO_ERROPS> registro(m_falhaAnterior);
    CCFEscritorMensagem resposta;
    resposta.Escreve(S_OK);
    resposta.Escreve<_REG_CF_RETORNO_ERROPS>(registro);
    return std::move(resposta.Bytes());
}

// Ended under guard first, since a fault inside a destructor cannot be contained.
void CCFObjetoHost::DescartaServidor() {
    if (m_servidor != nullptr)
        ChamadaProtegida([this] { return m_servidor->Finaliza(); });
    m_servidor.reset();
}
