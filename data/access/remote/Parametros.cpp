#include "data/access/remote/Parametros.h"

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

CCFEscritorMensagem detalhe::IniciaPedido(MetodoRemoto metodo, uint16_t versao) {
    CCFEscritorMensagem pedido;
    pedido.Escreve(metodo.numero);
    if (metodo.comVersao)
        pedido.Escreve(versao);
    return pedido;
}

HRESULT detalhe::ConcluiPedido(CCFObjetoRemoto& objeto, CCFEscritorMensagem& pedido,
                               const std::function<void(CCFLeitorMensagem&)>& leSaidas) {
    if (pedido.Bytes().size() > kMaiorMensagem)
        return E_OUTOFMEMORY;
    // A reply too large for this process fails its call, and the object stays usable.
    try {
        std::string bytes;
        CF_RETORNA_SE_FALHA(objeto.Troca(pedido.Bytes(), &bytes));
        CCFLeitorMensagem resposta(bytes);
        const auto hr = resposta.Le<HRESULT>();
        if (Succeeded(hr) || bytes.size() > sizeof hr)
            leSaidas(resposta);
        resposta.ExigeFim();
        return hr;
    } catch (const CCFMensagemInvalida&) {
        return RPC_X_BAD_STUB_DATA;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

namespace {

// A failure that the host's services gave, rather than the road to them: the host then knows the file that it met.
// A process short of memory asks nothing more.
bool EhFalhaDoServico(CCFObjetoRemoto& objeto, HRESULT hr) {
    constexpr HRESULT kFalhasDoCaminho[] = {RPC_X_BAD_STUB_DATA,      RPC_S_PROCNUM_OUT_OF_RANGE, RPC_S_SERVER_TOO_BUSY,
                                            RPC_S_SERVER_UNAVAILABLE, RPC_E_DISCONNECTED,         E_OUTOFMEMORY};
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
                                const std::function<void(CCFLeitorMensagem&)>& leSaidas) {
    const HRESULT hr = ConcluiPedido(objeto, pedido, leSaidas);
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
