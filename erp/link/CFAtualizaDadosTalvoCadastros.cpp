// The live questions that name records by their positions, and so must first read the company's tables.

#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "erp/link/CFAtualizaDadosTalvo.h"
#include "erp/link/ConversaoConsultas.h"

namespace {

// These two leave *posicao alone when there is no such record.

HRESULT PosicaoDaFilial(CCFAcesso& acesso, uint32_t chave, uint32_t* posicao) {
    if (chave == 0)
        return S_OK;
    CCFArray<CCFDadosFilial> filiais;
    CF_RETORNA_SE_FALHA(acesso.BuscaFiliais({.ulPonteiroTalvoFilial = chave}, &filiais));
    if (!filiais.IsEmpty())
        *posicao = filiais[0].GetPonteiroFilial();
    return S_OK;
}

HRESULT PosicaoDaFormaPagto(CCFAcesso& acesso, uint32_t chave, uint32_t* posicao) {
    if (chave == 0)
        return S_OK;
    CCFArray<CCFDadosFormaPagto> formas;
    CF_RETORNA_SE_FALHA(acesso.BuscaFormasPagto({.ulPonteiroTalvoFormaPagto = chave}, &formas));
    if (!formas.IsEmpty())
        *posicao = formas[0].GetPonteiroFormaPagto();
    return S_OK;
}

// *pedido points into *formas.
HRESULT RegCFToRegTalvo(CCFBufferDados& acesso, const _REG_CF_FILTRO_LIMITE_CREDITOPS& filtro,
                        REG_DFCF_FILTRO_LIMITE_CREDITO_V08* pedido,
                        std::vector<REG_DFCF_LIMITE_CREDITO_FORMA_PAGTO_V08>* formas) {
    CCFDadosCliente cliente;
    CF_RETORNA_SE_FALHA(acesso.LeBufferCliente(filtro.ulPonteiroCliente, &cliente));
    CCFDadosCondicaoPagto condicao;
    CF_RETORNA_SE_FALHA(
        acesso.LeBufferCondicaoPagto(filtro.ulPonteiroCondicaoPagto, &condicao, LeituraCadastro::Cabecalho));
    formas->reserve(1);  // the library gets a block even for an empty list
    for (const auto& parte : LeLista(filtro, &_REG_CF_FILTRO_LIMITE_CREDITOPS::pListaFormaPagto)) {
        CCFDadosFormaPagto forma;
        CF_RETORNA_SE_FALHA(acesso.LeBufferFormaPagto(parte.ulPonteiroFormaPagto, &forma));
        formas->push_back({.VlrAPagar = parte.vVlrAPagar, .PonteiroFormaPagto = forma.GetPonteiroTalvoFormaPagto()});
    }
    *pedido = {.VlrTotalItens = filtro.vVlrTotalItens,
               .VlrTotalAPagar = filtro.vVlrTotalAPagar,
               .PonteiroCliente = cliente.GetPonteiroTalvoCliente(),
               .PonteiroCondicaoPagto = condicao.GetPonteiroTalvoCondicaoPagto(),
               .QuantidadeFormaPagto = static_cast<uint32_t>(formas->size()),
               .ValidarSomenteCliente = filtro.ucValidarSomenteCliente,
               .ListaFormaPagto = formas->data()};
    return S_OK;
}

}  // namespace

HRESULT CCFAtualizaDadosTalvo::GetNaturezaOperacao(const _REG_CF_FILTRO_NATUREZA_OPERACAOPS* filtro,
                                                   _REG_CF_NATUREZA_OPERACAOPS* natureza, CCFDadosErro* erro) {
    *natureza = {};
    REG_DFCF_FILTRO_NATUREZA_OPERACAO_V08 pedido{.DataNatureza = filtro->ulDataNatureza,
                                                 .PonteiroNatureza = filtro->usPonteiroTalvoNatureza};
    CopiaCampo(pedido.Classificacao, filtro->szClassificacao);
    if (filtro->ulPonteiroFilial != 0) {
        CCFDadosFilial filial;
        if (const HRESULT hr = GetConexoes()->LeBufferFilial(filtro->ulPonteiroFilial, &filial); Failed(hr)) {
            if (erro != nullptr)
                erro->SetErro(hr, GetConexoes()->GetUltimoErro()->GetCodigoServidor());
            return hr;
        }
        pedido.PonteiroFilial = static_cast<uint16_t>(filial.GetPonteiroTalvoFilial());
    }

    CCFDFDadosNaturezaOperacao dados;
    const HRESULT hr =
        Consulta(erro, [&](auto& erp, auto* motivo) { return erp.GetNaturezaOperacao(&pedido, &dados, motivo); });
    if (hr != S_OK)
        return hr;
    DadosToReg(dados, natureza);
    // The nature is of use even when its branch cannot be found.
    PosicaoDaFilial(*GetConexoes(), dados.GetFilial(), &natureza->ulPonteiroFilial);
    return S_OK;
}

HRESULT CCFAtualizaDadosTalvo::GetPosicaoFinanceira(const _REG_CF_FILTRO_POSICAO_FINANCEIRAPS& filtro,
                                                    _REG_CF_POSICAO_FINANCEIRAPS* posicao, CCFDadosErro* erro) {
    *posicao = {};
    CCFDadosCliente cliente;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferCliente(filtro.ulPonteiroCliente, &cliente));
    const REG_DFCF_FILTRO_POSICAO_FINANCEIRA_V09 pedido{.PonteiroCliente = cliente.GetPonteiroTalvoCliente()};
    CCFDFDadosPosicaoFinanceira dados;
    const HRESULT hr =
        Consulta(erro, [&](auto& erp, auto* motivo) { return erp.GetPosicaoFinanceira(&pedido, &dados, motivo); });
    if (hr != S_OK)
        return hr;

    CCFDono<_REG_CF_POSICAO_FINANCEIRAPS> convertida;
    DadosToReg(dados, &convertida);
    _REG_CF_TITULO_POSICAO_FINANCEIRAPS* destino = convertida.pListaTitulo;
    for (const CCFDFDadosTituloPosicaoFinanceira& titulo : dados.GetRefListaTitulo()) {
        CF_RETORNA_SE_FALHA(PosicaoDaFilial(*GetConexoes(), titulo.GetPonteiroFilial(), &destino->ulPonteiroFilial));
        CF_RETORNA_SE_FALHA(
            PosicaoDaFormaPagto(*GetConexoes(), titulo.GetPonteiroFormaPagto(), &destino->ulPonteiroFormaPagto));
        ++destino;
    }
    convertida.Entrega(posicao);
    return S_OK;
}

HRESULT CCFAtualizaDadosTalvo::GetLimiteCredito(const _REG_CF_FILTRO_LIMITE_CREDITOPS& filtro,
                                                _REG_CF_LIMITE_CREDITOPS* limite, CCFDadosErro* erro) {
    *limite = {};
    REG_DFCF_FILTRO_LIMITE_CREDITO_V08 pedido{};
    std::vector<REG_DFCF_LIMITE_CREDITO_FORMA_PAGTO_V08> formas;
    CF_RETORNA_SE_FALHA(RegCFToRegTalvo(*GetConexoes(), filtro, &pedido, &formas));
    CCFDFDadosLimiteCredito dados;
    const HRESULT hr =
        Consulta(erro, [&](auto& erp, auto* motivo) { return erp.GetLimiteCredito(&pedido, &dados, motivo); });
    if (hr == S_OK)
        DadosToReg(dados, limite);
    return hr;
}
