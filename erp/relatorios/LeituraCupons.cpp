/*
 * Finds a filter's coupons as a list of positions, then reads the full records batch by batch and
 * hands them to the caller's function, so that only one batch is in memory at a time. Beside that
 * walk, one helper turns a report's filter into the search filter that the walk takes, and another
 * copies the customer data carried by a coupon into a customer record.
 */
#include "erp/relatorios/LeituraCupons.h"

#include <algorithm>
#include <span>

#include "base/Progresso.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"

namespace relatorio {

HRESULT ParaCadaCupom(CCFBufferDados& conexoes, const _REG_CF_FILTRO_CUPOMPS& filtro, uint32_t leitura,
                      const std::function<HRESULT(const CCFDadosCupom&)>& trata) {
    constexpr size_t kLote = 500;
    CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> posicoes;
    CF_RETORNA_SE_FALHA(conexoes.BuscaPonteirosCupomFiscal(filtro, &posicoes));
    // A null list counts as empty whatever quantity came with it, so the span never covers a null
    // pointer.
    const size_t quantidade = posicoes.pLista == nullptr ? 0 : posicoes.ulQuantidade;
    const std::span<const _REG_CF_POSICAO_CUPOMPS> todas(posicoes.pLista, quantidade);
    // With 1200 positions the batches start at 0, 500 and 1000, and the last one takes the 200
    // that remain.
    for (size_t inicio = 0; inicio < todas.size(); inicio += kLote) {
        CCFArray<CCFDadosCupom> cupons;
        CF_RETORNA_SE_FALHA(conexoes.LePonteirosCupomFiscal(
            todas.subspan(inicio, std::min(kLote, todas.size() - inicio)), &cupons, leitura));
        // Restarts from the batch's first position, so a batch that returns fewer coupons than
        // positions doesn't hold the progress back for the following ones.
        uint64_t lido = inicio;
        for (const CCFDadosCupom& cupom : cupons) {
            if (!conexoes.GetProgresso().Avanca("Cupons", lido++, todas.size()))
                return Falha(Msg::TrabalhoCancelado);
            CF_RETORNA_SE_FALHA(trata(cupom));
        }
    }
    return S_OK;
}

void ClienteDosDados(const CCFDadosCupom& cupom, CCFDadosCliente& cliente) {
    if (cupom.GetQuantidadeCliente() == 0)
        return;
    const CCFDadosCupomDadosCliente& dados = cupom.GetRefCliente(0);
    const _REG_CF_CUPOM_DADOS_CLIENTEPS& d = dados.GetDados();
    _REG_CF_CLIENTEPS& c = cliente.GetDados();
    GravaCampo(c.szCnpjCpf, VeCampo(d.szCpfCnpj));
    GravaCampo(c.szSiglaEstado, VeCampo(d.szUF));
    c.ulNumero = d.ulNumero;
    c.cTipoPessoa = d.cTipoPessoa;
    // The two flags have opposite senses: zero in cExterior becomes 1 in cBrasil.
    c.cBrasil = d.cExterior == 0 ? 1 : 0;
    GravaCampo(c.szNome, dados.GetNomeCliente());
    GravaCampo(c.szEndereco, dados.GetEnderecoCliente());
    GravaCampo(c.szBairro, dados.GetBairroCliente());
    GravaCampo(c.szComplemento, dados.GetComplementoCliente());
    GravaCampo(c.szNomeCidade, dados.GetMunicipioCliente());
}

// The designated initializers must keep the declaration order of the search filter's fields.
_REG_CF_FILTRO_CUPOMPS FiltroCupons(const _REG_CF_FILTRO_REL_CUPONS_EMITIDOSPS& f) {
    return {.ulNumeroCOOInicial = f.ulNumeroCOOInicial,
            .ulNumeroCOOFinal = f.ulNumeroCOOFinal,
            .ulPonteiroEmissorECF = f.ulPonteiroEmissorECF,
            .ulDataMovimentacaoInicial = f.ulDataMovimentacaoInicial,
            .ulDataMovimentacaoFinal = f.ulDataMovimentacaoFinal,
            .ulPonteiroCliente = f.ulPonteiroCliente,
            .ulPonteiroVendedor = f.ulPonteiroVendedor,
            .ulPonteiroFilial = f.ulPonteiroFilial,
            .ulPonteiroTabelaPrecoProduto = f.ulPonteiroTabPrecoProduto,
            .ulPonteiroTabelaPrecoServico = f.ulPonteiroTabPrecoServico,
            .ulPonteiroProdutoChave = f.ulPonteiroProduto,
            .ulPonteiroServicoChave = f.ulPonteiroServico,
            .ulPonteiroClasseProduto = f.ulPonteiroClasseProduto,
            .ulPonteiroClasseServico = f.ulPonteiroClasseServico,
            .cSituacao = 0,
            .cTipoOrigem = kOrigensRelatorio};
}

}  // namespace relatorio
