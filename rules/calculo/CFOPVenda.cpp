/*
 * Picks the pair of pointer and code that the branch keeps for a sale, looking at the tax
 * situation first and at the kind of item after it.
 */
#include "rules/calculo/CFOPVenda.h"

#include "base/Codigos.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/produto/CFDadosProdutoServico.h"

CFOPVenda CFOPVenda::Escolhe(const CCFDadosFilial& filial, const CCFDadosProdutoServico& produto,
                             uint8_t situacaoTributaria) {
    // Substitution is tested first, so it wins over a service and over own production.
    if (situacaoTributaria == SituacaoTributaria::Substituicao)
        return {filial.GetPonteiroTalvoCFOPSubstTributaria(), filial.GetCodigoCFOPSubstTributaria()};
    if (produto.GetTipoProdutoServico() == TipoProdutoServico::Servico)
        return {filial.GetPonteiroTalvoCFOPServico(), filial.GetCodigoCFOPServico()};
    // A kind that is neither service nor product gets the empty pair.
    if (produto.GetTipoProdutoServico() != TipoProdutoServico::Produto)
        return {};
    if (produto.GetIndicadorPPT() == IPPT::Proprio)
        return {filial.GetPonteiroTalvoCFOPProduto(), filial.GetCodigoCFOPProduto()};
    return {filial.GetPonteiroTalvoCFOPMercadoria(), filial.GetCodigoCFOPMercadoria()};
}
