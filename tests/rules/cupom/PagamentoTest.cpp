/*
 * Pays sales of 100.00 through the coupon rules and checks how the money is spread, limited,
 * changed and given back. Hundred restarts the one shared sale under the terms a test needs;
 * payments then go through sale.Pay or straight to the rules. What is due and received is read
 * back from the coupon, so it shows the state after the last call. Several amounts lie one cent
 * from a limit, so a changed price or total shifts many expectations together.
 */
#include "data/records/cadastro/CFDadosLimiteCredito.h"
#include "tests/rules/cupom/SaleFixture.h"

namespace {

using Form = CCFDadosCupomFormaPagamento;

class CouponPayment : public SaleFixture {
protected:
    // A new sale of 100.00. With interest: 25.00 down and 26.01 three times.
    Sale& Hundred(const demo::Entry& condition) {
        // Fourteen sodas at 7.50 make 105.00, and the discount brings them to 100.00. The terms
        // are chosen last so that they divide the discounted total.
        return sale.Restart().Sell(demo::kSoda, 14_cy).Discount(5_cy).Choose(condition);
    }

    // Asks only whether the form could be paid. Nothing is paid, so a test can try several amounts
    // against the same open total.
    bool Accepts(const demo::Entry& entry, CURRENCY amount) {
        Form form = sale.NewForm(entry, amount);
        return rules.PreValidarFormaPagamento(&coupon, 0, &form, false, true);
    }

    // Edits a copy, so that the coupon changes only when AlteraParcela accepts it. A date of 0
    // keeps the present due date.
    bool Edit(int64_t index, CURRENCY amount, uint32_t date = 0) {
        CCFDadosCupomParcela instalment = Payment().GetParcela(index);
        instalment.SetVlrParcela(amount);
        if (date != 0)
            instalment.SetDataVencimento(date);
        return rules.AlteraParcela(&coupon, 0, index, &instalment);
    }

    // A card for all that is open, which the manager approves for another amount.
    bool PayByCard(CURRENCY approved, CURRENCY discount) {
        Form form = sale.NewForm(demo::kCreditCard);
        form.GetPtrListaDadosTEF()->GetAt(0).SetValorTotal(approved);
        form.GetPtrListaDadosTEF()->GetAt(0).SetValorDesconto(discount);
        return rules.EfetuaPagamentoTEF(&coupon, 0, &form);
    }
};

TEST_F(CouponPayment, AFormIsSpreadEquallyThenFromTheFirstAndGivenBackWhenRemoved) {
    Hundred(demo::kTwoInstalments);
    ASSERT_TRUE(Edit(0, 20_cy));
    // Three cents can't be halved, so the first instalment takes the odd one.
    sale.Pay(demo::kCreditCard, 0.03_cy);
    EXPECT_EQ(Received(), (Amounts{0.02_cy, 0.01_cy}));
    // Equal shares would be 35.00, but the first instalment has only 19.98 open. It is filled, and
    // the other 50.02 goes to the second.
    sale.Pay(demo::kDebitCard, 70_cy);
    EXPECT_EQ(Received(), (Amounts{20_cy, 50.03_cy}));
    EXPECT_REFUSED(rules.ValidarGravacaoCupom(&coupon), Msg::PagamentoIncompleto, CampoCupom::ListaFormasPagto);

    // 70.03 of 100.00 is paid, so 29.97 is open and this is one cent too much.
    Form tooMuch = sale.NewForm(demo::kCheque, 29.98_cy);
    EXPECT_REFUSED(rules.EfetuaPagamentoOutro(&coupon, 0, &tooMuch), Msg::VlrPagoExcedeParcelas,
                   CampoCupom::CondicaoPagto);
    ASSERT_TRUE(rules.RemoveFormaPagamento(&coupon, 0, 0));
    EXPECT_EQ(Received(), (Amounts{19.98_cy, 50.02_cy}));
    EXPECT_EQ(coupon.GetVlrTotalRecebido(), 70_cy);
    // New terms drop the payments made so far.
    sale.Choose(demo::kAtOnce);
    EXPECT_EQ(coupon.GetVlrTotalRecebido(), 0);
}

TEST_F(CouponPayment, AnEditedInstalmentKeepsWhatWasReceived) {
    Hundred(demo::kWithInterest).Pay(demo::kCash);
    ASSERT_EQ(Due(), (Amounts{25_cy, 26.01_cy, 26.01_cy, 26.01_cy}));
    EXPECT_REFUSED(Edit(2, 20_cy, 20260408), Msg::VencimentoAntesDaParcelaAnterior, CampoCupom::VencimentoParcela);
    // The three unpaid instalments hold 78.03 together, so nothing would be left for the last two.
    EXPECT_REFUSED(Edit(1, 78.03_cy), Msg::ParcelaSemValor, CampoCupom::VlrParcela);
    EXPECT_REFUSED(Edit(3, 50_cy), Msg::VlrInvalidoParaParcela, CampoCupom::VlrParcela);  // lowers the paid one
    // The instalments after the edited one absorb the difference: 78.03 - 38.03 = 40.00, or 20.00
    // each.
    ASSERT_TRUE(Edit(1, 38.03_cy));
    EXPECT_EQ(Due(), (Amounts{25_cy, 38.03_cy, 20_cy, 20_cy}));
    // The cash covered just the down payment, so the next form is offered the other 78.03 and
    // marked as paying instalments.
    const Form next = sale.NewForm(demo::kCreditCard);
    EXPECT_EQ(next.GetVlrAPagar(), 78.03_cy);
    EXPECT_EQ(next.GetIndicadorEntrada(), IndicadorPagamento::Parcela);
}

TEST_F(CouponPayment, ADocumentGivesItsInstalmentsAndItsFormOfPayment) {
    CCFDadosPVDAV document = PlainPreSale({.branch = shop.Branch(), .products = {shop.Item(demo::kRice)}});
    document.SetPonteiroFormaPagto(shop.PaymentForm(demo::kDebitCard));
    uint64_t key = 0;
    uint32_t answer = 0;
    // Stored with its form of payment before the terms are set. Later the terms come from this
    // object, the form from the stored record found by key.
    ASSERT_EQ(shop.Server().GravaPVDAV(0, &document, &key, &answer), S_OK);
    document.SetPonteiroCondicaoPagto(shop.Condition(demo::kTwoInstalments));
    document.SetListaParcela(
        {Make<CCFDadosPVDAVParcela>({.vVlrParcela = 70_cy, .ulDataVencimento = 20260401, .ulNroParcela = 1}),
         Make<CCFDadosPVDAVParcela>({.vVlrParcela = 30_cy, .ulDataVencimento = 20260501, .ulNroParcela = 2})});
    Hundred(demo::kAtOnce);
    // The document's 70.00 and 30.00 hold only if its total matches; one cent off, the terms
    // divide the sale evenly. The mismatch goes first, so that the second result can't be left
    // over from the first.
    for (const auto& [total, due] : {std::pair{100.01_cy, Amounts{50_cy, 50_cy}}, {100_cy, {70_cy, 30_cy}}}) {
        document.SetVlrTotalAPagar(total);
        ASSERT_TRUE(rules.AlterarCondicaoPagamentoPVDAV(&coupon, &document));
        EXPECT_EQ(Due(), due);
    }
    coupon.SetTipoOrigem(OrigemVenda::PreVenda);
    coupon.SetChaveCompostaPVDAV(key);
    Form form;
    ASSERT_TRUE(rules.SugerirFormaPagamento(&coupon, shop.PaymentForm(), 0, &form, true));
    EXPECT_EQ(form.GetPonteiroFormaPagamento(), shop.PaymentForm(demo::kDebitCard));

    document.SetPonteiroCondicaoPagto(99);
    EXPECT_REFUSED(rules.AlterarCondicaoPagamentoPVDAV(&coupon, &document), Msg::CondicaoPagtoDaVendaNaoEncontrada,
                   CampoCupom::CondicaoPagto);
}

TEST_F(CouponPayment, ChangeIsLimited) {
    Hundred(demo::kTwoInstalments);
    EXPECT_REFUSED(Accepts(demo::kCash, 10_cy), Msg::DinheiroSomenteNaEntrada, CampoCupom::FormaPagto);
    EXPECT_REFUSED(Accepts(demo::kCheque, 100.01_cy), Msg::VlrPagoExcessivo, CampoCupom::VlrPago);

    Hundred(demo::kAtOnce).Pay(demo::kCreditCard, 30_cy).Pay(demo::kCash, 5_cy);
    // 65.00 is open. 94.99 gives 29.99 of change, just below the card's 30.00, while 95.00 gives
    // the full 30.00. The card counts although cash was paid after it.
    EXPECT_TRUE(Accepts(demo::kCash, 94.99_cy));
    EXPECT_FALSE(Accepts(demo::kCash, 95_cy));
    EXPECT_EQ(sale.Error().GetMensagemErro(),
              "O troco deve ser menor que o valor do último pagamento em Cartão de Crédito.");

    Hundred(demo::kWithInterest);
    EXPECT_REFUSED(Accepts(demo::kCash, 103.03_cy), Msg::VlrPagoExcessivo, CampoCupom::VlrPago);
    sale.Pay(demo::kCash, 50_cy).Pay(demo::kCreditCard, 60_cy);
    // The cash left 25.00 of change on the down payment and 18.03 is still open, so this payment
    // is smaller than the change.
    EXPECT_FALSE(Accepts(demo::kDebitCard, 18.03_cy));
    EXPECT_EQ(sale.Error().GetMensagemErro(),
              "O valor do último pagamento em Cartão de Débito não deve ser menor ou igual ao troco da entrada.");
}

TEST_F(CouponPayment, ACardGivesChangeOnlyOnTheBranchsTerms) {
    Hundred(demo::kTwoInstalments);
    ChangeSettings([](auto&, auto& branch) { branch.SetConfiguracaoPAF_TrocoCartao(OpcaoPAF::Nao); });
    EXPECT_REFUSED(Accepts(demo::kCreditCard, 101_cy), Msg::VlrPagoExcessivo, CampoCupom::VlrPago);
    ChangeSettings([](auto&, auto& branch) {
        branch.SetConfiguracaoPAF_TrocoCartao(OpcaoPAF::Sim);
        branch.SetLimiteTrocoCartao(5.01_cy);
    });
    EXPECT_REFUSED(Accepts(demo::kCreditCard, 101_cy), Msg::TrocoCartaoExigeCliente, 0);
    sale.Identify();
    EXPECT_FALSE(Accepts(demo::kCreditCard, 105.02_cy));
    EXPECT_EQ(sale.Error().GetMensagemErro(), "O troco em cartão não pode ser maior que R$ 5,01.");

    sale.Pay(demo::kCreditCard, 105.01_cy);
    // The change is spread as received too: 105.01 in halves, with the odd cent on the first.
    EXPECT_EQ(Received(), (Amounts{52.51_cy, 52.50_cy}));
    EXPECT_TRUE(coupon.GetPossuiTrocoCartao());
    ASSERT_TRUE(rules.RemoveFormaPagamento(&coupon, 0, rules.kUltimo));
    EXPECT_FALSE(coupon.GetPossuiTrocoCartao());

    sale.Pay(demo::kCreditCard, 1_cy);
    // 99.00 is open, so this would give change beside the first card.
    EXPECT_REFUSED(Accepts(demo::kCreditCard, 100_cy), Msg::TrocoCartaoExigeFormaUnica, 0);
    sale.Choose(demo::kWithInterest);
    // The new terms dropped the 1.00 card, so it is the split into down payment and instalments
    // that forbids change of 1.00 here.
    EXPECT_REFUSED(Accepts(demo::kCreditCard, 26_cy), Msg::TrocoCartaoComEntradaEParcelas, CampoCupom::CondicaoPagto);
}

TEST_F(CouponPayment, SixCardsOrOneConsultedCheque) {
    // A consulted cheque counts as an electronic transaction, so it has a limit and can't be mixed
    // with cards.
    ChangeErp([](sim::erp::Json& company) { company["paymentForms"][1]["TipoConsultaCheque"] = 1; });
    Hundred(demo::kAtOnce).Pay(demo::kCheque, 1_cy);
    EXPECT_REFUSED(Accepts(demo::kCheque, 1_cy), Msg::LimiteTransacoesTEF, CampoCupom::FormaPagto);
    EXPECT_REFUSED(Accepts(demo::kDebitCard, 1_cy), Msg::TransacoesTEFDeTiposDiferentes, CampoCupom::FormaPagto);
    Hundred(demo::kAtOnce);
    for (int card = 0; card < 6; ++card)
        sale.Pay(demo::kCreditCard, 1_cy);
    EXPECT_REFUSED(Accepts(demo::kDebitCard, 1_cy), Msg::LimiteTransacoesTEF, CampoCupom::FormaPagto);
    EXPECT_TRUE(Accepts(demo::kCash, 1_cy));
}

TEST_F(CouponPayment, TheCardManagersDiscountLeavesNothingOpen) {
    // The discount comes off the last instalment first, which keeps at least 0.01. Of 60.00 it
    // gives up 49.99, and the first gives the other 10.01, from 50.00 to 39.99.
    const struct {
        demo::Entry condition;
        CURRENCY discount;
        Amounts due;
    } cases[] = {{demo::kAtOnce, 5_cy, {95_cy}},
                 {demo::kTwoInstalments, 5_cy, {50_cy, 45_cy}},
                 {demo::kTwoInstalments, 60_cy, {39.99_cy, 0.01_cy}}};
    for (const auto& c : cases) {
        Hundred(c.condition);
        ASSERT_TRUE(PayByCard(100_cy - c.discount, c.discount));
        EXPECT_EQ(Due(), c.due);
        EXPECT_EQ(Received(), c.due);
        EXPECT_EQ(coupon.GetVlrDescontoEspecial(), 5_cy + c.discount);
        EXPECT_EQ(sale.Close().coupon.GetRefItem(0).GetVlrFinalItem(), coupon.GetVlrTotalAPagar());
    }
    Hundred(demo::kTwoInstalments);
    // Approved amount and discount count together: 101.00 against 100.00 open.
    EXPECT_REFUSED(PayByCard(96_cy, 5_cy), Msg::VlrPagoExcedeParcelas, CampoCupom::CondicaoPagto);
}

TEST_F(CouponPayment, ChequesAreCheckedChangedAndRemoved) {
    Hundred(demo::kWithInterest).Pay(demo::kCheque, 10_cy);
    // Kept valid, so that each spoilt copy below has a single wrong field.
    const Form good = sale.NewForm(demo::kCheque, 4_cy);
    sale.Pay(demo::kCash, 20_cy);
    Form form;
    const auto spoilt = [&](auto spoil) {
        form = good;
        spoil(form.GetPtrListaDadosCheque()->GetAt(0));
        return rules.EfetuaPagamentoChequeAlterar(&coupon, 0, 0, &form, false);
    };
    EXPECT_REFUSED(spoilt([](auto& cheque) { cheque.SetNumeroConta(""); }), Msg::ChequeSemConta,
                   CampoCupom::ContaCheque);
    EXPECT_REFUSED(spoilt([](auto& cheque) { cheque.SetDataEmissao(20260311); }), Msg::ChequeEmitidoAposCupom,
                   CampoCupom::EmissaoCheque);
    // Cash holds 20.00 of the 25.00 down payment, so the cheque may cover 5.00 at most.
    EXPECT_REFUSED(spoilt([](auto& cheque) { cheque.SetVlrRecebido(5.01_cy); }), Msg::VlrInvalidoParaParcela,
                   CampoCupom::VlrCheque);
    EXPECT_REFUSED(rules.EfetuaPagamentoChequeRemover(&coupon, 0, 1), Msg::FormaPagtoNaoEhCheque, 0);

    form = good;
    // With true the change is only checked, so the old cheque's 10.00 and the cash still add up to
    // 30.00.
    ASSERT_TRUE(rules.EfetuaPagamentoChequeAlterar(&coupon, 0, 0, &form, true));
    EXPECT_EQ(coupon.GetVlrTotalRecebido(), 30_cy);
    ASSERT_TRUE(rules.EfetuaPagamentoChequeAlterar(&coupon, 0, 0, &form, false));
    ASSERT_TRUE(rules.EfetuaPagamentoChequeAdicionar(&coupon, 0, 2, &form, false));
    EXPECT_EQ(form.GetIndicadorEntrada(), IndicadorPagamento::Parcela);
    EXPECT_EQ(Received(), (Amounts{24_cy, 0, 4_cy, 0}));
    EXPECT_EQ(Payment().GetRefFormaPagamento(0).GetVlrAPagar(), 20_cy);
}

TEST_F(CouponPayment, TheCancellationOfACardIsDroppedOrConfirmed) {
    using namespace SituacaoTransacaoTEF;
    Hundred(demo::kAtOnce).Pay(demo::kCreditCard);
    // Refers to the list inside the coupon, so states() sees what each call did.
    const auto& records = Payment().GetRefFormaPagamento(0).GetRefListaDadosTEF();
    const auto states = [&] { return Each(records, &CCFDadosCupomTEF::GetSituacaoTEF); };
    auto cancellation = Make<CCFDadosCupomTEF>({.cComando = ComandoTEF::CancelamentoPagamento});
    rules.EfetuaCancelamentoTEF(&coupon, 0, 0, 0, &cancellation);
    EXPECT_EQ(states(), (Amounts{Cancelada, AguardandoConfirmacao}));
    rules.RemoveCancelamentoPendenteTEF(&coupon, 0, 0, rules.kUltimo);
    EXPECT_EQ(states(), (Amounts{Confirmada}));

    rules.EfetuaCancelamentoTEF(&coupon, 0, 0, 0, &cancellation);
    cancellation.SetNSU("77");
    rules.AtualizaDadosUltimoTef(&coupon, 0, 0, &cancellation);
    EXPECT_EQ(records[1].GetNSU(), "77");
    rules.ConfirmaCancelamentoTEF(&coupon, 0, 0, &cancellation);
    EXPECT_EQ(states(), (Amounts{Cancelada, ComprovanteImpresso}));
}

TEST_F(CouponPayment, TheServerIsAskedForCreditOnlyWhenTheCompanyBlocks) {
    const uint32_t blocked = shop.Customer(demo::kBlockedCustomer);
    CCFDadosLimiteCredito credit;
    // True says only that the credit was looked up; the verdict is in credit.
    ASSERT_TRUE(rules.ValidarLimiteCredito(blocked, true, nullptr, &credit));
    EXPECT_FALSE(credit.GetVendaBloqueada());

    ChangeErp([](sim::erp::Json& company) { company["settings"]["BloquearFaturamentoCreditoDisponivel"] = true; });
    ASSERT_TRUE(rules.ValidarLimiteCredito(blocked, true, nullptr, &credit));
    EXPECT_TRUE(credit.GetVendaBloqueada());
    // The ninth bottle is the first beyond the customer's credit, and the lookup succeeds both
    // times.
    for (const auto& [bottles, beyond] : {std::pair{8_cy, false}, {9_cy, true}}) {
        sale.Restart().Sell(demo::kWine, bottles).Choose(demo::kTwoInstalments).Pay(demo::kCheque).Pay(demo::kCheque);
        ASSERT_TRUE(rules.ValidarLimiteCredito(shop.Customer(), false, &coupon, &credit));
        EXPECT_EQ(credit.GetFaturaUltrapassaCredito(), beyond);
    }
    EXPECT_REFUSED(rules.ValidarLimiteCredito(999, true, nullptr, &credit), Msg::ConsultaCreditoFalhou, 0);
}

}  // namespace
