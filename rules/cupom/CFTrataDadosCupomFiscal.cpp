/*
 * Checks and changes the items of a sale held in memory: adding, discounting, cancelling and
 * removing them. A new item passes through the product's record, its tax data, its price and
 * totals, and the Santa Catarina limit, in that order, because each step reads what an earlier one
 * wrote into the item. Changes that are applied also keep a list of mirror records, tied to items
 * by item number, and end by summing the coupon again, which clears its payment totals. A step
 * that fails records its refusal and returns false, and callers pass that on at once.
 */
#include "rules/cupom/CFTrataDadosCupomFiscal.h"

#include <algorithm>

#include "base/Codigos.h"
#include "base/EscopoChamada.h"
#include "base/money/Moeda.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "data/records/produto/LeituraProduto.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "rules/CFRotinasAuxiliares.h"
#include "rules/CodigosVenda.h"
#include "rules/MsgVenda.h"
#include "rules/calculo/Aritmetica.h"
#include "rules/calculo/CFCalculoItens.h"
#include "rules/calculo/CFOPVenda.h"
#include "rules/cupom/MsgRegrasCupom.h"

namespace {

// Inclusive: a sale of exactly 200.00 passes without a customer, one of 200.01 does not.
constexpr CURRENCY kLimiteVendaSemClienteSC = 200_cy;

bool EhServico(const CCFDadosCupomItem& item) {
    return item.GetTipoProdutoServico() == TipoProdutoServico::Servico;
}

// EhServico treats whatever is not a service as a product, so an unknown kind has to be caught
// here before anything branches on it.
bool TemTipoValido(const CCFDadosCupomItem& item) {
    return EhServico(item) || item.GetTipoProdutoServico() == TipoProdutoServico::Produto;
}

// `origens` is a mask of OrigemVenda flags, and one flag in common is enough.
bool TemOrigem(const CCFDadosCupom& cupom, uint8_t origens) {
    return (cupom.GetTipoOrigem() & origens) != 0;
}

bool ExigeEmissorECF(const CCFDadosCupom& cupom) {
    using namespace OrigemVenda;
    return TemOrigem(cupom, Caixa | PreVenda | DAV | TelaRVM | DAVOS | NotaManual);
}

// Pre-sales, DAVs and DAVOS are absent because their items keep the price agreed in the document.
// A coupon with a nonzero OrigemCIC keeps its items' prices too, whatever its origin.
bool UsaPrecoDaTabela(const CCFDadosCupom& cupom) {
    using namespace OrigemVenda;
    return TemOrigem(cupom, Caixa | TelaRVM | NotaAvulsa | NotaManual | TelaCupom) && cupom.GetOrigemCIC() == 0;
}

uint32_t TabelaDoItem(const CCFDadosCupom& cupom, const CCFDadosCupomItem& item) {
    return EhServico(item) ? cupom.GetPonteiroTabelaPrecoServico() : cupom.GetPonteiroTabelaPrecoProduto();
}

// Not the count plus one: removed items leave gaps.
uint32_t ProximoNumeroItem(const CCFDadosCupom& cupom) {
    // With items 1, 2 and 4 the next is 5, where the count plus one would give a second 4; an
    // empty coupon starts at 1. Numbers must not repeat, since the mirror records find their item
    // by number alone.
    uint32_t maior = 0;
    for (const CCFDadosCupomItem& item : cupom.GetRefListaItem())
        maior = std::max(maior, item.GetNumeroItem());
    return maior + 1;
}

// Reads the tax situation from the item, so it has to run after DefineICMS or DefineISS has set
// it.
void DefineCFOP(const CCFDadosFilial& filial, const CCFDadosProdutoServico& produto, CCFDadosCupomItem* item) {
    const CFOPVenda cfop = CFOPVenda::Escolhe(filial, produto, item->GetSituacaoTributaria());
    item->SetCodigoCFOP(cfop.codigo);
    item->SetPonteiroTalvoCFOP(cfop.ponteiroTalvo);
}

void DefineICMS(const CCFDadosCupom& cupom, const CCFDadosFilial& filial, const CCFDadosProdutoServico& produto,
                CCFDadosCupomItem* item) {
    CCFDadosProdutoServicoICMS icms;
    CCFRotinasAuxiliares::GetAliquotaICMS(cupom.GetPonteiroFilial(), filial.GetEstado(), &produto, &icms);
    item->SetCodigoSituacaoTributaria(icms.GetCodigoSituacaoTributaria());
    item->SetSituacaoTributaria(icms.GetSituacaoTributaria());
    item->SetAliquota(icms.GetAliquotaICMS());
    item->SetCodigoCSOSN(icms.GetCodigoCSOSN());
    item->SetPonteiroTalvoSituacaoTributaria(icms.GetPonteiroTalvoSituacaoTributaria());
    item->SetPonteiroTalvoCSOSN(icms.GetPonteiroTalvoCSOSN());
    // The kind is stored beside the rate because DefineCodigoAliquota compares both.
    item->SetTipoAliquota(TipoAliquota::ICMS);
    DefineCFOP(filial, produto, item);
}

// Unlike DefineICMS, this leaves the item's CST and CSOSN fields as they came.
void DefineISS(const CCFDadosFilial& filial, const CCFDadosProdutoServico& servico, CCFDadosCupomItem* item) {
    CCFDadosProdutoServicoISS iss;
    CCFRotinasAuxiliares::GetAliquotaISS(filial.GetPonteiroTalvoMunicipio(), &servico, &iss);
    item->SetSituacaoTributaria(CCFRotinasAuxiliares::GetSituacaoTributariaISSQN());
    item->SetAliquota(iss.GetAliquotaISS());
    item->SetTipoAliquota(TipoAliquota::ISS);
    DefineCFOP(filial, servico, item);
}

// What the product has no list for stays as the caller set it.
void DefineTributosFederais(const CCFDadosCupom& cupom, const CCFDadosProdutoServico& produto,
                            CCFDadosCupomItem* item) {
    const uint32_t filial = cupom.GetPonteiroFilial();
    if (produto.GetQuantidadeInfoFiscal() > 0) {
        CCFDadosProdutoServicoInfoFiscal info;
        CCFRotinasAuxiliares::GetInfoFiscalFilial(filial, &produto, &info);
        item->SetPonteiroTalvoContaContabilSPED(info.GetPonteiroTalvoContaContabilSPED());
        item->SetPonteiroTalvoNaturezaReceita(info.GetPonteiroTalvoNaturezaReceita());
        item->SetCodigoTipoItem(info.GetCodigoTipoItem());
    }
    if (produto.GetQuantidadeIPI() > 0) {
        CCFDadosProdutoServicoIPI ipi;
        CCFRotinasAuxiliares::GetAliquotaIPI(filial, &produto, &ipi);
        item->SetCodigoTributacaoSaidaIPI(ipi.GetCodigoTributacaoSaidaIPI());
    }
    // One record serves both contributions, so the PIS values must be copied to the item before
    // the COFINS ones are read into it. Both are looked up for the coupon's movement date.
    CCFDadosProdutoServicoPisCofins contribuicao;
    if (produto.GetQuantidadePIS() > 0) {
        CCFRotinasAuxiliares::GetAliquotaPIS(filial, cupom.GetDataMovimentacao(), &produto, &contribuicao);
        item->SetFatorIncidenciaPis(contribuicao.GetFatorIncidencia());
        item->SetFatorIncidenciaDiferidaPis(contribuicao.GetAliquotaDiferenciada());
        item->SetCstPis(contribuicao.GetCST());
        item->SetCstDiferidaPis(contribuicao.GetCSTDiferenciada());
    }
    if (produto.GetQuantidadeCOFINS() > 0) {
        CCFRotinasAuxiliares::GetAliquotaCOFINS(filial, cupom.GetDataMovimentacao(), &produto, &contribuicao);
        item->SetFatorIncidenciaCofins(contribuicao.GetFatorIncidencia());
        item->SetFatorIncidenciaDiferidaCofins(contribuicao.GetAliquotaDiferenciada());
        item->SetCstCofins(contribuicao.GetCST());
        item->SetCstDiferidaCofins(contribuicao.GetCSTDiferenciada());
    }
}

// Looks for the printer's code for the item's rate. Kind and rate must both match, so a 5% ISS
// item does not take the code of a 5% ICMS rate. The first match wins; with none, the item's code
// stays as it was and nothing is refused.
void DefineCodigoAliquota(const CCFDadosEmissorECF& emissor, CCFDadosCupomItem* item) {
    for (const CCFDadosEmissorECFAliquota& aliquota : emissor.GetRefListaAliquota()) {
        if (aliquota.GetTipoAliquota() == item->GetTipoAliquota() && aliquota.GetAliquota() == item->GetAliquota()) {
            item->SetCodigoAliquota(aliquota.GetCodigoAliquota());
            return;
        }
    }
}

// Works out the totals from quantity, unit price and typed discount. With 3 units at 10.00 and
// 1.50 off each, the total is 30.00, the discount 4.50 and the final value 25.50. Each product is
// cut to cents on its own before the subtraction.
void CalcularValoresItem(CCFDadosCupomItem* item) {
    const auto total = [&](CURRENCY unitario) {
        return TruncaCentavos(MultiplicaEmDouble(item->GetQuantidade(), unitario));
    };
    const CURRENCY desconto = ValorDescontoDigitado(item->GetDescontoUnitarioDigitado(),
                                                    item->GetTipoDescontoDigitado(), item->GetVlrUnitario());
    // With nothing typed, the unit discount that the item came with is kept, while the total
    // discount below still follows the typed value.
    if (item->GetDescontoUnitarioDigitado() > 0)
        item->SetVlrDescontoUnitario(desconto);
    item->SetVlrTotalIPI(total(item->GetVlrUnitarioIPI()));
    item->SetVlrTotalDesconto(total(desconto));
    // The total on a scale's label or in a document is the one that the customer was given.
    if (item->GetVlrTotalItem() == 0)
        item->SetVlrTotalItem(total(item->GetVlrUnitario()));
    // IPI and surcharges have no part in this value.
    item->SetVlrFinalItem(item->GetVlrTotalItem() - item->GetVlrTotalDesconto());
}

// The record holds the item's number, not its position, so it still points at the right item after
// others are removed.
void Espelha(CCFDadosCupom* cupom, const CCFDadosCupomItem& item, uint8_t movimento) {
    CCFDadosCupomEspelho espelho;
    espelho.SetIndiceItem(item.GetNumeroItem());
    espelho.SetTipoMovimentacao(movimento);
    cupom->AdicionaItemEspelho(espelho);
}

// Writes one to three records, the sale first, since an item can arrive with its discount or
// surcharge already in it.
void AdicionaNovoItemEspelho(CCFDadosCupom* cupom, const CCFDadosCupomItem& item) {
    Espelha(cupom, item, MovimentoEspelho::Venda);
    if (item.GetVlrDescontoUnitario() > 0)
        Espelha(cupom, item, MovimentoEspelho::Desconto);
    if (item.GetVlrAcrescimoUnitario() > 0)
        Espelha(cupom, item, MovimentoEspelho::Acrescimo);
}

}  // namespace

bool CCFTrataDadosCupomFiscal::VemDePVDAV(const CCFDadosCupom& cupom) {
    return TemOrigem(cupom, OrigemVenda::PreVenda | OrigemVenda::DAV | OrigemVenda::DAVOS);
}

// Either a customer pointer or an entry in the coupon's own customer list will do.
bool CCFTrataDadosCupomFiscal::TemCliente(const CCFDadosCupom& cupom) {
    return cupom.GetPonteiroCliente() != 0 || cupom.GetQuantidadeCliente() > 0;
}

// Tests one flag within the situation, whereas ValidaItemEmitido compares the whole value.
bool CCFTrataDadosCupomFiscal::EstaCancelado(const CCFDadosCupomItem& item) {
    return (item.GetSituacaoItem() & SituacaoItem::Cancelado) != 0;
}

// Works in three ways. Validating an item outside the list fills in the item and leaves the coupon
// alone; applying it also appends it; with `jaNaLista` it is updated in place and `somenteValidar`
// has no effect. The steps write straight into the item, so a refusal can leave it with its number
// and part of its tax data set.
bool CCFTrataDadosCupomFiscal::AdicionaNovoItem(CCFDadosCupom* cupom, CCFDadosCupomItem* item, bool somenteValidar,
                                                bool jaNaLista) {
    const CCFEscopoChamada chamada;  // which reads the product, its unit and its price, each from its own tables
    LimpaErro();
    // Stays as constructed when the sale's origin needs no printer, and is still passed to
    // DefineCodigoAliquota below.
    CCFDadosEmissorECF emissor;
    if (ExigeEmissorECF(*cupom)) {
        if (cupom->GetPonteiroEmissorECF() == 0)
            return Recusa(Msg::CupomSemEmissorECF, CampoCupom::EmissorECF);
        if (Failed(
                GetConexoes()->LeBufferEmissorECF(cupom->GetPonteiroEmissorECF(), &emissor, LeituraCadastro::Completa)))
            return Recusa(Msg::EmissorDoCupomNaoEncontrado, CampoCupom::EmissorECF);
    }
    CCFDadosFilial filial;
    if (cupom->GetPonteiroFilial() == 0)
        return Recusa(Msg::VendaSemFilial, CampoCupom::Filial);
    if (Failed(GetConexoes()->LeBufferFilial(cupom->GetPonteiroFilial(), &filial)))
        return Recusa(Msg::FilialDaVendaNaoEncontrada, CampoCupom::Filial);
    // Adding an item ends in AtualizaValorTotalCupomFiscal, which zeroes the amount received, so
    // money already taken would vanish from the totals.
    if (cupom->GetVlrTotalRecebido() > 0)
        return Recusa(Msg::PagamentoJaIniciado, CampoCupom::ProdutoServico);

    CCFDadosProdutoServico produto;
    if (!LeProdutoDoItem(*item, &produto))
        return false;
    // Validation does not put the item in the list, so the applying call works out the same number
    // again as long as the coupon has not changed in between. An item already listed keeps its
    // number, unless that is 0.
    if (!jaNaLista || item->GetNumeroItem() == 0)
        item->SetNumeroItem(ProximoNumeroItem(*cupom));
    item->SetCasasDecimaisValorUnitario(produto.GetCasasDecimaisValorUnitario());
    item->SetIndicadorIAT(produto.GetIndicadorIAT());
    if (produto.GetEhKitProduto() && !ValidaKit(*cupom, *item, produto))
        return false;
    if (!DefineTributacao(*cupom, filial, produto, item))
        return false;
    // Has to follow DefineTributacao, which sets the kind and rate that are matched here.
    DefineCodigoAliquota(emissor, item);
    // The table's price is the one that the validation gives the item, before the printer registers it: adding the
    // registered item keeps what was printed, whatever the table says by then.
    const bool buscarPreco = somenteValidar && !jaNaLista;
    // The order matters: the decree's check adds the item's final value, which DefineValores has
    // just worked out.
    if (!DefineValores(*cupom, buscarPreco, item) || !VerificarDecreto_1248_de_20112012(cupom, item))
        return false;
    if (somenteValidar && !jaNaLista)
        return true;

    item->SetSituacaoItem(SituacaoItem::Emitido);
    AdicionaNovoItemEspelho(cupom, *item);
    if (!jaNaLista)
        cupom->AdicionaItem(*item);
    // Sums the list, so the item must be in it by now.
    AtualizaValorTotalCupomFiscal(cupom);
    return true;
}

// Also checks what the cashier typed against it.
bool CCFTrataDadosCupomFiscal::LeProdutoDoItem(const CCFDadosCupomItem& item, CCFDadosProdutoServico* produto) {
    if (!TemTipoValido(item))
        return Recusa(Msg::TipoItemInvalido, CampoCupom::TipoItem);
    const uint32_t chave = item.GetPonteiroProdutoServicoChave();
    if (chave == 0)
        return Recusa(Msg::ItemSemProdutoServico, CampoCupom::ProdutoServico);
    if (Failed(GetConexoes()->LeBufferProdutoServico(chave, produto, LeituraProduto::Tudo))) {
        return Recusa(EhServico(item) ? Msg::ServicoDaVendaNaoEncontrado : Msg::ProdutoDaVendaNaoEncontrado,
                      CampoCupom::ProdutoServico);
    }
    CCFDadosUnidadeMedida unidade;
    if (Failed(GetConexoes()->LeBufferUnidadeMedida(produto->GetPonteiroUnidadeMedida(), &unidade)))
        return Recusa(Msg::UnidadeDoItemNaoEncontrada, CampoCupom::ProdutoServico);
    if (item.GetQuantidade() <= 0)
        return Recusa(Msg::QuantidadeItemInvalida, CampoCupom::Quantidade);
    if (!ValidarQuantidadeDecimais(item.GetQuantidade(), unidade))
        return false;
    // Recusa yields false, so `condition || Recusa(...)` returns true when the condition holds and
    // otherwise records the refusal. Other checks here end the same way.
    return item.GetVlrUnitario() > 0 || Recusa(Msg::VlrUnitarioInvalido, CampoCupom::VlrUnitario);
}

bool CCFTrataDadosCupomFiscal::ValidaKit(const CCFDadosCupom& cupom, const CCFDadosCupomItem& item,
                                         const CCFDadosProdutoServico& kit) {
    if (cupom.GetTipoOrigem() == OrigemVenda::NotaAvulsa)
        return Recusa(Msg::KitEmNotaAvulsa, CampoCupom::ProdutoServico);
    // The limit applies to the quantity of each component over all the kits sold: 12 in a kit
    // times 5 kits is checked as 60, and reaching the limit is already too much. Entries for other
    // branches are skipped.
    for (const CCFDadosProdutoServicoComposicao& entrada : kit.GetRefListaComposicao()) {
        if (entrada.GetPonteiroFilial() == cupom.GetPonteiroFilial() &&
            MultiplicaCY(entrada.GetQuantidade(), item.GetQuantidade()) >= kLimiteQuantidadeComponente)
            return Recusa(Msg::QuantidadeComponenteExcessiva, CampoCupom::Quantidade);
    }
    return true;
}

// Fills the item's taxes by its kind, then refuses what came out incomplete. A refusal near the
// end therefore comes after most tax fields have been written.
bool CCFTrataDadosCupomFiscal::DefineTributacao(const CCFDadosCupom& cupom, const CCFDadosFilial& filial,
                                                const CCFDadosProdutoServico& produto, CCFDadosCupomItem* item) {
    if (!EhServico(*item))
        DefineICMS(cupom, filial, produto, item);
    else if (cupom.GetTipoOrigem() == OrigemVenda::NotaAvulsa)
        return Recusa(Msg::ServicoEmNotaAvulsa, CampoCupom::ProdutoServico);
    else
        DefineISS(filial, produto, item);

    // A kit may go without a tax situation of its own; any other item may not.
    if (!produto.GetEhKitProduto() && item->GetSituacaoTributaria() == 0)
        return Recusa(Msg::ItemSemSituacaoTributaria, CampoCupom::ProdutoServico);
    // Other situations may have a rate of 0; only a taxed item needs one.
    if (item->GetSituacaoTributaria() == SituacaoTributaria::Tributado && item->GetAliquota() == 0)
        return Recusa(Msg::ItemTributadoSemAliquota, CampoCupom::ProdutoServico);
    DefineTributosFederais(cupom, produto, item);
    // DefineCFOP set both the code and its pointer, and the item needs the two of them.
    if (item->GetCodigoCFOP().empty() || item->GetPonteiroTalvoCFOP() == 0)
        return Recusa(Msg::ItemSemCFOP, CampoCupom::ProdutoServico);
    return true;
}

bool CCFTrataDadosCupomFiscal::DefineValores(const CCFDadosCupom& cupom, bool buscarPreco, CCFDadosCupomItem* item) {
    // An item from a pre-sale or DAV keeps the price table that it came with. For the others the
    // table is set before the price lookup, which uses it.
    if (!VemDePVDAV(cupom))
        item->SetPonteiroTabelaPreco(TabelaDoItem(cupom, *item));
    if (buscarPreco && UsaPrecoDaTabela(cupom)) {
        CCFDadosTabelaPrecoValor preco;
        if (Failed(GetConexoes()->GetPrecoUnitarioVenda(cupom.GetPonteiroFilial(),
                                                        item->GetPonteiroProdutoServicoChave(),
                                                        item->GetPonteiroTabelaPreco(), &preco)))
            return Recusa(Msg::PrecoVendaNaoEncontrado, CampoCupom::VlrUnitario);
        item->SetVlrUnitario(preco.GetVlrUnitarioAplicado());
        item->SetVlrUnitarioIPI(preco.GetVlrUnitarioIPI());
    }
    // Must follow the lookup, so that the totals and the checks below use the price just set.
    CalcularValoresItem(item);
    // The discount must leave something of the price: 10.00 off a unit price of 10.00 is refused.
    if (item->GetVlrUnitario() <= item->GetVlrDescontoUnitario())
        return Recusa(Msg::DescontoExcedeItem, CampoCupom::VlrDesconto);
    // Can fail even with a good price, because totals are cut to cents: 0.001 of something at 5.00
    // comes to 0.005, which becomes 0.00.
    return item->GetVlrFinalItem() > 0 || Recusa(Msg::VlrFinalItemInvalido, CampoCupom::ProdutoServico);
}

// With three items, positions 1 to 3 pass and 0 or 4 are refused before the list is touched. The
// situation must be exactly Emitido; `seNaoEmitido` lets each caller name its own reason for
// refusing any other.
bool CCFTrataDadosCupomFiscal::ValidaItemEmitido(const CCFDadosCupom& cupom, int64_t posicao,
                                                 NumeroMensagem seNaoEmitido) {
    if (posicao < 1 || posicao > cupom.GetQuantidadeItem())
        return Recusa(Msg::ItemInexistente);
    return cupom.GetRefItem(posicao - 1).GetSituacaoItem() == SituacaoItem::Emitido || Recusa(seNaoEmitido);
}

// Works on a copy in `item`, so the coupon is unchanged until SetItem; after a refusal the copy
// may already hold the rejected discount.
bool CCFTrataDadosCupomFiscal::EfetuaAcrescimoDescontoItemCupomFiscal(CCFDadosCupom* cupom, CCFDadosCupomItem* item,
                                                                      int64_t posicao, bool porNovoPreco,
                                                                      bool percentual, CURRENCY valor,
                                                                      bool somenteValidar) {
    if (!ValidaItemEmitido(*cupom, posicao, Msg::DescontoEmItemCancelado))
        return false;
    *item = cupom->GetRefItem(posicao - 1);
    if (EhServico(*item) && !TemPermissaoDescontoServico(cupom->GetPonteiroFilial()))
        return Recusa(Msg::DescontoEmServicoProibido);
    // An item takes one adjustment only: an earlier discount or surcharge blocks another.
    if (item->GetVlrAcrescimoUnitario() != 0 || item->GetVlrDescontoUnitario() != 0)
        return Recusa(Msg::ItemJaTemDesconto);

    // A new price is an amount of money, so `percentual` is ignored with it.
    const bool emPercentual = percentual && !porNovoPreco;
    if (emPercentual && valor >= 100_cy)
        return Recusa(Msg::PercentualDescontoInvalido);
    // A new price becomes a discount per unit: 8.50 for an item at 10.00 is stored as 1.50 off. A
    // price of 11.00 gives -1.00, which is refused below as negative.
    item->SetDescontoUnitarioDigitado(porNovoPreco ? item->GetVlrUnitario() - valor : valor);
    item->SetTipoDescontoDigitado(emPercentual ? TipoDesconto::Percentual : TipoDesconto::Valor);
    // The item's gross total is normally set by now and stays, so the new discount comes off the
    // total already registered.
    CalcularValoresItem(item);
    // What the final check would refuse must not reach the printer.
    if (item->GetDescontoUnitarioDigitado() < 0)
        return Recusa(Msg::DescontoNegativo);
    if (item->GetVlrDescontoUnitario() >= item->GetVlrUnitario() || item->GetVlrFinalItem() <= 0)
        return Recusa(Msg::DescontoExcedeItem);
    if (somenteValidar)
        return true;

    // The copy goes back into the list before the totals are summed from it. A discount of 0 is
    // stored too, but leaves no mirror record.
    cupom->SetItem(posicao - 1, *item);
    if (item->GetVlrDescontoUnitario() > 0)
        Espelha(cupom, *item, MovimentoEspelho::Desconto);
    AtualizaValorTotalCupomFiscal(cupom);
    return true;
}

// The item stays in the list as cancelled, so later items keep their positions; only the sums
// leave it out.
bool CCFTrataDadosCupomFiscal::CancelarItemCupomFiscal(CCFDadosCupom* cupom, int64_t posicao, bool somenteValidar) {
    if (!ValidaItemEmitido(*cupom, posicao, Msg::ItemJaCancelado))
        return false;
    if (somenteValidar)
        return true;
    // A reference into the coupon's list, so the new situation takes effect there without SetItem.
    CCFDadosCupomItem& item = cupom->GetPtrListaItem()->GetAt(posicao - 1);
    item.SetSituacaoItem(SituacaoItem::Cancelado);
    Espelha(cupom, item, MovimentoEspelho::Cancelamento);
    AtualizaValorTotalCupomFiscal(cupom);
    return true;
}

bool CCFTrataDadosCupomFiscal::RemoveItemCupomFiscal(CCFDadosCupom* cupom, int64_t posicao) {
    if (!ValidaItemEmitido(*cupom, posicao, Msg::ItemJaCancelado))
        return false;
    // Taken before the deletion, after which that position belongs to the next item or to none.
    const uint32_t numero = cupom->GetRefItem(posicao - 1).GetNumeroItem();
    cupom->DeletarItem(posicao - 1);
    // Runs backwards because each deletion moves the later records down by one. Going forwards,
    // with matches at 2 and 3, deleting 2 would move the other into its place and the loop would
    // step over it.
    for (int64_t i = cupom->GetQuantidadeItemEspelho() - 1; i >= 0; --i) {
        if (cupom->GetRefItemEspelho(i).GetIndiceItem() == numero)
            cupom->DeletarItemEspelho(i);
    }
    AtualizaValorTotalCupomFiscal(cupom);
    return true;
}

// Rebuilds the sums from the whole list instead of adjusting them, so it gives the same result
// however often it runs.
void CCFTrataDadosCupomFiscal::AtualizaValorTotalCupomFiscal(CCFDadosCupom* cupom) {
    CURRENCY itens = 0;
    CURRENCY descontos = 0;
    CURRENCY acrescimos = 0;
    for (const CCFDadosCupomItem& item : cupom->GetRefListaItem()) {
        if (EstaCancelado(item))
            continue;
        itens += item.GetVlrTotalItem();
        descontos += item.GetVlrTotalDesconto();
        acrescimos += item.GetVlrTotalAcrescimo();
    }
    cupom->SetVlrTotalItens(itens);
    cupom->SetVlrTotalDescontosItens(descontos);
    cupom->SetVlrTotalAcrescimosItens(acrescimos);
    // These amounts were worked out from the old sums, so they are cleared until the payment
    // condition is applied again.
    cupom->SetVlrDescontoEspecial(0);
    cupom->SetVlrDescontoCondicaoPgto(0);
    cupom->SetVlrAcrescimosCondicaoPagto(0);
    cupom->SetVlrTotalAPagar(0);
    cupom->SetVlrTotalRecebido(0);
}

// Checks the item's own fields without reading its product. The last test uses the final value, so
// the totals must have been worked out beforehand.
bool CCFTrataDadosCupomFiscal::ValidarDadosItem(const CCFDadosCupomItem* item) {
    LimpaErro();
    if (!TemTipoValido(*item))
        return Recusa(Msg::TipoItemInvalido, CampoCupom::TipoItem);
    if (item->GetPonteiroProdutoServicoChave() == 0)
        return Recusa(Msg::ItemSemProdutoServico, CampoCupom::ProdutoServico);
    if (item->GetQuantidade() <= 0)
        return Recusa(Msg::QuantidadeItemInvalida, CampoCupom::Quantidade);
    // A missing price is refused when a price table could have supplied it: the company has a
    // default for this kind of item, or lets the table be changed. Otherwise, and also when the
    // company's settings cannot be read, it becomes a question.
    if (item->GetVlrUnitario() <= 0) {
        CCFDadosMestre mestre;
        const bool lido = Succeeded(GetConexoes()->LeMestre(&mestre));
        const uint32_t tabela =
            EhServico(*item) ? mestre.GetPonteiroTabPrecoServico() : mestre.GetPonteiroTabPrecoProduto();
        if (lido && (mestre.GetPermiteTrocaTabPreco() || tabela != 0))
            return Recusa(Msg::VlrUnitarioInvalido, CampoCupom::VlrUnitario);
        return Questiona(Msg::SemTabelaPrecoPadrao, CampoCupom::VlrUnitario);
    }
    if (item->GetDescontoUnitarioDigitado() < 0)
        return Recusa(Msg::DescontoNegativo, CampoCupom::VlrDesconto);
    const uint8_t tipo = item->GetTipoDescontoDigitado();
    if (tipo != TipoDesconto::Valor && tipo != TipoDesconto::Percentual)
        return Recusa(Msg::TipoDescontoInvalido, CampoCupom::Descontos);
    return item->GetVlrFinalItem() > 0 || Recusa(Msg::DescontoExcedeItem, CampoCupom::VlrDesconto);
}

// A coupon with only products passes with no service table, and the reverse. With neither table
// the answer is false even for an empty coupon. Items of unknown kind are ignored, but cancelled
// ones still count.
bool CCFTrataDadosCupomFiscal::ValidarTabelasPreco(const CCFDadosCupom* cupom) const {
    if (cupom->GetPonteiroTabelaPrecoProduto() == 0 && cupom->GetPonteiroTabelaPrecoServico() == 0)
        return false;
    return std::ranges::none_of(cupom->GetRefListaItem(), [&](const CCFDadosCupomItem& item) {
        return TemTipoValido(item) && TabelaDoItem(*cupom, item) == 0;
    });
}

// In Santa Catarina, a branch that trades wholesale and retail must identify the buyer of a large sale. The item is
// the one about to be added, if any.
bool CCFTrataDadosCupomFiscal::VerificarDecreto_1248_de_20112012(const CCFDadosCupom* cupom,
                                                                 const CCFDadosCupomItem* item) {
    using namespace OrigemVenda;
    // An item from a pre-sale or DAV is let through here because the limit has its own check for
    // the document, ValidarEmissaoPVDAV_Decreto1248_de_20112012. Without an item, the origin of a
    // document exempts nothing.
    if (TemCliente(*cupom) || TemOrigem(*cupom, TelaRVM | NotaAvulsa | TelaCupom) || (item && VemDePVDAV(*cupom)))
        return true;
    CCFDadosFilial filial;
    if (Failed(GetConexoes()->LeBufferFilial(cupom->GetPonteiroFilial(), &filial)))
        return Recusa(Msg::FilialDaVendaNaoEncontrada, CampoCupom::Filial);
    if (!IgualSemCaixa(filial.GetEstado(), "SC") || !filial.GetExerceComercioAtacadistaVarejista())
        return true;
    // Relies on the amount payable being current. Every change of items zeroes it, so
    // AlterarCondicaoPagamento must run before the next item for the earlier ones to count: 150.00
    // payable and an item of 60.00 make 210.00, which is refused.
    const CURRENCY valor = cupom->GetVlrTotalAPagar() + (item ? item->GetVlrFinalItem() : 0);
    return valor <= kLimiteVendaSemClienteSC || Recusa(Msg::VendaExigeClienteIdentificado, CampoCupom::ProdutoServico);
}

// Puts the document's customer, branch and total into a temporary coupon, so that the same rule
// serves both. With `ignorar` the rule is not consulted and the result is true.
bool CCFTrataDadosCupomFiscal::ValidarEmissaoPVDAV_Decreto1248_de_20112012(const CCFDadosPVDAV* documento,
                                                                           bool ignorar) {
    CCFDadosCupom cupom;
    cupom.SetPonteiroCliente(documento->GetPonteiroCliente());
    cupom.SetPonteiroFilial(documento->GetPonteiroFilial());
    cupom.SetVlrTotalAPagar(documento->GetVlrTotalAPagar());
    return ignorar || VerificarDecreto_1248_de_20112012(&cupom, nullptr);
}
