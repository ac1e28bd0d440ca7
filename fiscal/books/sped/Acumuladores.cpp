/*
 * Sums coupon items into one entry per product code and into one group per mix of tax situation,
 * operation code and rate. An item is first reduced to that mix, where a service gets a fixed one,
 * and the result picks the group that receives its value. The ICMS is worked out apart and handed
 * in by the caller.
 */
#include "fiscal/books/sped/Acumuladores.h"

#include "base/text/CampoTexto.h"
#include "base/text/Texto.h"

namespace {

constexpr int kDigitosCFOP = 4;

bool EhServico(const CCFDadosCupomItem& item) {
    return item.GetTipoProdutoServico() == TipoProdutoServico::Servico;
}

// Puts the three parts in one comparable form, so that "5.102" and "5102", or CST "060" and "60",
// fall into the same group.
_REG_CF_KEY_REGISTRO_ANALITICOPS CriaChaveAnalitico(const Tributacao& tributacao) {
    _REG_CF_KEY_REGISTRO_ANALITICOPS chave{.vAliquota = tributacao.aliquota,
                                           .ulNumero = CYParaUInt32(ConverteTextoParaCY(tributacao.cst))};
    GravaCampo(chave.szTexto, Esquerda(Leiaute::RemoveMascara(tributacao.cfop), kDigitosCFOP));
    return chave;
}

}  // namespace

Tributacao TributacaoDoItem(const CCFDadosCupomItem& item) {
    if (EhServico(item))
        return {"090", "5933", 0};
    return {item.GetCodigoSituacaoTributaria(), item.GetCodigoCFOP(), item.GetAliquota()};
}

CURRENCY ICMSDoItem(const CCFDadosCupomItem& item) {
    return EhServico(item) ? 0 : AplicaAliquota(item.GetVlrFinalItem(), item.GetAliquota());
}

REG_PXDATA_ACUMULADOR_ITENS& AcumulaItem(ItensAcumulados& itens, const ItemLivro& produto,
                                         const CCFDadosCupomItem& item) {
    const _REG_CF_CUPOM_ITEMPS& reg = item.GetDados();
    // The entry is built only for a code not met before. Its key is a view of the product's code
    // and it keeps a pointer to the product, so the product must outlive the map.
    REG_PXDATA_ACUMULADOR_ITENS& soma = itens.try_emplace(produto.codigo, &produto).first->second;
    soma.vQuantidade += reg.vQuantidade;
    soma.vValorItem += reg.vVlrFinalItem;
    soma.vValorDesconto += reg.vVlrTotalDesconto + reg.vVlrDescontoRateio;
    soma.vValorAcrescimo += reg.vVlrTotalAcrescimo + reg.vVlrAcrescimoRateio;
    soma.vValorPIS += reg.vVlrPis;
    soma.vValorCOFINS += reg.vVlrCofins;
    return soma;
}

REG_PXDATA_ACUMULADOR_ANALITICO& CPXDATAAcumuladorAnalitico::Grupo(const Tributacao& tributacao) {
    const _REG_CF_KEY_REGISTRO_ANALITICOPS chave = CriaChaveAnalitico(tributacao);
    if (REG_PXDATA_ACUMULADOR_ANALITICO* grupo = m_grupos.Busca(chave))
        return *grupo;
    // The texts of the first item met stay with the group and are the ones written; later items
    // only add to its sums.
    return m_grupos[chave] = {.tributacao = tributacao};
}

void CPXDATAAcumuladorAnalitico::Acumula(const CCFDadosCupomItem& item, CURRENCY icms) {
    REG_PXDATA_ACUMULADOR_ANALITICO& grupo = Grupo(TributacaoDoItem(item));
    grupo.vValorOperacao += item.GetVlrFinalItem();
    // An exempt item of 100.00 adds 100.00 to the operation value and nothing to the base.
    if (item.GetSituacaoTributaria() != SituacaoTributaria::Tributado)
        return;
    grupo.vBaseCalculoICMS += item.GetVlrFinalItem();
    grupo.vValorICMS += EhServico(item) ? 0 : icms;
}
