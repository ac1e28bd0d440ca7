#include "data/access/remote/Parametros.h"

#include "data/access/remote/Transporte.h"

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

HRESULT CCFObjetoRemoto::Inicializa(const _REG_CF_INICIALIZAPS& registro, uint16_t versao) {
    CCFEscritorMensagem pedido = detalhe::IniciaPedido({kMetodoInicializa, kComVersao}, versao);
    pedido.Escreve(registro);
    return detalhe::ConcluiPedido(*this, pedido, [](CCFLeitorMensagem&) {});
}

HRESULT CCFObjetoRemoto::Finaliza() {
    return ChamaRemoto<>(*this, {kMetodoFinaliza});
}
