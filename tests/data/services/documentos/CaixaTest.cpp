/*
 * Runs the cash side of the coupon store on the terminal's replica and on the server: accumulated
 * cash movements, received cheques and their withdrawal, and totals by payment form. The tests
 * write through one connection or the other, read back through filtered searches and compare the
 * answers. Two of them synchronise by hand in a fixed order: search the replica for what is still
 * only local, store that list on the server, then hand the same list back to the replica, which
 * marks what arrived. Others make writes fail and check that the earlier record stands.
 */
#include "base/text/Formata.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/cupom/CFDadosValorFormaPagamento.h"
#include "tests/data/services/documentos/DocumentsFixture.h"
#include "tests/support/TornWrites.h"

namespace {

using Movement = CCFDadosCupomMovimentoCaixa;
using namespace TipoMovimentoCaixa;

// The check is an EXPECT because an ASSERT cannot be used in a function that returns a value. A
// failed search is recorded and the list still comes back, so a test that indexes the result has
// to check its size first.
CCFArray<Movement> Movements(CCFAcesso& road, const _REG_CF_FILTRO_CUPOM_MOVIMENTO_CAIXAPS& filter) {
    CCFArray<Movement> found;
    EXPECT_EQ(road.BuscaListaMovimentoCaixa(filter, &found), S_OK);
    return found;
}

CCFArray<CCFDadosChequeRecebido> Cheques(CCFAcesso& road, const _REG_CF_FILTRO_CHEQUE_RECEBIDOPS& filter) {
    CCFArray<CCFDadosChequeRecebido> found;
    EXPECT_EQ(road.BuscaListaChequeRecebido(filter, &found), S_OK);
    return found;
}

TEST_F(DocumentsInRealHost, CashMovementsAddUpOnTheTerminalAndReplaceOnTheServer) {
    const auto add = [&](CURRENCY amount, uint8_t kind) {
        const auto movement = Make<Movement>({amount, till.printer, 20270105, kind});
        return replica.AcumulaMovimentoCaixa(&movement);
    };
    ASSERT_OK(add(100_cy, Sangria));
    ASSERT_OK(add(30_cy, AberturaDia));
    auto sent = Movements(replica, {.cApenasBaseLocal = 1});
    ASSERT_OK(server.GravaListaMovimentoCaixa(&sent));
    // This addition falls between the sending and its acknowledgement: the replica now holds 150
    // while the list sent says 100. The acknowledgement must leave the withdrawal pending and
    // settle only the opening of 30, which is why one movement is found below.
    ASSERT_OK(add(50_cy, Sangria));
    ASSERT_OK(replica.SetIntegracaoBaseServidorMovimentoCaixa(&sent));

    sent = Movements(replica, {.cApenasBaseLocal = 1});
    ASSERT_EQ(sent.size(), 1u);
    // The server already holds 100 from the first list and now gets 150. Adding would give 250, so
    // the 150 expected below shows that it replaces.
    ASSERT_OK(server.GravaListaMovimentoCaixa(&sent));
    const auto stored = Movements(server, {.ulPonteiroFilial = branch, .cTipo = Sangria | Suprimento});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0] == Make<Movement>({150_cy, till.printer, 20270105, Sangria, 1}));
    EXPECT_TRUE(Movements(server, {.ulPonteiroFilial = hiddenBranch}).IsEmpty());
    EXPECT_TRUE(Movements(server, {.ulDataFinal = 20270104}).IsEmpty());
}

// However much of a failed write reached the disk, the day's amount stays what it was.
TEST_F(Documents, AMovementThatFailsToAddUpLeavesTheDaysAmount) {
    const auto add = [&](CURRENCY amount) {
        const auto movement = Make<Movement>({amount, till.printer, till.day, Sangria});
        return server.AcumulaMovimentoCaixa(&movement);
    };
    ASSERT_OK(add(100_cy));
    for (const size_t reached : {0, 3, 20}) {
        FailingWrites disk("CFCX");
        disk.FailWrite(1, {.bytesWritten = reached});
        // The refused sum would be 12445.67, held in CURRENCY as 124456700 ten-thousandths against
        // 1000000 for 100. The two numbers differ from their lowest byte up.
        EXPECT_EQ(add(12345.67_cy), Falha(Msg::DiscoCheio));
        disk.Heal();
        const auto stored = Movements(server, {});
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].GetVlrAcumulado(), 100_cy) << reached << " bytes";
    }
}

// A kind passes when it has no bit outside the filter's, so a mask is neither an equality nor "any bit in common".
TEST_F(Documents, AMovementFilterTakesTheKindsThatLieWithinItsMask) {
    for (const uint8_t kind : {1, 2, 3, 4}) {
        const auto movement = Make<Movement>({10_cy, till.printer, till.day, kind});
        ASSERT_OK(server.AcumulaMovimentoCaixa(&movement));
    }
    // Kind 3 is the bits of 1 and 2 together. Mask 3 therefore takes 1, 2 and 3 but not 4, while
    // mask 1 refuses 3 although they share a bit. A filter without a mask does not restrict the
    // kind, so the fourth case is empty because of the printer alone.
    const std::pair<_REG_CF_FILTRO_CUPOM_MOVIMENTO_CAIXAPS, std::vector<uint8_t>> cases[] = {
        {{.cTipo = 3}, {1, 2, 3}},
        {{.cTipo = 1}, {1}},
        {{.ulPonteiroECF = till.printer, .cTipo = 4}, {4}},
        {{.ulPonteiroECF = till.printer + 1}, {}},
        {{.ulPonteiroFilial = branch, .cApenasBaseLocal = 1}, {}},
    };
    for (const auto& [filter, kinds] : cases) {
        std::vector<uint8_t> found;
        for (const Movement& movement : Movements(server, filter))
            found.push_back(movement.GetDados().cTipo);
        EXPECT_EQ(found, kinds) << "case " << &filter - &cases[0].first;
    }
}

TEST_F(DocumentsInRealHost, AWithdrawalFindsItsChequeOnTheServerByPrinterAndCOO) {
    ASSERT_OK(Store(replica, FullCoupon(till, 5)));
    auto cheques = Cheques(replica, {.cRetirado = 2});
    ASSERT_EQ(cheques.size(), 1u);
    EXPECT_EQ(cheques[0].GetNumeroCheque(), "000123");
    cheques[0].SetRetirado(1);
    cheques[0].SetPonteiroUsuario(7);
    ASSERT_OK(replica.GravaListaRetiradaCheque(&cheques));
    const _REG_CF_FILTRO_CHEQUE_RECEBIDOPS pending{.cRetirado = 1, .cApenasBaseLocal = 1};

    const auto synchronise = [&] {
        auto sent = Cheques(replica, pending);
        ASSERT_OK(server.GravaListaRetiradaCheque(&sent));
        ASSERT_OK(replica.SetIntegracaoBaseServidorCheque(&sent));
    };
    // With coupon 4 stored first, coupon 5 takes another place in the server's day than it has on
    // the replica. A withdrawal matched by position would land on coupon 4's cheque; matched by
    // printer and COO, it waits until coupon 5 arrives.
    ASSERT_OK(Store(server, FullCoupon(till, 4)));
    synchronise();
    EXPECT_EQ(Cheques(replica, pending).size(), 1u) << "its coupon has not arrived";
    ASSERT_OK(Store(server, FullCoupon(till, 5)));
    synchronise();
    EXPECT_TRUE(Cheques(replica, pending).IsEmpty());

    const auto withdrawn = Cheques(server, {.ulPonteiroUsuario = 7, .cRetirado = 1});
    ASSERT_EQ(withdrawn.size(), 1u);
    EXPECT_EQ(withdrawn[0].GetNumeroCOO(), 5u);
}

TEST_F(Documents, AWithdrawalThatFailsToBeWrittenLeavesTheChequeAsItWas) {
    ASSERT_OK(Store(server, FullCoupon(till, 5)));
    auto cheques = Cheques(server, {});
    ASSERT_EQ(cheques.size(), 1u);
    cheques[0].SetRetirado(1);
    cheques[0].SetPonteiroUsuario(7);
    ExpectTornRewritesLeaveTheFile(Formata("%sCFCXCH%u.DAT", company.Folder(), till.day), {1, 100, 200},
                                   [&] { return server.GravaListaRetiradaCheque(&cheques); });
    ASSERT_OK(server.GravaListaRetiradaCheque(&cheques));
    EXPECT_EQ(Cheques(server, {.ulPonteiroUsuario = 7, .cRetirado = 1}).size(), 1u);
}

// The coupon's state must be the filter's exactly, where the coupon searches take a mask.
TEST_F(Documents, AChequeFilterTakesTheCouponsStateAsItStands) {
    CCFDadosCupom invoiced = FullCoupon(till, 2);
    invoiced.SetSituacao(SituacaoCupom::NotaFiscal);
    for (const CCFDadosCupom& coupon : {FullCoupon(till, 1), invoiced})
        ASSERT_OK(Store(replica, coupon));
    // Each coupon holds one state, so the two states joined in the third case equal neither and
    // nothing is found. The empty filter takes both coupons.
    const std::pair<_REG_CF_FILTRO_CHEQUE_RECEBIDOPS, std::vector<uint32_t>> cases[] = {
        {{}, {1, 2}},
        {{.cSituacao = SituacaoCupom::Emitido}, {1}},
        {{.cSituacao = SituacaoCupom::Emitido | SituacaoCupom::NotaFiscal}, {}},
        {{.cPagamentoCancelado = 1}, {}},
        {{.ulDataMovimentacaoInicial = till.day + 1}, {}},
    };
    for (const auto& [filter, coos] : cases) {
        std::vector<uint32_t> found;
        for (const CCFDadosChequeRecebido& cheque : Cheques(replica, filter))
            found.push_back(cheque.GetNumeroCOO());
        EXPECT_EQ(found, coos) << "case " << &filter - &cases[0].first;
    }
}

TEST_F(Documents, AWithdrawalThatNamesNoChequeOfItsCouponIsRefused) {
    ASSERT_OK(Store(replica, FullCoupon(till, 1)));
    ASSERT_OK(Store(replica, FullCoupon(till, 2)));
    // Nothing is told to fail here: the object serves to count writes. It is made after the two
    // coupons are stored, so that their writes stay out of the count.
    const FailingWrites disk;
    // The first two would land on the next coupon's cheque; the third is the card.
    for (const auto& [payment, form] : {std::pair{1u, 0u}, {0u, 3u}, {0u, 1u}}) {
        CCFArray<CCFDadosChequeRecebido> cheques{Cheques(replica, {})[0]};
        cheques[0].SetIdxPagamento(payment);
        cheques[0].SetIdxFormaPagamento(form);
        EXPECT_EQ(replica.GravaListaRetiradaCheque(&cheques), E_INVALIDARG);
    }
    EXPECT_EQ(disk.Writes(), 0);
}

TEST_F(Documents, TotalsByFormCountTheChangeOnce) {
    CCFDadosCupom cancelled = FullCoupon(till, 3);
    cancelled.SetSituacao(SituacaoCupom::Cancelado);
    for (const CCFDadosCupom& coupon : {FullCoupon(till, 1), FullCoupon(On(20260311), 2), cancelled})
        ASSERT_OK(Store(replica, coupon));

    using Total = std::tuple<uint32_t, uint32_t, CURRENCY, CURRENCY>;  // form, day, received, applied
    const uint32_t cash = till.cashForm, cheque = till.chequeForm, card = till.cardForm;
    // The cancelled coupon counts nowhere, which leaves two. Each brings 14 in cash, of which 13
    // is applied, 3 by cheque and 4 by card, hence 28 and 26, 6 and 8. With cMeiosPagto the
    // received cash is 26 as well and the row of form 0 is gone; without it that row comes along
    // even when one form is asked for.
    const std::pair<_REG_CF_FILTRO_VALOR_FORMA_PAGAMENTOPS, std::vector<Total>> cases[] = {
        {{.cAcumular = 1},
         {{0, 0, 2_cy, 2_cy}, {cash, 0, 28_cy, 26_cy}, {cheque, 0, 6_cy, 6_cy}, {card, 0, 8_cy, 8_cy}}},
        {{.cAcumular = 1, .cMeiosPagto = 1}, {{cash, 0, 26_cy, 26_cy}, {cheque, 0, 6_cy, 6_cy}, {card, 0, 8_cy, 8_cy}}},
        {{.ulPonteiroFormaPgto = card, .cMeiosPagto = 1}, {{card, 20260310, 4_cy, 4_cy}, {card, 20260311, 4_cy, 4_cy}}},
        {{.ulDataFinal = till.day, .ulPonteiroFormaPgto = card},
         {{0, till.day, 1_cy, 1_cy}, {card, till.day, 4_cy, 4_cy}}},
    };
    for (const auto& [filter, expected] : cases) {
        CCFArray<CCFDadosValorFormaPagamento> values;
        ASSERT_OK(replica.BuscaListaValorFormaPagamento(filter, &values));
        std::vector<Total> totals;
        for (const auto& v : values)
            totals.emplace_back(v.GetPonteiroFormaPgto(), v.GetDataMovimento(), v.GetValorAcumulado(),
                                v.GetValorBaixado());
        EXPECT_THAT(totals, testing::UnorderedElementsAreArray(expected));
    }
}

}  // namespace
