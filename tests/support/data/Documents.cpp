/*
 * Builds coupons, pre-sales and daily summaries for a Till, with amounts that agree with each
 * other. CashCoupon, PlainPreSale and DailySummary make the simple documents, and FullCoupon,
 * FullPreSale and CountedSummary start from those. Settle works out a coupon's totals again after
 * its items were changed. CountCoupon adds a coupon to a summary's figures, and CountedDay uses it
 * to keep a stored summary in step with the coupons. Its Begin comes first, then Count for each
 * coupon, and LogCounted at the end writes the printer's log from what was counted.
 */
#include "tests/support/data/Documents.h"

#include <algorithm>

#include "base/money/Moeda.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/TipoAliquota.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"

namespace {

// The total of one line, 2 units at 5. The builders write that quantity and price out themselves,
// so the three values have to change together.
constexpr CURRENCY kItemTotal = 10_cy;

// Each product becomes one line, so three products make 30 and none makes 0.
CURRENCY TotalOf(const Till& till) {
    return kItemTotal * static_cast<CURRENCY>(till.products.size());
}

CCFDadosCupomFormaPagamento Form(uint32_t form, uint8_t kind, CURRENCY due, CURRENCY paid) {
    auto data = Make<CCFDadosCupomFormaPagamento>(
        {.vVlrAPagar = due, .vVlrPago = paid, .ulPonteiroFormaPagamento = form, .cTipoPagamento = kind});
    // The instalment entry records what was paid, not what was due; the two differ when the
    // customer hands over more, as in FullCoupon.
    data.AdicionaIndiceParcela(Make<CCFDadosCupomIndiceParcelaPagto>({.vVlrRecebidoParcela = paid}));
    return data;
}

// Issue and due date are both the till's day, so the cheque is payable at once.
CCFDadosCupomCheque Cheque(const Till& till, CURRENCY amount) {
    auto cheque = Make<CCFDadosCupomCheque>({.vVlrRecebido = amount,
                                             .ulDataEmissao = till.day,
                                             .ulDataVencimento = till.day,
                                             .szCodigoBanco = "001",
                                             .szNumeroAgencia = "1234",
                                             .szNumeroConta = "56789",
                                             .szNumeroCheque = "000123",
                                             .szCpfCnpj = "52998224725",
                                             .cTipoPessoa = TipoPessoa::Fisica});
    cheque.SetMensagem("Bom para hoje");
    cheque.SetNomeTitular("João da Conceição");
    cheque.SetNomeFavorecido("Loja Modelo");
    return cheque;
}

// The original amount equals the total, and the receipt has the same day and hour as the coupon
// from CashCoupon.
CCFDadosCupomTEF Card(const Till& till, CURRENCY amount) {
    return Make<CCFDadosCupomTEF>({.vValorTotal = amount,
                                   .vValorOriginal = amount,
                                   .lNumeroIdentificacao = 77,
                                   .ulDataComprovante = till.day,
                                   .ulHoraComprovante = 101500,
                                   .szRedeAdquirente = "REDE",
                                   .szNSU = "000451",
                                   .szCodigoAutorizacao = "A1B2C3",
                                   .szNomeCartaoAdministradora = "CARTAO",
                                   .cComando = ComandoTEF::Pagamento,
                                   .cTipoTransacao = TipoTransacaoTEF::CreditoVista,
                                   .cSituacaoTEF = SituacaoTransacaoTEF::Confirmada});
}

// Fits any record type with these fields and setters; the coupon's customer and the pre-sale's are
// both filled from here, so they hold the same data.
template <class Customer>
Customer TypedCustomer() {
    auto customer =
        Make<Customer>({.ulNumero = 120, .szCpfCnpj = "52998224725", .szUF = "SC", .cTipoPessoa = TipoPessoa::Fisica});
    customer.SetNomeCliente("João da Conceição");
    customer.SetEnderecoCliente("Rua das Palmeiras");
    customer.SetBairroCliente("Centro");
    customer.SetComplementoCliente("Fundos");
    customer.SetMunicipioCliente("São José");
    return customer;
}

// Only the batch pointer varies, which lets a test tell the batches of different lines apart.
template <class Batch>
Batch StockBatch(uint32_t key) {
    return Make<Batch>(
        {.ulPonteiroLocalArmazenagem = 1, .ulPonteiroLoteES = key, .cTipoProducao = 1, .ucConteudoImportado = 1});
}

}  // namespace

// Takes the items' totals, discounts, surcharges and rates as given, along with the special
// discount, and derives the other amounts from them. The coupon needs a payment with at least one
// form, because the first of each is written without a check. The whole sum goes to that first
// form, so this suits a coupon paid in one way.
void Settle(CCFDadosCupom& coupon) {
    _REG_CF_CUPOMPS& reg = coupon.GetDados();
    // The sums are built up in the record itself, so they have to start from zero; a second call
    // then gives the same result.
    reg.vVlrTotalItens = reg.vVlrTotalDescontosItens = reg.vVlrTotalAcrescimosItens = 0;
    CURRENCY spreadDiscount = 0, spreadSurcharge = 0, finals = 0;
    for (CCFDadosCupomItem& data : *coupon.GetPtrListaItem()) {
        _REG_CF_CUPOM_ITEMPS& item = data.GetDados();
        // An item of 10 with a discount of 1 of its own and 0.50 from the spread ends at 8.50.
        item.vVlrFinalItem = item.vVlrTotalItem + item.vVlrTotalAcrescimo + item.vVlrAcrescimoRateio -
                             item.vVlrTotalDesconto - item.vVlrDescontoRateio;
        // The rate is a percentage: 17 on 8.50 gives 144.50, divided by 100 is 1.445.
        item.vVlrAliquota = DivideCY(MultiplicaCY(item.vVlrFinalItem, item.vAliquota), 100_cy);
        // A cancelled item gets its own final amount and tax, but stays out of the coupon's sums.
        if (item.cSituacaoItem == SituacaoItem::Cancelado)
            continue;
        reg.vVlrTotalItens += item.vVlrTotalItem;
        reg.vVlrTotalDescontosItens += item.vVlrTotalDesconto;
        reg.vVlrTotalAcrescimosItens += item.vVlrTotalAcrescimo;
        spreadDiscount += item.vVlrDescontoRateio;
        spreadSurcharge += item.vVlrAcrescimoRateio;
        finals += item.vVlrFinalItem;
    }
    // The discount spread over the items holds the special one and the payment condition's
    // together. With 3 spread and 1 special, 2 are left for the condition.
    reg.vVlrDescontoCondicaoPgto = spreadDiscount - reg.vVlrDescontoEspecial;
    reg.vVlrAcrescimosCondicaoPagto = spreadSurcharge;
    reg.vVlrTotalAPagar = reg.vVlrTotalRecebido = finals;
    _REG_CF_CUPOM_PAGAMENTOPS& payment = coupon.GetPtrListaPagamento()->GetAt(0).GetDados();
    payment.vVlrDescontoCondPagamento = reg.vVlrDescontoCondicaoPgto;
    payment.vVlrAcrescimoCondPagamento = reg.vVlrAcrescimosCondicaoPagto;
    payment.vVlrTotalAPagar = finals;
    // The amount before the payment condition is found by undoing it: finals of 8 after a discount
    // of 2 and no surcharge give 10.
    payment.vVlrAPagar = finals + payment.vVlrDescontoCondPagamento - payment.vVlrAcrescimoCondPagamento;
    _REG_CF_CUPOM_FORMA_PAGAMENTOPS& form =
        coupon.GetPtrListaPagamento()->GetAt(0).GetPtrListaFormaPagamento()->GetAt(0).GetDados();
    // Due and paid are equal, so there is no change to give.
    form.vVlrAPagar = form.vVlrPago = finals;
}

// One line of 10 for each product, settled in cash to the exact amount with a single instalment
// due the same day. The coo also serves as the CCF, so both numbers rise together from coupon to
// coupon.
CCFDadosCupom CashCoupon(const Till& till, uint32_t coo) {
    const CURRENCY total = TotalOf(till);
    auto coupon = Make<CCFDadosCupom>({.vVlrTotalItens = total,
                                       .vVlrTotalAPagar = total,
                                       .vVlrTotalRecebido = total,
                                       .ulNumeroCOO = coo,
                                       .ulNumeroCCF = coo,
                                       .ulPonteiroEmissorECF = till.printer,
                                       .ulDataMovimentacao = till.day,
                                       .ulDataEmissao = till.day,
                                       .ulHoraEmissao = 101500,
                                       .ulPonteiroVendedor = till.seller,
                                       .ulPonteiroFilial = till.branch,
                                       .ulPonteiroUsuario = 1,
                                       .cTipoOrigem = OrigemVenda::Caixa,
                                       .cSituacao = SituacaoCupom::Emitido});
    // Raised before each use, so the lines are numbered from 1.
    uint32_t number = 0;
    for (const uint32_t product : till.products) {
        coupon.AdicionaItem(Make<CCFDadosCupomItem>({.vQuantidade = 2_cy,
                                                     .vVlrUnitario = 5_cy,
                                                     .vVlrTotalItem = kItemTotal,
                                                     .vVlrFinalItem = kItemTotal,
                                                     .vAliquota = 17_cy,
                                                     .vVlrAliquota = 1.7_cy,
                                                     .ulNumeroItem = ++number,
                                                     .ulPonteiroProdutoServicoChave = product,
                                                     .szCodigoAliquota = "01",
                                                     .szCodigoCFOP = "5102",
                                                     .cTipoAliquota = TipoAliquota::ICMS,
                                                     .cSituacaoItem = SituacaoItem::Emitido,
                                                     .cTipoProdutoServico = TipoProdutoServico::Produto,
                                                     .cCasasDecimaisValorUnitario = 2,
                                                     .cIndicadorIAT = IAT::Arredondamento,
                                                     .cSituacaoTributaria = SituacaoTributaria::Tributado}));
    }
    auto payment = Make<CCFDadosCupomPagamento>(
        {.vVlrAPagar = total, .vVlrTotalAPagar = total, .ulPonteiroCondicaoPagamento = till.condition});
    payment.AdicionaParcela(Make<CCFDadosCupomParcela>(
        {.vVlrRecebido = total, .vVlrParcela = total, .ulDataVencimento = till.day, .ulNroParcela = 1}));
    payment.AdicionaFormaPagamento(Form(till.cashForm, TipoPagamento::Dinheiro, total, total));
    coupon.AdicionaPagamento(payment);
    return coupon;
}

// Adds the optional parts to a CashCoupon: batches, complements, mirror items, cheque, card,
// customer, invoice and texts. The till needs at least one product, since 7 of the total go to
// cheque and card and the cash takes the rest.
CCFDadosCupom FullCoupon(const Till& till, uint32_t coo) {
    CCFDadosCupom coupon = CashCoupon(till, coo);
    for (CCFDadosCupomItem& item : *coupon.GetPtrListaItem()) {
        item.AdicionaLote(StockBatch<CCFDadosCupomItemLote>(item.GetNumeroItem()));
        item.SetComplemento("Complemento " + std::to_string(item.GetNumeroItem()));
        // The mirror entry refers to its line by item number, which is why the lines must be
        // numbered already.
        coupon.AdicionaItemEspelho(
            Make<CCFDadosCupomEspelho>({.ulIndiceItem = item.GetNumeroItem(), .cTipoMovimentacao = 1}));
    }
    auto cheque = Form(till.chequeForm, TipoPagamento::Cheque, 3_cy, 3_cy);
    cheque.AdicionaDadosCheque(Cheque(till, 3_cy));
    auto card = Form(till.cardForm, TipoPagamento::TEF, 4_cy, 4_cy);
    card.AdicionaDadosTEF(Card(till, 4_cy));
    // With two products the total is 20, and 13 remain for cash.
    const CURRENCY rest = TotalOf(till) - 7_cy;
    // Replaces the list, because the cash form from CashCoupon covers the whole total and would
    // count it twice beside these three. The cash paid is 1 more than the cash due.
    coupon.GetPtrListaPagamento()->GetAt(0).SetListaFormaPagamento(
        {cheque, card, Form(till.cashForm, TipoPagamento::Dinheiro, rest, rest + 1_cy)});
    // Matches the forms: for two products 3, 4 and 14 were paid, which is 21 against a total of
    // 20.
    coupon.SetVlrTotalRecebido(TotalOf(till) + 1_cy);

    coupon.AdicionaCliente(TypedCustomer<CCFDadosCupomDadosCliente>());
    coupon.AdicionaNotaFiscal(Make<CCFDadosCupomNotaFiscal>({.ulChaveCompostaIntegracao = 4321}));
    coupon.SetMensagem("Obrigado pela preferência");
    coupon.SetMD5_Emissor("0123456789ABCDEF0123456789ABCDEF");
    return coupon;
}

// The lines and totals follow CashCoupon's, but nothing has been received yet: the document is
// open and names only the intended form and condition.
CCFDadosPVDAV PlainPreSale(const Till& till, uint8_t kind) {
    const CURRENCY total = TotalOf(till);
    auto document = Make<CCFDadosPVDAV>({.vVlrTotalItens = total,
                                         .vQtdTotalItens = total / 5,
                                         .vVlrTotalAPagar = total,
                                         .ulPonteiroVendedor = till.seller,
                                         .ulPonteiroFilial = till.branch,
                                         .ulPonteiroFormaPagto = till.cashForm,
                                         .ulPonteiroCondicaoPagto = till.condition,
                                         .cTipoPVDAV = kind,
                                         .cSituacao = SituacaoPVDAV::Aberto});
    for (const uint32_t product : till.products) {
        document.AdicionaItem(Make<CCFDadosPVDAVItem>({.vQuantidade = 2_cy,
                                                       .vVlrUnitario = 5_cy,
                                                       .vVlrTotalItem = kItemTotal,
                                                       .vVlrFinalItem = kItemTotal,
                                                       .vAliquota = 17_cy,
                                                       .ulPonteiroProdutoServicoChave = product,
                                                       .cTipoProdutoServico = TipoProdutoServico::Produto,
                                                       .cSituacaoTributaria = SituacaoTributaria::Tributado}));
    }
    document.AdicionaParcela(
        Make<CCFDadosPVDAVParcela>({.vVlrParcela = total, .ulDataVencimento = till.day, .ulNroParcela = 1}));
    // Only this kind carries the data of the vehicle under repair; the others are left without the
    // list entry.
    if (kind == TipoPVDAV::DAVOS) {
        document.AdicionaInfoOS(Make<CCFDadosPVDAVInfoOS>({.usAno = 2019,
                                                           .szPlaca = "ABC1D23",
                                                           .szRenavam = "12345678900",
                                                           .ucTipoItemConserto = TipoItemConserto::Veiculo}));
    }
    return document;
}

// Adds batches, complements, a composed item, the customer, a log entry and texts to a
// PlainPreSale. The till needs at least one product, because the component uses the first product
// and hangs on the last line.
CCFDadosPVDAV FullPreSale(const Till& till, uint8_t kind) {
    CCFDadosPVDAV document = PlainPreSale(till, kind);
    for (CCFDadosPVDAVItem& item : *document.GetPtrListaItem()) {
        // Here the product's key is also the batch key, unlike in FullCoupon, which takes the item
        // number.
        item.AdicionaLote(StockBatch<CCFDadosPVDAVItemLote>(item.GetPonteiroProdutoServicoChave()));
        item.SetComplemento("Para presente");
    }
    // A fractional quantity and a price with four decimals: 1.5 times 6.6667 is 10.00005, and the
    // total is given as 10.
    auto component = Make<CCFDadosPVDAVItemComposicao>({.vQuantidade = 1.5_cy,
                                                        .vVlrUnitario = 6.6667_cy,
                                                        .vVlrTotalItem = kItemTotal,
                                                        .vVlrFinalItem = kItemTotal,
                                                        .ulPonteiroProdutoServicoChave = till.products.front(),
                                                        .cTipoProdutoServico = TipoProdutoServico::Produto,
                                                        .cSituacaoTributaria = SituacaoTributaria::Tributado});
    component.AdicionaLote(StockBatch<CCFDadosPVDAVItemLote>(99));
    // Positions in the list start at 0, so the last line is at the quantity minus 1.
    document.GetPtrListaItem()->GetAt(document.GetQuantidadeItem() - 1).AdicionaComposicao(component);

    document.AdicionaDadosCliente(TypedCustomer<CCFDadosPVDAVCliente>());
    // The log tells of the first product's inclusion, with the same quantity, price and total as
    // its line.
    document.AdicionaLog(Make<CCFDadosPVDAVLog>({.vQuantidade = 2_cy,
                                                 .vVlrUnitario = 5_cy,
                                                 .vVlrFinalItem = kItemTotal,
                                                 .ulPonteiroProdutoServicoChave = till.products.front(),
                                                 .ulPonteiroUsuario = 1,
                                                 .ulDataAlteracao = till.day,
                                                 .ulHoraAlteracao = 101500,
                                                 .cTipoProdutoServico = TipoProdutoServico::Produto,
                                                 .cSituacaoTributaria = SituacaoTributaria::Tributado,
                                                 .cTipoAlteracao = TipoAlteracaoPVDAV::Inclusao}));
    document.SetTitulo("Orçamento");
    document.SetMensagem("Válido por dez dias");
    return document;
}

// The figures balance in two ways. The gross 1000 less 20 of discounts and 30 of cancellations is
// the net 950, and the rates' 500, 120 and 80 with 100 exempt and 150 under substitution add up to
// 950 too. Change one figure and others must follow. The crz must be at least 1, because the first
// COO is an unsigned subtraction.
CCFDadosMapaResumo DailySummary(const Till& till, uint32_t crz) {
    auto summary = Make<CCFDadosMapaResumo>({.vVendaBruta = 1000_cy,
                                             .vVendaLiquida = 950_cy,
                                             .vTotalizadorGeral = crz * 1000_cy,
                                             .vTotalizadorIsencaoICMS = 100_cy,
                                             .vTotalizadorSubstituicaoICMS = 150_cy,
                                             .vTotalizadorDescontoICMS = 20_cy,
                                             .vTotalizadorCancelamentoICMS = 30_cy,
                                             .ulPonteiroECF = till.printer,
                                             .ulPonteiroFilial = till.branch,
                                             .ulDataMovimentacao = till.day,
                                             .ulDataEmissao = till.day,
                                             .ulHoraEmissao = 190000,
                                             .ulCRO = 1,
                                             .ulCRZ = crz,
                                             .ulCOOReducaoZ = crz * 100,
                                             .ulCOOInicial = crz * 100 - 99,
                                             .ulCOOFinal = crz * 100,
                                             .cOrigem = OrigemMapaResumo::ReducaoZ});
    using Totaliser = CCFDadosMapaResumoTotalizador;
    // The values are the amount, the rate, the position within its own list and the kind. ICMS and
    // ISSQN are numbered separately, so both have a 1.
    summary.AdicionaTotalizadorICMS(Make<Totaliser>({500_cy, 17_cy, 1, TipoTotalizador::AliquotaICMS}));
    summary.AdicionaTotalizadorICMS(Make<Totaliser>({120_cy, 12_cy, 2, TipoTotalizador::AliquotaICMS}));
    summary.AdicionaTotalizadorISSQN(Make<Totaliser>({80_cy, 5_cy, 1, TipoTotalizador::AliquotaISSQN}));
    // This amount lies outside the fiscal sales and isn't part of the 950.
    summary.AdicionaTotalizadorNF(Make<Totaliser>({200_cy, 0, 1, TipoTotalizador::OperacaoNaoFiscal, "Sangria"}));
    // The counters grow with the crz, so a later day has higher values: 270 and 9 for crz 3.
    summary.AdicionaContador(Make<CCFDadosMapaResumoContador>({crz * 90, TipoContador::CCF}));
    summary.AdicionaContador(Make<CCFDadosMapaResumoContador>({crz * 3, TipoContador::GNF}));
    return summary;
}

// A DailySummary with nothing sold yet, ready for CountCoupon. Rates, counters, COO range and
// non-fiscal totals are kept; only the sales figures and the amounts of the rates go to zero.
CCFDadosMapaResumo CountedSummary(const Till& till, uint32_t crz) {
    CCFDadosMapaResumo summary = DailySummary(till, crz);
    _REG_CF_MAPA_RESUMOPS& reg = summary.GetDados();
    // The printer's grand total before this day's sales. It must be taken before the gross is
    // cleared; for crz 3 it is 3000 less 1000, so 2000.
    const CURRENCY grandTotal = reg.vTotalizadorGeral - reg.vVendaBruta;
    for (CURRENCY* figure :
         {&reg.vVendaBruta, &reg.vVendaLiquida, &reg.vTotalizadorIsencaoICMS, &reg.vTotalizadorSubstituicaoICMS,
          &reg.vTotalizadorDescontoICMS, &reg.vTotalizadorCancelamentoICMS})
        *figure = 0;
    reg.vTotalizadorGeral = grandTotal;
    // The entries stay in the lists, so a sale at 17 or 12 percent adds to an existing rate
    // instead of opening a new one.
    for (auto* rates : {summary.GetPtrListaTotalizadorICMS(), summary.GetPtrListaTotalizadorISSQN()})
        for (CCFDadosMapaResumoTotalizador& rate : *rates)
            rate.SetValor(0);
    return summary;
}

// Adds the coupon's items to the totals as a printer would register them, item by item. It keeps
// the net equal to the gross less discounts and cancellations, provided the items' final amounts
// agree with their parts, as after Settle. It changes only the summary in memory; storing it is up
// to the caller.
void CountCoupon(CCFDadosMapaResumo& summary, const CCFDadosCupom& coupon) {
    _REG_CF_MAPA_RESUMOPS& reg = summary.GetDados();
    // The situation is tested as a bit, so other bits set beside it don't hide a cancellation.
    const bool cancelledCoupon = (coupon.GetSituacao() & SituacaoCupom::Cancelado) != 0;
    for (const CCFDadosCupomItem& data : coupon.GetRefListaItem()) {
        const _REG_CF_CUPOM_ITEMPS& item = data.GetDados();
        // Either mark is enough to send an item to the ISSQN totals instead of the ICMS ones.
        const bool service =
            item.cSituacaoTributaria == SituacaoTributaria::Servico || item.cTipoAliquota == TipoAliquota::ISS;
        const CURRENCY surcharge = item.vVlrTotalAcrescimo + item.vVlrAcrescimoRateio;
        if (cancelledCoupon || item.cSituacaoItem == SituacaoItem::Cancelado) {
            // A cancelled item was registered first, so it raises the gross and the grand total
            // and then the cancellations by the same amount, but not the net. Its discount is left
            // out: 10 with a surcharge of 0.50 counts as 10.50 whatever was taken off.
            const CURRENCY registered = item.vVlrTotalItem + surcharge;
            reg.vVendaBruta += registered;
            reg.vTotalizadorGeral += registered;
            (service ? reg.vTotalizadorCancelamentoISSQN : reg.vTotalizadorCancelamentoICMS) += registered;
            continue;
        }
        const CURRENCY discount = item.vVlrTotalDesconto + item.vVlrDescontoRateio;
        // Adding the discount back gives the amount before it. An item of 10 with a surcharge of
        // 0.50 and a discount of 1 ends at 9.50: the gross grows by 10.50 and the net by 9.50.
        reg.vVendaBruta += item.vVlrFinalItem + discount;
        reg.vTotalizadorGeral += item.vVlrFinalItem + discount;
        reg.vVendaLiquida += item.vVlrFinalItem;
        (service ? reg.vTotalizadorDescontoISSQN : reg.vTotalizadorDescontoICMS) += discount;
        (service ? reg.vTotalizadorAcrescimoISSQN : reg.vTotalizadorAcrescimoICMS) += surcharge;
        // The continue statements go on to the next item, so only an item in none of these three
        // situations reaches the rates below.
        switch (item.cSituacaoTributaria) {
            case SituacaoTributaria::Substituicao:
                (service ? reg.vTotalizadorSubstituicaoISSQN : reg.vTotalizadorSubstituicaoICMS) += item.vVlrFinalItem;
                continue;
            case SituacaoTributaria::Isento:
                (service ? reg.vTotalizadorIsencaoISSQN : reg.vTotalizadorIsencaoICMS) += item.vVlrFinalItem;
                continue;
            case SituacaoTributaria::NaoTributado:
                (service ? reg.vTotalizadorNaoIncidenciaISSQN : reg.vTotalizadorNaoIncidenciaICMS) +=
                    item.vVlrFinalItem;
                continue;
            default: break;
        }
        CCFArray<CCFDadosMapaResumoTotalizador>& rates =
            *(service ? summary.GetPtrListaTotalizadorISSQN() : summary.GetPtrListaTotalizadorICMS());
        // The rate must match exactly; it is searched only in the list of the item's own tax.
        auto rate =
            std::ranges::find_if(rates, [&](const auto& total) { return total.GetAliquota() == item.vAliquota; });
        if (rate == rates.end()) {
            // A rate seen for the first time starts at 0 and takes the next number in its list:
            // with two entries present it becomes 3.
            rates.Adiciona(Make<CCFDadosMapaResumoTotalizador>(
                {0, item.vAliquota, static_cast<uint8_t>(rates.GetSize() + 1),
                 service ? TipoTotalizador::AliquotaISSQN : TipoTotalizador::AliquotaICMS}));
            // Adding may move the elements, so the position is taken afresh from the end.
            rate = rates.end() - 1;
        }
        rate->SetValor(rate->GetValor() + item.vVlrFinalItem);
    }
}

// Stores the summary under key 0 and keeps the key that the server hands back. Until key_ differs
// from 0, Counts turns every coupon away.
HRESULT CountedDay::Begin(CCFBufferDados& server, CCFDadosMapaResumo summary) {
    summary_ = std::move(summary);
    key_ = 0;
    return server.GravaMapaResumo(0, &summary_, &key_);
}

// Writes the log entry of the day's reduction, with the numbers and grand total of the summary as
// it stands, so it belongs after the last Count. The entry in before is the one logged last, from
// which the running counters carry on; with null they are not set.
HRESULT CountedDay::LogReduction(CCFBufferDados& server, std::string_view serial,
                                 const _REG_CF_CTRL_EMISSOR_ECFPS* before) const {
    const _REG_CF_MAPA_RESUMOPS& reg = summary_.GetDados();
    auto entry = Make<CCFDadosControleEmissorECF>({.vGrandeTotal = reg.vTotalizadorGeral,
                                                   .ulPonteiroECF = reg.ulPonteiroECF,
                                                   .ulNumeroCOO = reg.ulCOOReducaoZ,
                                                   .ulNumeroCRO = reg.ulCRO,
                                                   .ulNumeroCRZ = reg.ulCRZ,
                                                   .ulDataMovimentacao = reg.ulDataMovimentacao,
                                                   .ulDataRegistro = reg.ulDataEmissao,
                                                   .ulHoraRegistro = reg.ulHoraEmissao,
                                                   .usTipoOperacao = TipoOperacao::InformacaoMapaResumo});
    if (before != nullptr) {
        // The previous CCF is only the fallback: a CCF counter in the summary overrides it, so
        // this assignment has to come first.
        entry.SetNumeroCCF(before->ulNumeroCCF);
        for (const CCFDadosMapaResumoContador& counter : summary_.GetRefListaContador())
            if (counter.GetTipo() == TipoContador::CCF)
                entry.SetNumeroCCF(counter.GetValor());
        entry.SetNumeroGNF(before->ulNumeroGNF);
        entry.SetNumeroGRG(before->ulNumeroGRG);
    }
    entry.SetNumeroSerial(serial);
    return server.GravaControleECF(serial, &entry);
}

// Writes one log entry for each counted coupon and then the reduction, as if the printer had
// logged them through the day. The first entry that fails ends it, and then no reduction is
// logged.
HRESULT CountedDay::LogCounted(CCFBufferDados& server, std::string_view serial) const {
    const _REG_CF_MAPA_RESUMOPS& reg = summary_.GetDados();
    std::vector<Counted> coupons = counted_;
    // Coupons may have been counted in another order, but the running totals only make sense in
    // the order of their COO. The sort works on a copy, so counted_ keeps its own order.
    std::ranges::sort(coupons, {}, &Counted::coo);
    CURRENCY gross = 0;
    // Declared outside the loop because the last coupon's entry is handed to LogReduction
    // afterwards.
    CCFDadosControleEmissorECF entry;
    for (const Counted& coupon : coupons) {
        gross += coupon.gross;
        // The opening grand total plus the gross so far. With 2030 at the end of a day of 30,
        // coupons of 10 and 20 are logged at 2010 and 2030.
        entry = Make<CCFDadosControleEmissorECF>({.vGrandeTotal = reg.vTotalizadorGeral - reg.vVendaBruta + gross,
                                                  .vVendaBrutaAtual = gross,
                                                  .ulPonteiroECF = reg.ulPonteiroECF,
                                                  .ulNumeroCOO = coupon.coo,
                                                  .ulNumeroCCF = coupon.ccf,
                                                  .ulNumeroCRO = reg.ulCRO,
                                                  .ulNumeroCRZ = reg.ulCRZ - 1,
                                                  .ulDataMovimentacao = reg.ulDataMovimentacao,
                                                  .ulDataRegistro = reg.ulDataMovimentacao,
                                                  .ulHoraRegistro = 90000,
                                                  .usTipoOperacao = TipoOperacao::FinalizacaoCupom});
        entry.SetNumeroSerial(serial);
        if (const HRESULT logged = server.GravaControleECF(serial, &entry); Failed(logged))
            return logged;
    }
    // With no coupon counted the entry was never filled, so null is passed instead of its empty
    // counters.
    return LogReduction(server, serial, coupons.empty() ? nullptr : &entry.GetDados());
}

// Raises the summary's CCF counter without counting a sale. A lower or equal number changes
// nothing, and without a change or a stored summary it returns S_OK and doesn't call the server.
HRESULT CountedDay::CountCCF(CCFBufferDados& server, uint32_t ccf) {
    bool moved = false;
    for (CCFDadosMapaResumoContador& counter : *summary_.GetPtrListaContador())
        if (counter.GetTipo() == TipoContador::CCF && ccf > counter.GetValor()) {
            counter.SetValor(ccf);
            moved = true;
        }
    return moved && key_ != 0 ? server.GravaMapaResumo(key_, &summary_, &key_) : S_OK;
}

// True only for a coupon with both a COO and a printer, and whose origin is none of the three
// listed.
bool NumberedByThePrinter(const _REG_CF_CUPOMPS& coupon) {
    return coupon.ulNumeroCOO != 0 && coupon.ulPonteiroEmissorECF != 0 && coupon.cTipoOrigem != OrigemVenda::TelaRVM &&
           coupon.cTipoOrigem != OrigemVenda::NotaAvulsa && coupon.cTipoOrigem != OrigemVenda::TelaCupom;
}

// The summary stands for one printer on one day, so both must match, and Begin must have stored
// it.
bool CountedDay::Counts(const CCFDadosCupom& coupon) const {
    const _REG_CF_CUPOMPS& reg = coupon.GetDados();
    return key_ != 0 && NumberedByThePrinter(reg) && reg.ulPonteiroEmissorECF == summary_.GetPonteiroECF() &&
           reg.ulDataMovimentacao == summary_.GetDataMovimentacao();
}

// Counts a coupon and stores the summary at once. One that belongs elsewhere gives S_OK and
// changes nothing. Nothing here looks for repeats, so passing the same coupon twice adds it twice.
HRESULT CountedDay::Count(CCFBufferDados& server, const CCFDadosCupom& coupon) {
    const _REG_CF_CUPOMPS& reg = coupon.GetDados();
    if (!Counts(coupon))
        return S_OK;
    // The coupon's share is measured as the difference in the gross, so it follows CountCoupon's
    // rules for cancelled items and discounts, and LogCounted's running sum ends at what the
    // coupons added.
    const CURRENCY grossBefore = summary_.GetVendaBruta();
    CountCoupon(summary_, coupon);
    counted_.push_back({reg.ulNumeroCOO, reg.ulNumeroCCF, summary_.GetVendaBruta() - grossBefore});
    // A summary that keeps the printer's counters gives its last coupon's CCF.
    for (CCFDadosMapaResumoContador& counter : *summary_.GetPtrListaContador())
        if (counter.GetTipo() == TipoContador::CCF && reg.ulNumeroCCF > counter.GetValor())
            counter.SetValor(reg.ulNumeroCCF);
    // The stored key is passed in along with its own address for the result, so the next call uses
    // whichever key the server gave last.
    return server.GravaMapaResumo(key_, &summary_, &key_);
}
