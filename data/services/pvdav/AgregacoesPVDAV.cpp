/*
 * Moves the children and texts of a document between its tree in memory and the tables of the open
 * month, and totals the product quantities that the tree holds. Writing goes down the tree through
 * nested callbacks, document to items, items to components, components to lots, and leaves in each
 * parent's record the positions, counts and text keys of what was stored. Reading follows those
 * same fields back, limited to the parts that were asked for. The totals work on the tree alone,
 * so they serve a document just received as well as one read back.
 */
#include "data/services/pvdav/AgregacoesPVDAV.h"

#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "data/files/records/RegPsDocumentos.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "data/services/ListasGravadas.h"

namespace {

using Documento = _REG_CF_PVDAVPS;
using Item = _REG_CF_PVDAV_ITEMPS;
using Componente = _REG_CF_PVDAV_ITEM_COMPOSICAOPS;

// Completes the item's record and stores what hangs from the item. The positions, count and text
// key that result land in `reg`, so the record is ready to be stored only once this has succeeded.
HRESULT GravaItem(const Item& item, REG_CF_PVDAV_ITEM* reg, CCFArqBufferPVDAV& tabela) {
    using namespace SituacaoItemPVDAV;
    // An item that comes back already marked as stored keeps the inclusion date it carries;
    // otherwise each rewrite of the document would move it to today.
    if (!(item.cSituacaoItem & Gravado))
        reg->ulDataInclusao = CCFDataEx::Hoje().GetData();
    // Any cancellation mark is stored as the one cancelled item that the readers know, whatever else came with it.
    reg->cSituacaoItem = item.cSituacaoItem & (Cancelado | CancelamentoGravado)
                             ? Gravado | Cancelado | CancelamentoGravado
                             : Gravado;

    // Lots of components share the table with the lots of the items themselves; only the position
    // kept in the owning row tells them apart.
    const auto gravaLote = [&](const Componente& componente, REG_CF_PVDAV_ITEM_COMPOSICAO* linha) {
        return AcrescentaFilho(tabela.lotes, componente, &Componente::pregItemLote, linha->ulPosicaoLote);
    };
    CF_RETORNA_SE_FALHA(AcrescentaFilhos(tabela.composicoes, item, &Item::pregComposicao, reg->ulPosicaoComposicao,
                                         reg->ulQuantItemComposicao, gravaLote));
    CF_RETORNA_SE_FALHA(AcrescentaFilho(tabela.lotes, item, &Item::pregItemLote, reg->ulPosicaoLote));
    return GravaArquivoDinamico(tabela.textos, reg->ulChaveComplemento, LeTexto(item, &Item::pregComplemento));
}

HRESULT LeItem(const REG_CF_PVDAV_ITEM& reg, Item* item, uint16_t tipoLeitura, CCFArqBufferPVDAV& tabela) {
    using namespace LeituraPVDAV;
    const PartesPedidas se{tipoLeitura};
    // One reader for items and components alike, as both records have `ulPosicaoLote` and both
    // targets have `pregItemLote`. The count is fixed at 1 because the record keeps a position for
    // the lot and no quantity.
    const auto leLote = [&]<class Linha>(const auto& gravado, Linha* linha) {
        return LeFilhos(tabela.lotes, se(Lotes, gravado.ulPosicaoLote), 1, linha, &Linha::pregItemLote);
    };
    CF_RETORNA_SE_FALHA(leLote(reg, item));
    CF_RETORNA_SE_FALHA(
        LeArquivoDinamico(tabela.textos, se(Complementos, reg.ulChaveComplemento), item, &Item::pregComplemento));
    // The lot reader runs for the component rows that are read here, so a component's lot takes
    // both the Composicao and the Lotes bits, while an item's own lot takes Lotes alone.
    return LeFilhos(tabela.composicoes, se(Composicao, reg.ulPosicaoComposicao), reg.ulQuantItemComposicao, item,
                    &Item::pregComposicao, leLote);
}

}  // namespace

HRESULT GravaAgregacoes(const Documento& documento, REG_CF_PVDAV& reg, CCFArqBufferPVDAV& tabela) {
    // Checked before anything is appended, so a refused DAV-OS adds no rows. LeAgregacoes refuses
    // the same gap when it reads.
    if (reg.cTipoPVDAV == TipoPVDAV::DAVOS && LeLista(documento, &Documento::pregInfoDAVOS).empty())
        return Falha(Msg::DadosInvalidos);
    CF_RETORNA_SE_FALHA(GravaDadosCliente(tabela, reg.ulPosicaoDadosCliente, documento, &Documento::pregDadosCliente));
    const auto gravaItem = [&](const Item& item, REG_CF_PVDAV_ITEM* gravado) {
        return GravaItem(item, gravado, tabela);
    };
    CF_RETORNA_SE_FALHA(AcrescentaFilhos(tabela.itens, documento, &Documento::pregListaItens, reg.ulPosicaoItens,
                                         reg.ulQtdItens, gravaItem));
    CF_RETORNA_SE_FALHA(AcrescentaFilhos(tabela.parcelas, documento, &Documento::pregListaParcela,
                                         reg.ulPosicaoParcelas, reg.ulQtdParcelas));
    CF_RETORNA_SE_FALHA(
        GravaArquivoDinamico(tabela.textos, reg.ulChaveMensagem, LeTexto(documento, &Documento::pregMensagem)));
    CF_RETORNA_SE_FALHA(
        GravaArquivoDinamico(tabela.textos, reg.ulChaveTitulo, LeTexto(documento, &Documento::pregTitulo)));
    CF_RETORNA_SE_FALHA(AcrescentaFilho(tabela.infosOS, documento, &Documento::pregInfoDAVOS, reg.ulPosicaoInfoDAVOS));
    CF_RETORNA_SE_FALHA(
        AcrescentaFilhos(tabela.log, documento, &Documento::pregListaLog, reg.ulPosicaoLog, reg.ulQtdLog));
    return tabela.Sincroniza();
}

HRESULT LeAgregacoes(const REG_CF_PVDAV& reg, Documento* documento, uint16_t tipoLeitura, CCFArqBufferPVDAV& tabela) {
    using namespace LeituraPVDAV;
    const PartesPedidas se{tipoLeitura};
    CF_RETORNA_SE_FALHA(
        LeDadosCliente(tabela, se(DadosCliente, reg.ulPosicaoDadosCliente), documento, &Documento::pregDadosCliente));
    const auto leItem = [&](const REG_CF_PVDAV_ITEM& gravado, Item* item) {
        return LeItem(gravado, item, tipoLeitura, tabela);
    };
    CF_RETORNA_SE_FALHA(LeFilhos(tabela.itens, se(Itens, reg.ulPosicaoItens), reg.ulQtdItens, documento,
                                 &Documento::pregListaItens, leItem));
    CF_RETORNA_SE_FALHA(LeFilhos(tabela.parcelas, se(Parcelas, reg.ulPosicaoParcelas), reg.ulQtdParcelas, documento,
                                 &Documento::pregListaParcela));
    CF_RETORNA_SE_FALHA(
        LeArquivoDinamico(tabela.textos, se(Mensagem, reg.ulChaveMensagem), documento, &Documento::pregMensagem));
    // Position 0 means that no such row was stored. It is an error only when the caller asked for
    // InfoOS, so reading just the items of such a document still works.
    if ((tipoLeitura & InfoOS) && reg.cTipoPVDAV == TipoPVDAV::DAVOS && reg.ulPosicaoInfoDAVOS == 0)
        return Falha(Msg::DadosInvalidos);
    CF_RETORNA_SE_FALHA(
        LeFilhos(tabela.infosOS, se(InfoOS, reg.ulPosicaoInfoDAVOS), 1, documento, &Documento::pregInfoDAVOS));
    CF_RETORNA_SE_FALHA(
        LeArquivoDinamico(tabela.textos, se(Titulo, reg.ulChaveTitulo), documento, &Documento::pregTitulo));
    return LeFilhos(tabela.log, se(Log, reg.ulPosicaoLog), reg.ulQtdLog, documento, &Documento::pregListaLog);
}

// A kit of quantity 2 whose lines are 3 of product A and 1 of service B gives A = 6 with Produtos,
// and A = 6, B = 2 with Todas; the kit itself gets no entry. The document must have been read with
// its compositions, or a kit would be counted as a plain item under its own key.
std::map<uint32_t, CURRENCY> QuantidadesReservadas(const Documento& documento, LinhasDoKit linhas) {
    std::map<uint32_t, CURRENCY> porProduto;
    for (const Item& item : LeLista(documento, &Documento::pregListaItens)) {
        // The item's own kind is tested whatever `linhas` says: a service item is skipped together
        // with its components, even with Todas.
        if ((item.cSituacaoItem & SituacaoItemPVDAV::Cancelado) ||
            item.cTipoProdutoServico != TipoProdutoServico::Produto)
            continue;
        const auto componentes = LeLista(item, &Item::pregComposicao);
        if (componentes.empty())
            porProduto[item.ulPonteiroProdutoServicoChave] += item.vQuantidade;
        for (const Componente& componente : componentes) {
            // A kit whose lines are all services adds nothing with Produtos, not even under its
            // own key. MultiplicaCY is used because CURRENCY is an integer scaled by 10,000, and a
            // raw product would carry that scale twice.
            if (linhas == LinhasDoKit::Todas || componente.cTipoProdutoServico == TipoProdutoServico::Produto)
                porProduto[componente.ulPonteiroProdutoServicoChave] +=
                    MultiplicaCY(componente.vQuantidade, item.vQuantidade);
        }
    }
    return porProduto;
}
