/*
 * Builds the shop's day from hand-worked figures and plays the printer that issued it. `SetUp`
 * stores the coupons first and the summary that already includes them after, so that only coupons
 * stored later are counted into it. `Counters` works out what the printer would answer at a given
 * day and COO by replaying `stored_` from the summary's totals, and `Log` writes that answer as a
 * log entry. `LogTheDay` fills in the entries that a test has not logged itself, then logs the
 * reduction with the counters of the last entry before it.
 */
#include "tests/fiscal/books/SmallShop.h"

#include <algorithm>

#include "base/money/Moeda.h"
#include "data/records/cadastro/TipoAliquota.h"

void SmallShop::SetUp() {
    const uint32_t credit = shop_.PaymentForm(demo::kCreditCard), debit = shop_.PaymentForm(demo::kDebitCard),
                   cash = shop_.PaymentForm(demo::kCash);
    Store(Coupon(601,
                 {{cheese_, 1_cy, 10_cy, 12_cy, SituacaoTributaria::Tributado},
                  {coffee_, 2_cy, 2.5_cy, 12_cy, SituacaoTributaria::Tributado},
                  {eggs_, 1_cy, 3_cy, 0, SituacaoTributaria::Isento, "040"},
                  {delivery_, 1_cy, 8_cy, 5_cy, SituacaoTributaria::Servico, "090"}},
                 credit));
    // The state is changed before `Store`, which both sends the coupon to the server and keeps it
    // in `stored_` for `Counters`.
    CCFDadosCupom cancelled = Coupon(602, {{detergent_, 1_cy, 2.79_cy, 18_cy, SituacaoTributaria::Tributado}}, cash);
    cancelled.GetDados().cSituacao = SituacaoCupom::Cancelado;
    Store(cancelled);
    Store(Coupon(603,
                 {{rice_, 1_cy, 24.9_cy, 7_cy, SituacaoTributaria::Tributado},
                  {detergent_, 1_cy, 2.79_cy, 18_cy, SituacaoTributaria::Tributado, "000", true}},
                 debit));
    CCFDadosCupom note = Coupon(701, {{coffee_, 1_cy, 18.5_cy, 12_cy, SituacaoTributaria::Tributado}}, cash);
    note.GetDados().cTipoOrigem = OrigemVenda::TelaRVM;
    Store(note);

    using Totaliser = CCFDadosMapaResumoTotalizador;
    // Gross counts cancelled sales too: 26.00 + 2.79 + 24.90 + 2.79 = 56.48. Less the 5.58
    // cancelled, net is 50.90. The grand total puts the day's start at 10000.00. Note 701 is in
    // none of these.
    auto summary = Make<CCFDadosMapaResumo>({.vVendaBruta = 56.48_cy,
                                             .vVendaLiquida = 50.9_cy,
                                             .vTotalizadorGeral = 10056.48_cy,
                                             .vTotalizadorIsencaoICMS = 3_cy,
                                             .vTotalizadorCancelamentoICMS = 5.58_cy,
                                             .ulPonteiroECF = till_.printer,
                                             .ulPonteiroFilial = till_.branch,
                                             .ulDataMovimentacao = kDay,
                                             .ulDataEmissao = kDay,
                                             .ulHoraEmissao = 200000,
                                             .ulCRO = 1,
                                             .ulCRZ = 7,
                                             .ulCOOReducaoZ = 616,
                                             .ulCOOInicial = 601,
                                             .ulCOOFinal = 615,
                                             .cOrigem = OrigemMapaResumo::ReducaoZ});
    // The totalisers must add up to the gross: 15.00 + 24.90 + 8.00 with 3.00 exempt and 5.58
    // cancelled make 56.48. The 18% rate has none, as both detergents were cancelled.
    summary.AdicionaTotalizadorICMS(Make<Totaliser>({15_cy, 12_cy, 1, TipoTotalizador::AliquotaICMS}));
    summary.AdicionaTotalizadorICMS(Make<Totaliser>({24.9_cy, 7_cy, 2, TipoTotalizador::AliquotaICMS}));
    summary.AdicionaTotalizadorISSQN(Make<Totaliser>({8_cy, 5_cy, 3, TipoTotalizador::AliquotaISSQN}));
    // The counters that the printer gave with the reduction: its last coupon's CCF, and two card payments' receipts.
    for (const auto& [kind, value] : {std::pair(TipoContador::CCF, 603u), std::pair(TipoContador::GNF, kGNF),
                                      std::pair(TipoContador::GRG, kGRG), std::pair(TipoContador::CDC, 2u)})
        summary.AdicionaContador(Make<CCFDadosMapaResumoContador>({.ulValor = value, .ucTipo = kind}));
    ASSERT_EQ(day_.Begin(shop_.Server(), summary), S_OK);
}

CCFDadosCupom SmallShop::Coupon(uint32_t coo, const std::vector<Sold>& sold, uint32_t paidWith) {
    Till till = till_;
    // One placeholder product for each line makes `CashCoupon` build as many items as were sold;
    // the loop then writes the real product over each.
    till.products.assign(sold.size(), cheese_);
    CCFDadosCupom coupon = CashCoupon(till, coo);
    CURRENCY total = 0;
    for (size_t i = 0; i < sold.size(); ++i) {
        CCFDadosCupomItem& data = coupon.GetPtrListaItem()->GetAt(i);
        _REG_CF_CUPOM_ITEMPS& item = data.GetDados();
        const Sold& line = sold[i];
        const bool service = line.taxation == SituacaoTributaria::Servico;
        item.ulPonteiroProdutoServicoChave = line.product;
        item.vQuantidade = line.quantity;
        item.vVlrUnitario = line.price;
        // Cut to whole cents before the tax is taken on it: two coffees at 2.50 give 5.00, and 12%
        // of that is 0.60.
        item.vVlrTotalItem = item.vVlrFinalItem = TruncaCentavos(MultiplicaCY(line.quantity, line.price));
        item.vAliquota = line.rate;
        item.vVlrAliquota = DivideCY(MultiplicaCY(item.vVlrFinalItem, line.rate), 100_cy);  // as the printer has it
        item.cSituacaoTributaria = line.taxation;
        item.cTipoProdutoServico = service ? TipoProdutoServico::Servico : TipoProdutoServico::Produto;
        item.cTipoAliquota = service ? TipoAliquota::ISS : TipoAliquota::ICMS;
        item.cSituacaoItem = line.cancelled ? SituacaoItem::Cancelado : SituacaoItem::Emitido;
        data.SetCodigoSituacaoTributaria(line.cst);
        // A cancelled line keeps its own value but is not paid for: coupon 603 comes to 24.90, not
        // 27.69.
        if (!line.cancelled)
            total += item.vVlrFinalItem;
    }
    _REG_CF_CUPOMPS& reg = coupon.GetDados();
    reg.vVlrTotalItens = reg.vVlrTotalAPagar = reg.vVlrTotalRecebido = total;
    // The whole total goes on the first form of the first payment, which is also the one that
    // `Counters` looks at to tell cash from card.
    CCFDadosCupomPagamento& payment = coupon.GetPtrListaPagamento()->GetAt(0);
    payment.GetDados().vVlrAPagar = payment.GetDados().vVlrTotalAPagar = total;
    CCFDadosCupomFormaPagamento& form = payment.GetPtrListaFormaPagamento()->GetAt(0);
    form.GetDados().ulPonteiroFormaPagamento = paidWith;
    form.GetDados().vVlrAPagar = form.GetDados().vVlrPago = total;
    return coupon;
}

CCFDadosControleEmissorECF SmallShop::Counters(uint32_t coo, uint32_t day, uint16_t operation) const {
    const _REG_CF_MAPA_RESUMOPS& summary = day_.Summary().GetDados();
    const uint32_t cash = shop_.PaymentForm(demo::kCash);
    // Where a coupon or an entry stands in the printer's life, by day and COO.
    const auto at = [](uint32_t ofDay, uint32_t ofCoo) { return std::pair(ofDay, ofCoo); };
    // Pairs compare by day first, then COO, so with the reduction at 616 on the 15th, COO 603 that
    // day is before it, 617 is after it, and so is any COO of the 16th.
    const auto reduction = at(summary.ulDataMovimentacao, summary.ulCOOReducaoZ);
    const bool reduced = at(day, coo) > reduction;
    // The summary's reduction closed its day at its grand total, which the day's gross sales moved on from the grand
    // total that the day began at. Each coupon since moves it on by its own.
    CURRENCY grandTotal = reduced ? summary.vTotalizadorGeral : summary.vTotalizadorGeral - summary.vVendaBruta;
    CURRENCY gross = 0;
    uint32_t cdc = 0;
    for (const CCFDadosCupom& coupon : stored_) {
        const _REG_CF_CUPOMPS& reg = coupon.GetDados();
        if (reg.ulPonteiroEmissorECF != summary.ulPonteiroECF || reg.cTipoOrigem == OrigemVenda::TelaRVM)
            continue;
        // Counting into an empty summary gives this coupon's gross by the same rule as the day's
        // reduction, cancelled lines included.
        CCFDadosMapaResumo counted;
        CountCoupon(counted, coupon);
        const CURRENCY ofTheCoupon = counted.GetDados().vVendaBruta;
        const auto of = at(reg.ulDataMovimentacao, reg.ulNumeroCOO);
        // A coupon of a day before the summary's, which the day that it began at already held.
        if (!reduced && reg.ulDataMovimentacao >= day && reg.ulDataMovimentacao < summary.ulDataMovimentacao)
            grandTotal -= ofTheCoupon;
        // A coupon's own opening comes before its sales count. With 601, 602 and 603 at 26.00,
        // 2.79 and 27.69, opening 603 answers a gross of 28.79 and finishing it 56.48, with the
        // grand total at 10056.48.
        const bool before = of < at(day, coo) || (of == at(day, coo) && operation != TipoOperacao::AberturaCupom);
        // Coupons on the other side of the reduction are left out: after it, those before it are
        // already in the grand total, and the gross starts again from 0.
        if (!before || reg.ulDataMovimentacao != day || (of > reduction) != reduced)
            continue;
        grandTotal += ofTheCoupon;
        gross += ofTheCoupon;
        const auto& payments = coupon.GetRefListaPagamento();
        if (!payments.IsEmpty() && !payments[0].GetRefListaFormaPagamento().IsEmpty() &&
            payments[0].GetRefListaFormaPagamento()[0].GetDados().ulPonteiroFormaPagamento != cash)
            ++cdc;
    }
    // The reduction itself moves the CRZ on, so entries up to it carry 6 and later ones 7.
    return Make<CCFDadosControleEmissorECF>({.vGrandeTotal = grandTotal,
                                             .vVendaBrutaAtual = gross,
                                             .ulNumeroCOO = coo,
                                             .ulNumeroGNF = kGNF,
                                             .ulNumeroCDC = cdc,
                                             .ulNumeroCRO = summary.ulCRO,
                                             .ulNumeroGRG = kGRG,
                                             .ulNumeroCRZ = reduced ? summary.ulCRZ : summary.ulCRZ - 1});
}

void SmallShop::Log(uint32_t coo, uint32_t day, uint16_t operation, uint32_t ccf) {
    CCFDadosControleEmissorECF entry = Counters(coo, day, operation);
    _REG_CF_CTRL_EMISSOR_ECFPS& reg = entry.GetDados();
    reg.ulPonteiroECF = till_.printer;
    reg.ulNumeroCCF = ccf;
    reg.ulDataMovimentacao = reg.ulDataRegistro = day;
    reg.ulHoraRegistro = 90000;
    reg.usTipoOperacao = operation;
    entry.SetNumeroSerial(demo::kPrinter.serial);
    ASSERT_EQ(shop_.Server().GravaControleECF(demo::kPrinter.serial, &entry), S_OK);
    // Any operation marks the COO as logged, even an opening alone. `LogTheDay` then adds no
    // finish for that coupon, so a test that logs one step by hand must log the rest.
    loggedCOOs_.emplace(day, coo);
    // The summary's reduction gives the printer's counters as they stood before it.
    if (std::pair(day, coo) < std::pair(day_.Summary().GetDataMovimentacao(), day_.Summary().GetCOOReducaoZ())) {
        if (day == day_.Summary().GetDataMovimentacao()) {
            ASSERT_EQ(day_.CountCCF(shop_.Server(), ccf), S_OK);
        }
        // This is the latest call's entry, not the one with the highest COO, so entries before the
        // reduction have to be logged in the printer's order.
        last_ = entry;
        logged_ = true;
    }
}

void SmallShop::LogTheDay() {
    std::vector<std::pair<std::pair<uint32_t, uint32_t>, uint32_t>> finished;  // day and COO, CCF
    for (const CCFDadosCupom& coupon : stored_) {
        const _REG_CF_CUPOMPS& reg = coupon.GetDados();
        if (NumberedByThePrinter(reg) && reg.ulPonteiroEmissorECF == till_.printer &&
            !loggedCOOs_.contains({reg.ulDataMovimentacao, reg.ulNumeroCOO}))
            finished.push_back({{reg.ulDataMovimentacao, reg.ulNumeroCOO}, reg.ulNumeroCCF});
    }
    // Tests may store coupons in any order; sorting by day, then COO, gives `Log` the order that
    // `last_` depends on.
    std::ranges::sort(finished);
    for (const auto& [at, ccf] : finished)
        ASSERT_NO_FATAL_FAILURE(Log(at.second, at.first, TipoOperacao::FinalizacaoCupom, ccf));
    // The reduction comes after the coupons because it takes its counters from `LastLogged`, which
    // is null if no entry precedes it. The flag keeps a second call, as from a second `Start`,
    // from logging it twice.
    if (!dayLogged_) {
        ASSERT_EQ(day_.LogReduction(shop_.Server(), demo::kPrinter.serial, LastLogged()), S_OK);
    }
    dayLogged_ = true;
}

// Texts keep the order in which the file gives its records; a type that yields none gives an empty
// list.
std::vector<std::string> SmallShop::Texts(const fiscal::TaxFile& file, std::string_view type) {
    std::vector<std::string> texts;
    for (const fiscal::Record* record : file.All(type))
        texts.push_back(fiscal::TaxFile::Text(*record));
    return texts;
}
