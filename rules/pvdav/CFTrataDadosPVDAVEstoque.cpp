// Whether the branch has the goods that a document promises.

#include <set>

#include "base/Codigos.h"
#include "data/access/CFBufferDados.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/records/estoque/CFDadosSaldoLoteEstoque.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "rules/pvdav/CFTrataDadosPVDAV.h"
#include "rules/pvdav/LocalErroPVDAV.h"
#include "rules/pvdav/MsgPVDAV.h"

namespace {

// Storage place, lot, volume, supplier's lot and kind of production.
using ChaveLote = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, uint8_t>;

// Only the first lot of an item counts. Both overloads must fill the tuple in the same order,
// since their results are compared with each other.
ChaveLote LoteDe(const CCFDadosPVDAVItem& item) {
    // The all-zero key lets VerificaTotalEstoque treat a product's items without a lot as one
    // group.
    if (item.GetQuantidadeLote() == 0)
        return {};
    const CCFDadosPVDAVItemLote& lote = item.GetRefLote(0);
    return {lote.GetPonteiroLocalArmazenagem(), lote.GetPonteiroLoteES(), lote.GetPonteiroVolumeES(),
            lote.GetPonteiroForLote(), lote.GetTipoProducao()};
}

ChaveLote LoteDe(const CCFDadosSaldoLoteEstoque& saldo) {
    return {saldo.GetPonteiroTalvoLocal(), saldo.GetPonteiroTalvoLote(), saldo.GetPonteiroTalvoVolume(),
            saldo.GetPonteiroTalvoForLote(), saldo.GetTipoProducao()};
}

template <class Linha>
bool TemEstoque(const Linha& linha) {
    // Serves items and kit components alike; a service has no stock to check.
    return linha.GetTipoProdutoServico() == TipoProdutoServico::Produto;
}

// What the item takes beyond the stored balance. Storing a pre-sale reserves its items, so the balance already holds
// back a stored one, and a stored one that is being cancelled gives its reservation back. Other documents reserve
// nothing.
CURRENCY QuantidadeConsumida(const CCFDadosPVDAV& pv, const CCFDadosPVDAVItem& item) {
    using namespace SituacaoItemPVDAV;
    // An item of 3 in a pre-sale takes 3 when new, 0 once stored, -3 when stored and then
    // cancelled, and 0 again when the cancellation is stored. In a DAV it takes 3, stored or not,
    // and 0 when cancelled.
    const uint8_t situacao = item.GetSituacaoItem();
    // Tested first, because an item that also has the Gravado and Cancelado marks would otherwise
    // give its reservation back a second time.
    if (situacao & CancelamentoGravado)
        return 0;
    const bool reservado = pv.GetTipoPVDAV() == TipoPVDAV::PreVenda && (situacao & Gravado);
    if (situacao & Cancelado)
        return reservado ? -item.GetQuantidade() : 0;
    return reservado ? 0 : item.GetQuantidade();
}

// What the document's active items of the item's lot take from it. The ERP's lot balance holds nothing back for a
// document, stored or not, so each of them counts; the item being replaced, which is one of them, gives its share back.
CURRENCY ConsumoDoLote(const CCFDadosPVDAV& pv, const CCFDadosPVDAVItem& item, const CCFDadosPVDAVItem* substituido) {
    const auto doLote = [&](const CCFDadosPVDAVItem& outro) {
        using namespace SituacaoItemPVDAV;
        return outro.GetQuantidadeLote() != 0 && !(outro.GetSituacaoItem() & (Cancelado | CancelamentoGravado)) &&
               outro.GetPonteiroProdutoServicoChave() == item.GetPonteiroProdutoServicoChave() &&
               LoteDe(outro) == LoteDe(item);
    };
    CURRENCY consumo = 0;
    for (const CCFDadosPVDAVItem& outro : pv.GetRefListaItem()) {
        if (doLote(outro))
            consumo += outro.GetQuantidade();
    }
    // The same test applies to the replaced item, so one of another lot or product gives nothing
    // back. With items of 4 and 3 in the lot, replacing the 4 leaves a consumption of 7 - 4 = 3.
    if (substituido != nullptr && doLote(*substituido))
        consumo -= substituido->GetQuantidade();
    return consumo;
}

}  // namespace

CCFTrataDadosPVDAV::ControleEstoque CCFTrataDadosPVDAV::GetControleEstoque(const CCFDadosPVDAV& pv, bool confirmado,
                                                                           int32_t local) {
    CCFDadosMestre mestre;
    Exige(GetConexoes()->LeBufferMestre(&mestre), local);
    // A confirmation lifts only the block. If the warning setting is on, the stock is still
    // checked and a shortfall becomes a question; if it is off, a confirmed pre-sale is not
    // checked at all.
    const bool bloqueia =
        !confirmado && pv.GetTipoPVDAV() == TipoPVDAV::PreVenda && mestre.GetPreVendaBloquearEstoqueInsuficiente();
    return {.verifica = bloqueia || mestre.GetPreVendaAvisarSaldoNegativo(), .bloqueia = bloqueia};
}

// Reads each product once, however many items have it.
CCFTrataDadosPVDAV::Consumo CCFTrataDadosPVDAV::GetConsumo(const CCFDadosPVDAV& pv,
                                                           const CCFDadosPVDAVItem* substituido) {
    // Amounts may be negative. Replacing a stored pre-sale item of 5 gives 0 - 5 = -5, which
    // raises the free balance by the 5 that its reservation holds; replacing a new one gives 5 - 5
    // = 0.
    Consumo vendido;
    for (const CCFDadosPVDAVItem& item : pv.GetRefListaItem()) {
        if (const CURRENCY quantidade = QuantidadeConsumida(pv, item); quantidade != 0)
            vendido[item.GetPonteiroProdutoServicoChave()] += quantidade;
    }
    // What the item being replaced takes, from the document or through its reservation, is free for its successor.
    if (substituido != nullptr && EstaAtivo(*substituido))
        vendido[substituido->GetPonteiroProdutoServicoChave()] -= substituido->GetQuantidade();

    // The loop reads one map and writes to the other, so that added components are not expanded in
    // their turn or counted twice. Two kits with 3 of a component each, plus 1 of it sold alone,
    // make 1 + 2 * 3 = 7.
    Consumo consumo = vendido;
    for (const auto& [chave, quantidade] : vendido) {
        // The reference holds only until the next buffered read, so the inner loop must not read
        // another register while it walks the composition.
        const CCFDadosProdutoServico& produto = VeProduto(chave, LocalErroPVDAV::ProdutoConsumido);
        if (!produto.GetEhKitProduto())
            continue;
        for (const CCFDadosProdutoServicoComposicao& componente : produto.GetRefListaComposicao()) {
            // A product's composition can list components of several branches; only those of the
            // document's branch leave its stock.
            if (componente.GetPonteiroFilial() == pv.GetPonteiroFilial())
                consumo[componente.GetPonteiroProdutoServicoChave()] +=
                    MultiplicaCY(quantidade, componente.GetQuantidade());
        }
    }
    return consumo;
}

bool CCFTrataDadosPVDAV::ValidarSaldoEstoque(const CCFDadosPVDAV* pv, const CCFDadosPVDAVItem* item, bool confirmado) {
    return ValidaEstoqueItem(*pv, *item, /*ehKit=*/false, confirmado);
}

bool CCFTrataDadosPVDAV::ValidarSaldoEstoqueComposicao(const CCFDadosPVDAV* pv, const CCFDadosPVDAVItem* item,
                                                       bool confirmado) {
    return ValidaEstoqueItem(*pv, *item, /*ehKit=*/true, confirmado);
}

bool CCFTrataDadosPVDAV::ValidaEstoqueItem(const CCFDadosPVDAV& pv, const CCFDadosPVDAVItem& item, bool ehKit,
                                           bool confirmado, const CCFDadosPVDAVItem* substituido) {
    // Leaves before the settings are read, so a service passes whatever they say.
    if (!TemEstoque(item))
        return true;
    const ControleEstoque controle =
        GetControleEstoque(pv, confirmado, ehKit ? LocalErroPVDAV::MestreEstoqueKit : LocalErroPVDAV::MestreEstoque);
    if (!controle.verifica)
        return true;
    const Consumo consumo = GetConsumo(pv, substituido);
    // The item is not in the list yet, so its quantity is asked for on top of the consumption. A
    // kit needs no `substituido` here, as GetConsumo has already freed the components of the
    // replaced item.
    return ehKit ? TemSaldoComponentes(pv, item, item.GetQuantidade(), consumo, controle.bloqueia)
                 : TemSaldoProduto(pv, item, item.GetQuantidade(), consumo, controle.bloqueia, substituido);
}

bool CCFTrataDadosPVDAV::VerificaTotalEstoque(const CCFDadosPVDAV* pv, bool confirmado) {
    const ControleEstoque controle = GetControleEstoque(*pv, confirmado, LocalErroPVDAV::MestreEstoque);
    if (!controle.verifica)
        return true;
    const Consumo consumo = GetConsumo(*pv);
    std::set<std::pair<uint32_t, ChaveLote>> verificados;
    for (const CCFDadosPVDAVItem& item : pv->GetRefListaItem()) {
        // The insertion comes last on purpose: a stored or cancelled item must not mark its
        // product and lot as checked, or a new item of the same pair would be skipped.
        if (!TemEstoque(item) || item.GetSituacaoItem() != 0 ||
            !verificados.emplace(item.GetPonteiroProdutoServicoChave(), LoteDe(item)).second)
            continue;
        // The item is part of the consumption, so nothing more is asked for. A kit's stock is that of its components.
        const bool temSaldo = item.GetQuantidadeComposicao() != 0
                                  ? TemSaldoComponentes(*pv, item, 0, consumo, controle.bloqueia)
                                  : TemSaldoProduto(*pv, item, 0, consumo, controle.bloqueia);
        if (!temSaldo)
            return false;
    }
    return true;
}

bool CCFTrataDadosPVDAV::TemSaldoProduto(const CCFDadosPVDAV& pv, const CCFDadosPVDAVItem& item, CURRENCY quantidade,
                                         const Consumo& consumo, bool bloquear, const CCFDadosPVDAVItem* substituido) {
    const uint32_t produto = item.GetPonteiroProdutoServicoChave();
    CURRENCY saldo = 0;
    if (item.GetQuantidadeLote() == 0) {
        // Without a lot, the balance comes back with the document's consumption already taken off,
        // unlike the lot's balance below.
        if (!GetSaldoLivre(pv.GetPonteiroFilial(), produto, consumo, &saldo, bloquear))
            return false;
    } else if (item.GetRefLote(0).GetPonteiroLocalArmazenagem() != 0) {
        if (!GetSaldoLoteEstoque(&pv, &item, &saldo, bloquear))
            return false;
        // GetSaldoLoteEstoque gives the ERP's figure as it is, so the document's share is taken
        // off here.
        saldo -= ConsumoDoLote(pv, item, substituido);
    }
    return saldo >= quantidade || RecusaFaltaDeSaldo(produto, saldo, bloquear);
}

bool CCFTrataDadosPVDAV::TemSaldoComponentes(const CCFDadosPVDAV& pv, const CCFDadosPVDAVItem& kit, CURRENCY quantidade,
                                             const Consumo& consumo, bool bloquear) {
    // The first component that falls short ends the check.
    for (const CCFDadosPVDAVItemComposicao& componente : kit.GetRefListaComposicao()) {
        if (!TemEstoque(componente))
            continue;
        CURRENCY saldo = 0;
        if (!GetSaldoLivre(pv.GetPonteiroFilial(), componente.GetPonteiroProdutoServicoChave(), consumo, &saldo,
                           bloquear))
            return false;
        // Two kits with 3 of the component each need 6 free. With quantity 0 the need is 0, so
        // only a balance that the consumption has driven below zero is a shortfall. The message is
        // given the kit's key with the component's balance.
        if (saldo < MultiplicaCY(quantidade, componente.GetQuantidade()))
            return RecusaFaltaDeSaldo(kit.GetPonteiroProdutoServicoChave(), saldo, bloquear);
    }
    return true;
}

bool CCFTrataDadosPVDAV::GetSaldoEstoque(const CCFDadosPVDAV* pv, uint32_t produto, CURRENCY* saldo, bool bloquear) {
    // Works the consumption out again at each call, product reads included. The checks above
    // compute it once and go to GetSaldoLivre directly.
    return GetSaldoLivre(pv->GetPonteiroFilial(), produto, GetConsumo(*pv), saldo, bloquear);
}

bool CCFTrataDadosPVDAV::GetSaldoLivre(uint32_t filial, uint32_t produto, const Consumo& consumo, CURRENCY* saldo,
                                       bool bloquear) {
    CCFArray<CCFDadosSaldoEstoque> saldos;
    Exige(GetConexoes()->BuscaSaldoEstoque({.ulPonteiroFilial = filial, .ulPonteiroProdutoServicoChave = produto},
                                           &saldos),
          LocalErroPVDAV::Saldo);
    // Any count but one is a shortfall with balance 0, even when the quantity asked for is 0, and
    // `saldo` is left unset.
    if (saldos.GetSize() != 1)
        return RecusaFaltaDeSaldo(produto, 0, bloquear);
    *saldo =
        saldos[0].GetQuantidadeDisponivel() - saldos[0].GetQuantidadeBaixada() - saldos[0].GetQuantidadePreBaixada();
    // With 20 available, 4 and 3 deducted and a consumption of 5, the result is 20 - 4 - 3 - 5 =
    // 8. A negative consumption adds to it.
    if (const auto consumido = consumo.find(produto); consumido != consumo.end())
        *saldo -= consumido->second;
    return true;
}

bool CCFTrataDadosPVDAV::GetSaldoLoteEstoque(const CCFDadosPVDAV* pv, const CCFDadosPVDAVItem* item, CURRENCY* saldo,
                                             bool bloquear) {
    const uint32_t produto = item->GetPonteiroProdutoServicoChave();
    CCFArray<CCFDadosSaldoLoteEstoque> saldos;
    Exige(GetConexoes()->BuscaSaldoLoteEstoque(
              {.ulPonteiroProduto = produto, .ulPonteiroFilial = pv->GetPonteiroFilial()}, &saldos),
          LocalErroPVDAV::SaldoLote);
    // The search brings the product's lots in the branch, and all five parts of the key must
    // match. If none does, `saldo` stays as the caller had it.
    for (const CCFDadosSaldoLoteEstoque& lote : saldos) {
        if (LoteDe(lote) == LoteDe(*item)) {
            *saldo = lote.GetQuantidade();
            return true;
        }
    }
    return RecusaFaltaDeSaldo(produto, 0, bloquear);
}

bool CCFTrataDadosPVDAV::RecusaFaltaDeSaldo(uint32_t produto, CURRENCY saldo, bool bloquear) {
    // The callers return this result as their own, some with no balance set, so it has to be false
    // on both paths. The blocking message keeps the field that the error already holds, while the
    // question points to the quantity.
    if (bloquear)
        return Questiona(Msg::VendaSemSaldoBloqueada, Erro()->GetCampoErro());
    return QuestionarSaldoInsuficiente(produto, saldo, CampoPVDAV::Quantidade, LocalErroPVDAV::ProdutoSemSaldo,
                                       LocalErroPVDAV::UnidadeSemSaldo);
}
