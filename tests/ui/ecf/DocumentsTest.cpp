/*
 * Prints coupons, card receipts, the coupon's footer and promissory notes on the simulated
 * printer, and compares what reached it with what the till meant. A test fills `coupon` with items
 * and payments, calls `ecf`, and then reads the printer's state, its tape, the log or the raw
 * calls that it received. The raw calls are there only after StartCallLog(), and taking them
 * empties the list. Several tests change the company on the server first and then call Reload(),
 * since the till works from its replica.
 */
#include "base/settings/CFAcessoRegistry.h"
#include "base/text/Texto.h"
#include "sim/erp/Company.h"
#include "tests/ui/ecf/TillFixture.h"

using namespace TipoOperacao;

namespace {

void StartCallLog() {
    Change([](State& s) { s.logCalls = true; });
}

// The arguments of the calls to that function since the last time.
std::vector<std::string> TakeCallsTo(const std::string& function) {
    std::vector<std::string> calls;
    for (const std::string& call : sim::ecf::TakeCalls()) {
        // A logged "Lib_F(abc)" with the name "F" is found at 4: the closing bracket is cut off,
        // then the six characters up to and including the opening one, which leaves "abc". Calls
        // to other functions are dropped, not kept for later.
        if (const size_t at = call.find(function + "("); at != call.npos)
            calls.push_back(Esquerda(call, call.size() - 1).substr(at + function.size() + 1));
    }
    return calls;
}

}  // namespace

TEST_F(Till, SellsAnItemAsThePrinterCountsIt) {
    OpenDay();
    coupon.SetPonteiroCliente(shop.Customer());
    Must(OpenCoupon());
    EXPECT_EQ(MantemDigitos(Inspect().coupon.customer.document), demo::kCustomer.taxId);
    CCFDadosCupomItem rice = Item(demo::kRice, 2_cy, 7_cy);
    rice.SetVlrTotalDesconto(1.80_cy);
    rice.SetComplemento("em fardo");
    // Four failed subtotals are borne by asking again, as the sale below has to succeed.
    sim::ecf::Inject({.function = "Bematech_FI_SubTotal", .times = 4, .code = 0});
    // The item's total is 2 x 24.90, before its discount of 1.80.
    EXPECT_EQ(Sell(rice).GetVlrTotalItem(), 49.80_cy);
    EXPECT_THAT(Inspect().coupon.items[0].description,
                testing::ContainsRegex("^#[0-9]*#1006\\.[0-9.]{5}#.* - em fardo"));
    CCFDadosCupomItem& delivery = Sell(Item(demo::kDelivery, 1_cy, 5_cy, 'S'));
    // The codes between number signs go before goods alone; a service is described without them.
    EXPECT_THAT(Inspect().coupon.items[1].description, Not(HasSubstr("#")));
    delivery.SetVlrTotalDesconto(1_cy);
    CURRENCY net = 0;
    Must(ecf.EfetuaAcrescimoDescontoItem(&delivery) && ecf.GetVendaLiquida(&net));
    // 49.80 - 1.80 for the rice and 8.00 - 1.00 for the delivery.
    EXPECT_EQ(net, 55_cy);

    // The subtotal answers 55.00 both before and after the item, so the printer did not count it:
    // 193, and the status says not sold.
    sim::ecf::Inject({.function = "Bematech_FI_SubTotal", .times = 2, .reply = "00000000005500"});
    EXPECT_EQ(Outcome(ecf.VenderItem(&rice)), 193);
    EXPECT_FALSE(ecf.GetStatusVendaUltimoItem());
    // The subtotal before the item is read and the five after it fail. Whether the item was sold
    // is then unknown, which gives 54 and must not be told as not sold.
    sim::ecf::Inject({.function = "Bematech_FI_SubTotal", .skip = 1, .times = 5, .code = 0});
    EXPECT_EQ(Outcome(ecf.VenderItem(&rice)), 54);
    EXPECT_TRUE(ecf.GetStatusVendaUltimoItem());

    // A supply or a withdrawal is refused for the coupon before the day's checks run: the items have moved the
    // grand total past the last control, which those checks would show as a divergence and log as a printer taken
    // as it is.
    TakeLog();
    int divergences = 0;
    const auto showing = SetExibidorDivergenciaECF([&](auto&, const auto&, CURRENCY, uint32_t) { ++divergences; });
    EXPECT_EQ(Outcome(ecf.EfetuaSuprimento(1_cy)), 263);
    EXPECT_EQ(Outcome(ecf.EfetuaSangria(1_cy)), 277);
    SetExibidorDivergenciaECF(showing);
    EXPECT_EQ(divergences, 0);
    EXPECT_EQ(Outcome(ecf.ExecutaFechamentoDoDia(true)), 259);
    EXPECT_EQ(Outcome(ecf.LeituraX()), 180);
    EXPECT_THAT(TakeLog(), ElementsAre());
}

TEST_F(Till, PaysCardsLastAndNeverTwiceThenPrintsTheirReceipts) {
    OpenDay();
    Must(OpenCoupon());
    // The receipts refer to the coupon by its COO, which the printer gave when it opened.
    coupon.SetNumeroCOO(Inspect().coupon.coo);
    Sell(Item(demo::kRice, 2_cy, 7_cy));
    Pay(demo::kCreditCard, 30_cy);
    Pay(demo::kCash, 10_cy);
    Pay(demo::kCheque, 9.80_cy);
    // The first payment goes through and the second fails. The second call to FinalizaVenda must
    // go on from there: cash appears once in the printer, and 10.00 + 9.80 + 30.00 make the 49.80
    // due.
    sim::ecf::Inject({.function = "Bematech_FI_EfetuaFormaPagamentoMFD", .skip = 1, .code = 0});
    EXPECT_EQ(Outcome(ecf.FinalizaVenda(coupon)), 54);
    Must(ecf.FinalizaVenda(coupon));
    std::string paid;
    for (const auto& payment : Inspect().coupon.payments)
        paid += payment.form + " " + std::to_string(payment.amount) + ";";
    EXPECT_EQ(paid, "Dinheiro 1000;Cheque 980;Cartao 3000;");
    const auto& card = coupon.GetRefPagamento(0).GetRefFormaPagamento(0);
    // The card was entered first but is the third payment of the printer, and its receipt must
    // name it by that place.
    EXPECT_EQ(card.GetSequenciaFormaPagto(), 3u);

    CCFDadosCupomTEF receipt;
    receipt.SetViasComprovante(2);
    receipt.AdicionaViaCliente("do cliente");
    for (const char* line : {"\"1\"", "2", "3", "4", "5", "6", "7"})
        receipt.AdicionaViaUnica(line);
    // Cash has no credit receipt to open.
    EXPECT_FALSE(ecf.AbrirComprovanteCredito(&coupon, &coupon.GetRefPagamento(1).GetRefFormaPagamento(0)));
    Must(ecf.AbrirComprovanteCredito(&coupon, &card));
    StartCallLog();
    Must(ecf.EmitirComprovanteTEF(&receipt, false, true, true) && ecf.FecharComprovanteCredito(&coupon, &card));
    auto sent = TakeCallsTo("UsaComprovanteNaoFiscalVinculadoTEF");
    // The nine blank lines are taken out so that the text remains: quotation marks become blanks
    // or vanish, and the seven lines go as one, five and one.
    EXPECT_EQ(std::erase(sent, "         \n"), 9u);
    EXPECT_THAT(sent, ElementsAre("1 \n", "2 \n3 \n4 \n5 \n6 \n", "7 \n"));

    receipt.SetViasComprovante(kViasComprovanteNaoInformadas);
    Change([](State& s) { s.faults.paperLow = true; });
    // Low paper stops an ordinary report but not the card's, whose payment has already been made.
    EXPECT_EQ(Outcome(ecf.AbrirRelatorioGerencial(RelatorioGerencial, CFTipoRelatorioGerencial::TEF)), 392);
    Must(ecf.AbrirRelatorioGerencial(RelatorioTEF, CFTipoRelatorioGerencial::TEF) &&
         ecf.EmitirComprovanteTEF(&receipt, true, true, false) && ecf.FecharRelatorioGerencial());
    EXPECT_THAT(Tape(), HasSubstr("do cliente"));
    EXPECT_EQ(Inspect().day.reports.at("TEF"), 1);
}

TEST_F(Till, TheFooterTellsOriginProgrammesTaxesAndPeople) {
    CCFDadosMestreFilial branch = *ecf.GetDadosMestreFilial();
    branch.SetConfiguracaoPAF_MinasLegal(OpcaoPAF::Sim);
    branch.SetConfiguracaoPAF_NotaLegal(OpcaoPAF::Sim);
    shop.Server().GravaMestreFilial(shop.Branch(), &branch);
    Reload();
    CCFAcessoRegistry::SetIdentificacaoPAF("ABC");
    OpenDay();
    coupon.SetPonteiroCliente(shop.Customer());
    coupon.SetPonteiroVendedor(shop.Seller());
    coupon.SetTipoOrigem(OrigemVenda::DAV);
    coupon.SetChaveCompostaPVDAV(1);
    coupon.SetNumeroSequencialPVDAV(42);
    coupon.SetDataEmissao(kToday);
    // 24.90 + 8.00, which the footer gives in cents as 3290.
    coupon.SetVlrTotalAPagar(32.90_cy);
    Must(OpenCoupon());
    CCFDadosCupomItem& rice = Sell(Item(demo::kRice, 1_cy, 7_cy));
    rice.SetVlrAliquota(1.74_cy);
    // Each tax is rounded before it is added: 0.42 + 1.90 + 1.00 of the delivery make the 3,32
    // federal. Added unrounded they would give 3,31.
    rice.SetVlrPis(0.415_cy);
    rice.SetVlrCofins(1.895_cy);
    // A cancelled copy of the rice with the same taxes: were it counted, the ICMS would double to
    // 3,48.
    CCFDadosCupomItem cancelled = rice;
    cancelled.SetSituacaoItem(SituacaoItem::Cancelado);
    coupon.AdicionaItem(cancelled);
    CCFDadosCupomItem& delivery = Sell(Item(demo::kDelivery, 1_cy, 5_cy, 'S'));
    delivery.SetVlrAliquota(0.40_cy);
    delivery.SetVlrAproxTributosFederais(1_cy);
    delivery.SetVlrAproxTributosRegionais(0.25_cy);
    Pay(demo::kCash, 32.90_cy);
    StartCallLog();
    Must(ecf.FinalizaVenda(coupon));

    std::vector<std::string> lines = SeparaLinhas(TakeCallsTo("TerminaFechamentoCupom").at(0));
    // Each line is filled up to the 48 columns of the paper. This also is why the tax line breaks
    // inside 0,25.
    EXPECT_EQ(lines.at(0).size(), 48u);
    for (std::string& line : lines)
        line = AparaDireita(line);
    EXPECT_THAT(lines, ElementsAre("MD-5:ABC\"NL\"", "DAV0000000000042", "MINAS LEGAL: 11222333000181 31122026 3290",
                                   "\033ENOTA LEGAL\033F: ICMS = 1,74 ISS = 0,40",
                                   "Trib aprox R$: 3,32 Federal, 1,74 Estadual e 0,2", "5 Municipal Fonte: IBPT",
                                   "Cód Cli: C002 Vendedor: Lúcia Araújo"));
}

TEST_F(Till, PrintsAPromissoryNoteForEachInstalmentOfAKnownBuyer) {
    // Set in the ERP, so it has to be imported by the server and then copied to the till before it
    // counts.
    sim::erp::Change([](sim::erp::Json& company) { company["paymentForms"][1]["EmitirCNFVinculado"] = true; });
    shop.Server().AtualizarBaseDados(sim::demo::kAllTables);
    Reload();
    OpenDay();
    CCFDadosCupomFormaPagamento& paid = Pay(demo::kCheque, 2400_cy);
    for (const uint32_t index : {0, 1}) {
        CCFDadosCupomParcela instalment;
        instalment.SetDataVencimento(20270130 + index);
        coupon.GetPtrListaPagamento()->GetAt(0).AdicionaParcela(instalment);
        CCFDadosCupomIndiceParcelaPagto share;
        // A share points to its instalment by position in the payment's list: 0 is due on the 30th
        // and 1 on the 31st.
        share.SetIndiceParcela(index);
        share.SetVlrRecebidoParcela(1200_cy);
        paid.AdicionaIndiceParcela(share);
    }
    TakeLog();
    // The coupon names no customer yet, so the call succeeds without printing a note.
    Must(ecf.EmitirGerencialPromissorias(&coupon));
    EXPECT_THAT(TakeLog(), ElementsAre());

    // A payment whose form cannot be read leaves out only its own notes.
    CCFDadosCupomParcela unknownInstalment;
    unknownInstalment.SetDataVencimento(20270215);
    CCFDadosCupomIndiceParcelaPagto unknownShare;
    unknownShare.SetVlrRecebidoParcela(50_cy);
    Pay(demo::kCheque, 50_cy).AdicionaIndiceParcela(unknownShare);
    coupon.GetPtrListaPagamento()->GetAt(1).AdicionaParcela(unknownInstalment);
    coupon.GetPtrListaPagamento()->GetAt(1).GetPtrListaFormaPagamento()->GetAt(0).SetPonteiroFormaPagamento(9999);
    coupon.SetPonteiroCliente(shop.Customer());
    Must(ecf.EmitirGerencialPromissorias(&coupon));
    EXPECT_THAT(TakeLog(), ElementsAre(RelatorioPromissoria, RelatorioPromissoria));

    // An instalment that its payment does not have is refused before any note is printed.
    coupon.GetPtrListaPagamento()
        ->GetAt(0)
        .GetPtrListaFormaPagamento()
        ->GetAt(0)
        .GetPtrListaIndiceParcela()
        ->GetAt(1)
        .SetIndiceParcela(2);
    // Position 2 does not exist among two instalments. The share at position 0 is good, yet its
    // note is not printed either.
    EXPECT_EQ(Outcome(ecf.EmitirGerencialPromissorias(&coupon)), 228);
    EXPECT_THAT(TakeLog(), ElementsAre());
    EXPECT_THAT(Tape(), AllOf(HasSubstr("Data de Vencimento:          31/01/2027"), HasSubstr("R$ 1.200,00"),
                              HasSubstr("(Mil e duzentos reais)"), HasSubstr("Código:   C002")));
}
