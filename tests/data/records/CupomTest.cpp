/*
 * Checks what the shared suites leave open for coupons and non-fiscal documents: which members
 * count in a comparison, which of them cross to the interface record, and how lists cope with
 * limits and with their own elements. A coupon holds payments, a payment holds forms of payment,
 * and a form holds card transactions; PaymentWith builds that chain. Most tests change one thing
 * and compare whole objects, so they first show that the comparison notices the change.
 */
#include <functional>

#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/cupom/CFDadosValorFormaPagamento.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/cupom/StatusIntegracaoCupom.h"
#include "data/records/pvdav/CFDadosCupomNaoFiscal.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(Cupom, DataObjectTest, CCFDadosCupom, CCFDadosCupomItem, CCFDadosCupomItemLote, CCFDadosCupomPagamento,
             CCFDadosCupomParcela, CCFDadosCupomFormaPagamento, CCFDadosCupomIndiceParcelaPagto, CCFDadosCupomTEF,
             CCFDadosCupomCheque, CCFDadosChequeRecebido, CCFDadosValorFormaPagamento, CCFDadosCupomDadosCliente,
             CCFDadosCupomNotaFiscal, CCFDadosCupomEspelho, CCFDadosCupomMovimentoCaixa);
RECORD_SUITE(Cupom, WireFormTest, _REG_CF_CUPOMPS, _REG_CF_CUPOM_ITEMPS, _REG_CF_CUPOM_PAGAMENTOPS,
             _REG_CF_CUPOM_FORMA_PAGAMENTOPS, _REG_CF_CUPOM_CHEQUEPS, _REG_CF_CUPOM_DADOS_CLIENTEPS,
             _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS, _REG_CF_LISTA_CUPOMPS, _REG_CF_LISTA_POSICAO_CUPOMPS,
             _REG_CF_LISTA_CHEQUE_RECEBIDOPS, _REG_CF_LISTA_VALOR_FORMA_PAGAMENTOPS,
             _REG_CF_LISTA_CUPOM_MOVIMENTO_CAIXAPS);

namespace {

// Built from the inside out. The form is a local object, so the payment returned has to hold its
// own copy of it.
CCFDadosCupomPagamento PaymentWith(const CCFDadosCupomTEF& transaction) {
    CCFDadosCupomFormaPagamento form;
    form.AdicionaDadosTEF(transaction);
    CCFDadosCupomPagamento payment;
    payment.AdicionaFormaPagamento(form);
    return payment;
}

// Gives the coupon's first payment a card transaction with one line in one of its receipts.
std::function<void(CCFDadosCupom&)> ReceiptLine(void (CCFDadosCupomTEF::*add)(const std::string&)) {
    // The member pointer is captured by value, because the returned function is called after
    // ReceiptLine has ended.
    return [add](CCFDadosCupom& coupon) {
        CCFDadosCupomTEF transaction;
        (transaction.*add)("APROVADA");
        // Replaces the payment at index 0, so the coupon must already have one.
        coupon.SetPagamento(0, PaymentWith(transaction));
    };
}

}  // namespace

TEST(DadosCupom, TheStateOfAnOpenSaleIsCopiedAndComparedButDoesNotCross) {
    CCFDadosCupom stored;
    stored.AdicionaPagamento(PaymentWith({}));

    // Each entry changes one thing that has no place in the interface record. A new member of this
    // kind needs an entry here.
    const std::function<void(CCFDadosCupom&)> changes[] = {
        [](CCFDadosCupom& coupon) { coupon.SetUltimaOperacaoRealizada(3); },
        [](CCFDadosCupom& coupon) { coupon.SetCupomFiscalAberto(1); },
        [](CCFDadosCupom& coupon) { coupon.SetEmissaoConcluidaPVDAV(1); },
        [](CCFDadosCupom& coupon) { coupon.SetInfoEquipamento("Renavam : 1"); },
        [](CCFDadosCupom& coupon) { coupon.AdicionaTransacaoAdministrativaTEF({}); },
        ReceiptLine(&CCFDadosCupomTEF::AdicionaViaUnica),
        ReceiptLine(&CCFDadosCupomTEF::AdicionaCupomReduzido),
        ReceiptLine(&CCFDadosCupomTEF::AdicionaViaCliente),
        ReceiptLine(&CCFDadosCupomTEF::AdicionaViaEstabelecimento),
    };
    for (const auto& change : changes) {
        // A fresh copy for each change, so that a member the comparison overlooks is not hidden by
        // an earlier change.
        CCFDadosCupom open = stored;
        change(open);
        EXPECT_FALSE(open == stored);
        EXPECT_TRUE(CCFDadosCupom(open) == open);

        const CCFDono<_REG_CF_CUPOMPS> record(open);
        // The object still holds the changed state at this point. Equality with stored therefore
        // means that CopiarDe clears what the record does not carry, instead of leaving the old
        // value behind.
        open.CopiarDe(&record);
        EXPECT_TRUE(open == stored);
    }
}

TEST(DadosCupom, OnlyAFormOfPaymentMakesACardPayment) {
    CCFDadosCupom coupon;
    coupon.AdicionaPagamento({});
    // This transaction hangs on the coupon itself and not on a form of payment, so it does not
    // count; nor does the payment above, which has no form.
    coupon.AdicionaTransacaoAdministrativaTEF({});
    EXPECT_FALSE(coupon.ExistePagamentoTef());
    coupon.AdicionaPagamento(PaymentWith({}));
    EXPECT_TRUE(coupon.ExistePagamentoTef());
}

TEST(DadosCupom, AListTooLongForItsCountIsRefusedAndNothingIsWritten) {
    CCFDadosCupomItem item;
    item.SetComplemento("freed when the later item fails");
    // 255 is the most that the one-byte count cPossuiLote can express.
    item.GetPtrListaLote()->SetSize(255);
    CCFDadosCupom coupon;
    coupon.AdicionaItem(item);
    EXPECT_EQ(CCFDono<_REG_CF_CUPOMPS>(coupon).pListaItens[0].cPossuiLote, 255);

    // The item now has 256 lots, which a byte would turn into 0. It goes in second, so the failure
    // comes when the first item, with its text, has already been converted.
    item.AdicionaLote({});
    coupon.AdicionaItem(item);
    _REG_CF_CUPOMPS record{};
    EXPECT_THROW(coupon.CopiarPara(&record), std::invalid_argument);
    // The record is still as empty as before the call; a half-filled one would leave its holder
    // with blocks or counts that belong to nothing.
    EXPECT_TRUE(RegistrosIguais(record, {}));
}

TEST(DadosCupom, AListMayBeGivenItsOwnElements) {
    CCFDadosCupomItem item;
    // Too long for the buffer inside a std::string, so an element read after its storage was
    // released or moved would not keep its text by luck.
    item.SetComplemento("long enough to be kept on the heap");
    CCFDadosCupom coupon;
    coupon.AdicionaItem(item);
    // The argument refers to an element of the list that is growing. When the list moves to larger
    // storage, the element must be copied before the old storage goes.
    for (int i = 0; i < 40; ++i)
        coupon.AdicionaItem(coupon.GetRefItem(0));
    coupon.SetItem(3, coupon.GetRefItem(3));
    coupon.SetListaItem(coupon.GetRefListaItem());
    coupon.TrocaItem(5, 5);

    // The first item and its 40 copies; setting, replacing and exchanging elements with themselves
    // lost none and changed none.
    EXPECT_EQ(std::ranges::count(coupon.GetRefListaItem(), item), 41);
}

TEST(DadosCupomNaoFiscal, EveryMemberOfALineCounts) {
    // Builds each document anew from its four values, so every comparison that must fail below
    // differs from the first document in just one of them.
    const auto withLine = [](CURRENCY value, CURRENCY quantity, std::string_view name, uint8_t state) {
        CCFDadosCupomNaoFiscalItem line;
        line.SetValorFinal(value);
        line.SetQuantidade(quantity);
        line.SetNome(name);
        line.SetSituacaoItem(state);
        CCFDadosCupomNaoFiscal document;
        document.SetEhDAVOS(true);
        document.AdicionaCupomNaoFiscalItem(line);
        return document;
    };
    CCFDadosCupomNaoFiscal document = withLine(5_cy, 2_cy, "Café", 1);
    EXPECT_TRUE(document == withLine(5_cy, 2_cy, "Café", 1));
    EXPECT_FALSE(document == withLine(6_cy, 2_cy, "Café", 1));
    EXPECT_FALSE(document == withLine(5_cy, 3_cy, "Café", 1));
    EXPECT_FALSE(document == withLine(5_cy, 2_cy, "café", 1));
    EXPECT_FALSE(document == withLine(5_cy, 2_cy, "Café", 2));

    CCFDadosCupomNaoFiscal copy;
    // The original is cleared next, so the copy can only stay equal if it has its own lines.
    copy.Copiar(&document);
    document.Limpar();
    EXPECT_TRUE(document == CCFDadosCupomNaoFiscal());
    EXPECT_TRUE(copy == withLine(5_cy, 2_cy, "Café", 1));
}

TEST(DadosCupomNaoFiscal, EveryMemberOfTheDocumentCountsAndSurvivesACopyOntoItself) {
    CCFDadosCupomNaoFiscalItem line;
    line.SetNome("Café");
    CCFDadosCupomNaoFiscal printed;
    // The starting document has a line, so a copy onto itself that clears its target first would
    // lose something that can be seen.
    printed.AdicionaCupomNaoFiscalItem(line);
    CCFDadosPVDAVInfoOS repair;
    repair.SetPlaca("ABC1D23");

    const std::function<void(CCFDadosCupomNaoFiscal&)> changes[] = {
        [](auto& document) { document.SetVlrTotalAPagar(1_cy); },
        [](auto& document) { document.SetVlrDescontos(1_cy); },
        [](auto& document) { document.SetNumeroSequencial(-1); },
        [](auto& document) { document.SetCPFCNPJCliente("1"); },
        [](auto& document) { document.SetNomeCliente("Ana"); },
        [](auto& document) { document.SetTitulo("ORDEM DE SERVIÇO"); },
        [](auto& document) { document.SetEhDAVOS(true); },
        [&](auto& document) { document.SetInfoOS(repair); },
        [](auto& document) { document.AdicionaCupomNaoFiscalItem({}); },
    };
    for (const auto& change : changes) {
        CCFDadosCupomNaoFiscal changed = printed;
        change(changed);
        EXPECT_FALSE(changed == printed);

        // Taken before the object is copied onto itself, as the only record of how it looked until
        // then.
        const CCFDadosCupomNaoFiscal copy = changed;
        changed.Copiar(&changed);
        // Through this reference the assignment is chosen by the base type, a different route from
        // Copiar, and it must leave the derived members and the lines as they are too.
        CCFDadosRegBase& root = changed;
        root = changed;
        EXPECT_TRUE(changed == copy);
        EXPECT_EQ(changed.GetQuantidadeCupomNaoFiscalItem(), copy.GetQuantidadeCupomNaoFiscalItem());

        // Run after each change in turn, so a member that Limpar forgets shows up in the turn that
        // set it.
        changed.Limpar();
        EXPECT_TRUE(changed == CCFDadosCupomNaoFiscal());
    }
}
