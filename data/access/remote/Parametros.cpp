#include "data/access/remote/Parametros.h"

#include <cstring>

#include "data/access/remote/Transporte.h"
#include "data/files/CFArqBase.h"

void EscreveSequencia(CCFEscritorMensagem& mensagem, const void* bytes, size_t quantidade) {
    mensagem.Escreve<uint64_t>(quantidade);
    mensagem.EscreveBytes(bytes, quantidade);
}

std::string_view LeSequencia(CCFLeitorMensagem& mensagem) {
    return mensagem.LeBytes(mensagem.Le<uint64_t>());
}

void ExigeQueCaiba(size_t quantidade, size_t tamanho) {
    if (quantidade > kMaiorMensagem / tamanho)
        throw CCFMensagemInvalida("a resposta não caberia numa mensagem");
}

CCFEscritorMensagem detalhe::IniciaPedido(MetodoRemoto metodo, uint16_t versao, bool identificado) {
    CCFEscritorMensagem pedido;
    if (identificado)
        pedido.Bytes().resize(kEspacoIdentidade);
    pedido.Escreve(metodo.numero);
    if (metodo.comVersao)
        pedido.Escreve(versao);
    return pedido;
}

HRESULT detalhe::ConcluiPedido(CCFObjetoRemoto& objeto, CCFEscritorMensagem& pedido,
                               const std::function<void(CCFLeitorMensagem&)>& leSaidas, bool identificado) {
    if (pedido.Bytes().size() > kMaiorMensagem)
        return E_OUTOFMEMORY;
    // A reply too large for this process fails its call, and the object stays usable.
    try {
        std::string bytes;
        CF_RETORNA_SE_FALHA(identificado ? objeto.TrocaIdentificada(pedido.Bytes(), &bytes)
                                         : objeto.Troca(pedido.Bytes(), &bytes));
        return LeResposta(bytes, leSaidas);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT detalhe::LeResposta(std::string_view bytes, const std::function<void(CCFLeitorMensagem&)>& leSaidas) {
    try {
        CCFLeitorMensagem resposta(bytes);
        const auto hr = resposta.Le<HRESULT>();
        if (Succeeded(hr) || bytes.size() > sizeof hr)
            leSaidas(resposta);
        resposta.ExigeFim();
        return hr;
    } catch (const CCFMensagemInvalida&) {
        return RPC_X_BAD_STUB_DATA;
    }
}

namespace {

// A failure that the host's services gave, rather than the road to them: the host then knows the file that it met.
// A process short of memory asks nothing more.
bool EhFalhaDoServico(CCFObjetoRemoto& objeto, HRESULT hr) {
    constexpr HRESULT kFalhasDoCaminho[] = {RPC_X_BAD_STUB_DATA,
                                            RPC_S_PROCNUM_OUT_OF_RANGE,
                                            RPC_S_SERVER_TOO_BUSY,
                                            RPC_S_SERVER_UNAVAILABLE,
                                            RPC_E_DISCONNECTED,
                                            E_OUTOFMEMORY,
                                            RPC_S_CALL_FAILED,
                                            Falha(Msg::ChamadaSemRespostaAntesDoReinicio),
                                            Falha(Msg::RespostaNaoGuardada),
                                            Falha(Msg::ChamadaFeitaSemResposta)};
    return Failed(hr) && !objeto.Perdido() && std::ranges::count(kFalhasDoCaminho, hr) == 0;
}

// Asked for at once, before any other call on the object. Whatever goes wrong only leaves the name unknown, and never
// that of an earlier failure of this thread with the same code, which may have been on another object or host.
void BuscaArquivoDaFalha(CCFObjetoRemoto& objeto, HRESULT hr) {
    GuardaArquivoDaFalha(hr, {});
    CCFEscritorMensagem pedido = detalhe::IniciaPedido({kMetodoFalhaAnterior});
    CCFDono<_REG_CF_RETORNO_ERROPS> registro;
    const auto leRegistro = [&](CCFLeitorMensagem& resposta) {
        resposta.Le(Descreve<_REG_CF_RETORNO_ERROPS>(), &registro, 1);
    };
    if (Failed(detalhe::ConcluiPedido(objeto, pedido, leRegistro)) || registro.hr != hr)
        return;
    CCFDadosErro falha;
    falha.CopiarDe(&registro);
    GuardaArquivoDaFalha(hr, falha.GetArquivoErro());
}

}  // namespace

HRESULT detalhe::ConcluiChamada(CCFObjetoRemoto& objeto, CCFEscritorMensagem& pedido,
                                const std::function<void(CCFLeitorMensagem&)>& leSaidas, bool identificado) {
    const HRESULT hr = ConcluiPedido(objeto, pedido, leSaidas, identificado);
    if (EhFalhaDoServico(objeto, hr))
        BuscaArquivoDaFalha(objeto, hr);
    return hr;
}

HRESULT CCFObjetoRemoto::Inicializa(const _REG_CF_INICIALIZAPS& registro, uint16_t versao) {
    CCFEscritorMensagem pedido = detalhe::IniciaPedido({kMetodoInicializa, kComVersao}, versao);
    pedido.Escreve(registro);
    return detalhe::ConcluiChamada(*this, pedido, [](CCFLeitorMensagem&) {});
}

HRESULT CCFObjetoRemoto::Finaliza() {
    return ChamaRemoto<>(*this, {kMetodoFinaliza});
}

HRESULT CCFObjetoRemoto::TrocaIdentificada(std::string& envelope, std::string* resposta) {
    const std::string_view pedido = std::string_view(envelope).substr(kEspacoIdentidade);
    if (!Identifica())
        return Troca(std::string(pedido), resposta);
    CF_RETORNA_SE_FALHA(BuscaEncarnacao());
    if (*m_encarnacao == 0)
        return Troca(std::string(pedido), resposta);

    CCFIdentidadeChamadas& identidade = *m_identidade;
    CabecalhoIdentificado cabecalho{.chave = identidade.chave, .sequencia = 0, .encarnacao = 0};
    uint64_t primeira = *m_encarnacao;
    const bool reenvio = identidade.perdida && identidade.perdida->pedido == pedido;
    if (reenvio) {
        cabecalho.sequencia = identidade.perdida->sequencia;
        cabecalho.encarnacao = primeira = identidade.perdida->encarnacao;
    } else {
        cabecalho.sequencia = ++identidade.ultima;
    }
    identidade.perdida.reset();
    std::memcpy(envelope.data(), &kMetodoIdentificado, sizeof kMetodoIdentificado);
    std::memcpy(envelope.data() + sizeof kMetodoIdentificado, &cabecalho, sizeof cabecalho);

    const HRESULT hr = Troca(envelope, resposta);
    // Whether the host had it cannot be told: only its identity keeps it from being applied twice. A request that never
    // left, as on a stream that had ended with its host, keeps none of its own, so that the same call made again, a read
    // above all, is a new one to the next host instead of one refused as possibly done; a call sent again keeps the
    // identity of its first sending all the same.
    if (Failed(hr) && (reenvio || PedidoPodeTerSaido()))
        identidade.perdida = {std::string(pedido), cabecalho.sequencia, primeira};
    return hr;
}

HRESULT CCFObjetoRemoto::BuscaEncarnacao() {
    if (m_encarnacao)
        return S_OK;
    CCFEscritorMensagem pergunta;
    pergunta.Escreve(kMetodoIdentificado);
    const CabecalhoIdentificado cabecalho{.chave = m_identidade->chave, .sequencia = 0, .encarnacao = 0};
    pergunta.EscreveBytes(&cabecalho, sizeof cabecalho);
    std::string bytes;
    // The question changes nothing in the host, and the call behind it has not gone: cut off, it was not done.
    if (const HRESULT hr = Troca(pergunta.Bytes(), &bytes); Failed(hr))
        return hr == RPC_S_CALL_FAILED ? E_OUTOFMEMORY : hr;
    try {
        CCFLeitorMensagem resposta(bytes);
        const auto hr = resposta.Le<HRESULT>();
        const uint64_t encarnacao = hr == S_OK ? resposta.Le<uint64_t>() : 0;
        resposta.ExigeFim();
        if ((hr == S_OK && encarnacao != 0) || hr == RPC_S_PROCNUM_OUT_OF_RANGE) {
            m_encarnacao = encarnacao;
            return S_OK;
        }
        return Failed(hr) ? hr : RPC_X_BAD_STUB_DATA;
    } catch (const CCFMensagemInvalida&) {
        return RPC_X_BAD_STUB_DATA;
    }
}
