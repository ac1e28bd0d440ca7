/*
 * Kills a simulated sale at one moment after another and checks that a restart settles what was
 * left. The sale talks to a simulated manager through `tef` and saves `coupon` after each step; a
 * kill is an exception that unwinds the sale. Recover then works with a new generator and the
 * saved coupon, and its result in `open` is compared with the manager's ledger. The later tests
 * set up single leftovers by hand, mostly by removing or moving the response file, and check what
 * recovery does with them.
 */
#include "base/Codigos.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestRoot.h"
#include "tests/tef/TefFixture.h"
#include "xml/CFGeradorXMLCupomFiscal.h"

using testing::Each;
using testing::ElementsAre;
using testing::Ne;

namespace {

// Unwinds out of the sale, and out of the generator's own waits, so that nothing after the chosen
// moment is carried out.
struct Killed {};

// Stands in for the sale controller. Only what Save has kept, and the exchange files, outlive a kill.
class Recovery : public Tef {
protected:
    void Save() { ASSERT_TRUE(CCFGeradorXMLCupomFiscal().GravarCupomFiscal("ECF1", &coupon)); }
    static CCFDadosCupom Load() {
        CCFDadosCupom saved;
        EXPECT_TRUE(CCFGeradorXMLCupomFiscal().LerCupomFiscal("ECF1", &saved));
        return saved;
    }

    // A moment at which the till may die.
    void Moment() {
        // With 3 left, the third call throws. The count then goes on below zero, so the waits of
        // the recovery are not killed in turn. The initial -1 has the same effect for tests that
        // kill nothing.
        if (--momentsLeft == 0)
            throw Killed();
    }

    // Forms share the coupon's first payment, which is made on demand. The reference points into
    // the coupon, so what the generator writes through it is part of the next Save.
    CCFDadosCupomFormaPagamento& AddForm(const CCFDadosCupomFormaPagamento& form) {
        if (coupon.GetQuantidadePagamento() == 0)
            coupon.AdicionaPagamento({});
        auto& forms = *coupon.GetPtrListaPagamento()->GetAt(0).GetPtrListaFormaPagamento();
        return forms[forms.Add(form)];
    }

    // The two moments differ in what survives. At the first, the step is done but the coupon on
    // disk doesn't know of it; at the second, it does.
    void Step(bool done) {
        ASSERT_TRUE(done);
        Moment();
        Save();
        Moment();
    }

    void Confirm(CCFDadosCupomTEF& transaction) {
        const bool confirmed = tef.ConfirmarPagamentoTEF(&coupon, &transaction);
        // Set before Step so that Save keeps it. A kill just before that Save leaves the earlier
        // state on disk although the confirmation was already sent, and Recover must cope with
        // that.
        transaction.SetSituacaoTEF(SituacaoTransacaoTEF::Confirmada);
        Step(confirmed);
    }

    // A card payment that is then cancelled, a cheque query and an administrative transaction.
    void Sell() {
        CCFDadosCupomFormaPagamento& paid = AddForm(card);
        Step(tef.EfetivarPagamentoTEF(&coupon, &paid));
        // Cleared in memory only. Until the next Save the coupon on disk keeps what the request
        // left in it, and a kill during the wait recovers from that.
        paid.RemoveTodosDadosTEF();
        Step(tef.AguardaRetornoPagamentoTEF(&coupon, &paid));
        CCFArray<CCFDadosCupomTEF>& transactions = *paid.GetPtrListaDadosTEF();
        Confirm(transactions[0]);

        // The cancellation gets an entry of its own, index 1, beside the payment at index 0 that
        // it cancels. CardTotal tells them apart by their command.
        transactions.Add({});
        Step(tef.CancelarPagamentoTEF(&coupon, &transactions[0], &transactions[1]));
        Step(tef.AguardaRetornoCancelamentoTEF(&coupon, &transactions[1]));
        Confirm(transactions[1]);

        CCFDadosCupomFormaPagamento& queried = AddForm(cheque);
        Step(tef.EfetuaConsultaCheque(&coupon, &queried));
        Step(tef.AguardaConsultaCheque(&coupon, &queried));
        Confirm(queried.GetPtrListaDadosTEF()->GetAt(0));

        coupon.AdicionaTransacaoAdministrativaTEF({});
        CCFDadosCupomTEF& administrative = coupon.GetPtrListaTransacaoAdministrativaTEF()->GetAt(0);
        Step(tef.IniciarTransacaoAdministrativa(1, &administrative));
        Step(tef.AguardarRetornoTransacaoAdministrativa(1, &administrative));
        Step(tef.ConfirmarTransacaoAdministrativa(&administrative));
    }

    // Card payments whose forms stand in the coupon from the start: refused, approved unreliably, approved.
    void SellWithRefusals() {
        for (const sim::TefManager::Orders& orders :
             {sim::TefManager::Orders{.refuse = true}, {.omitField = "027"}, {}}) {
            manager.Order(orders);
            CCFDadosCupomFormaPagamento& paid = AddForm(card);
            Step(tef.EfetivarPagamentoTEF(&coupon, &paid));
            paid.RemoveTodosDadosTEF();
            Step(tef.AguardaRetornoPagamentoTEF(&coupon, &paid));
            // In a round without success the form stays in the coupon unconfirmed, so later kills
            // also check that recovery doesn't count it as paid.
            if (tef.GetTransacaoRealizadaComSucesso())
                Confirm(paid.GetPtrListaDadosTEF()->GetAt(0));
        }
    }

    // Confirms what the saved coupon knows of, and undoes whatever else was left.
    void Recover() {
        // A new generator and the coupon from disk: neither `tef` nor `coupon` may help here,
        // since a real kill would lose what they hold in memory.
        CCFGeradorTEF restarted;
        open = Load();
        ASSERT_TRUE(restarted.RecuperacaoPagamentoTEF(&open));
        for (const auto& payment : open.GetRefListaPagamento()) {
            for (const auto& form : payment.GetRefListaFormaPagamento()) {
                for (const CCFDadosCupomTEF& transaction : form.GetRefListaDadosTEF()) {
                    if (transaction.GetSituacaoTEF() == SituacaoTransacaoTEF::AguardandoConfirmacao) {
                        ASSERT_TRUE(restarted.ConfirmarPagamentoTEF(&open, &transaction));
                    }
                }
            }
        }
        // A condition and not an assertion, because a sale such as SellWithRefusals has no
        // administrative transaction, and index 0 would not exist.
        if (restarted.RecuperacaoTransacaoAdministrativa(&open)) {
            ASSERT_TRUE(restarted.ConfirmarTransacaoAdministrativa(&open.GetRefTransacaoAdministrativaTEF(0)));
        }
        // Has to come last. Run earlier, it could undo transactions that the coupon knows of and
        // that the loops above still have to confirm.
        ASSERT_TRUE(restarted.TrataCancelamentoSemECF());
    }

    // What the recovered coupon takes as paid by card: its payments less its cancellations.
    CURRENCY CardTotal() const {
        CURRENCY total = 0;
        for (const auto& payment : open.GetRefListaPagamento()) {
            for (const auto& form : payment.GetRefListaFormaPagamento()) {
                for (const CCFDadosCupomTEF& transaction : form.GetRefListaDadosTEF()) {
                    // Forms that were refused or never answered remain in the coupon, so an entry
                    // without an NSU must not add its value. Entries with other commands, such as
                    // the cheque query, fall through both branches below.
                    if (transaction.GetSituacaoTEF() == SituacaoTransacaoTEF::Cancelada || transaction.GetNSU().empty())
                        continue;
                    if (transaction.GetComando() == ComandoTEF::Pagamento)
                        total += transaction.GetValorTotal();
                    else if (transaction.GetComando() == ComandoTEF::CancelamentoPagamento)
                        total -= transaction.GetValorTotal();
                }
            }
        }
        return total;
    }

    // What the manager has charged since the ledger held `from` transactions.
    CURRENCY Charged(size_t from) const {
        const auto ledger = manager.Ledger();
        CURRENCY total = 0;
        for (size_t i = from; i < ledger.size(); ++i) {
            if (ledger[i].command == "CRT" && ledger[i].state == State::Confirmed)
                total += ledger[i].cents * 100;
        }
        return total;
    }

    // Kills the till at each moment of the sale in turn, until the sale gets through. Returns the number of moments.
    int KillAtEveryMoment(const std::function<void()>& sell) {
        // Each sleep of the generator lets the manager work and then counts as a moment, so a kill
        // can also fall inside a wait, just after the manager has acted.
        clock.OnSleep([this] {
            manager.Step();
            Moment();
        });
        const CCFDadosCupom fresh = coupon;
        bool finished = false;
        int moment = 0;
        // A sale of two moments takes three rounds: killed at the first, killed at the second,
        // then through. The first failed check ends the loop, so the trace names the moment that
        // caused it.
        while (!finished && !HasFailure()) {
            SCOPED_TRACE(++moment);
            coupon = fresh;
            Save();
            // The ledger isn't cleared between rounds, so the charges of this one are counted from
            // here.
            const size_t before = manager.Ledger().size();
            momentsLeft = moment;
            try {
                sell();
                finished = true;
            } catch (const Killed&) {
                Recover();
                EXPECT_EQ(CardTotal(), Charged(before));
            }
            EXPECT_THAT(Ledger(), Each(Ne(State::Open)));
            // An intpos.sts may stay behind: FileExists then counts as 1 and is taken off, so one
            // file left gives 0, while a further file fails the check.
            EXPECT_EQ(FilesLeft() - platform::FileExists(InResponseFolder("intpos.sts")), 0u);
        }
        return moment;
    }

    MessageRecorder messages;
    int momentsLeft = -1;
    CCFDadosCupom open;  // as the last recovery left it
};

}  // namespace

TEST_F(Recovery, NoKillLeavesATransactionOpen) {
    // The bound catches a sale that ends after a few moments, which would pass while trying hardly
    // any kills.
    EXPECT_GT(KillAtEveryMoment([this] { Sell(); }), 30);
}

// A refused or undone payment must not pass for one that awaits its confirmation.
TEST_F(Recovery, NoKillMakesTheCouponCountACardPaymentOtherwiseThanTheManager) {
    EXPECT_GT(KillAtEveryMoment([this] { SellWithRefusals(); }), 15);
}

TEST_F(Recovery, ATransactionWithoutACouponIsUndoneAndTheOperatorTold) {
    // With nothing pending the call still succeeds, and stays silent.
    EXPECT_TRUE(tef.TrataCancelamentoSemECF());
    EXPECT_TRUE(messages.Texts().empty());

    Pay();
    // With the response file gone, the NSU in the message has to come from somewhere else.
    platform::RemoveFile(InResponseFolder("intpos.001"));
    EXPECT_TRUE(CCFGeradorTEF().TrataCancelamentoSemECF());
    EXPECT_THAT(Ledger(), ElementsAre(State::Undone));
    EXPECT_THAT(messages.Texts(), ElementsAre(testing::HasSubstr("NSU: 000001.")));
}

// A transaction that the manager made final cannot be undone: the operator is told that it stands, with its NSU and
// value, instead of being told that it was cancelled and charging the card again.
TEST_F(Recovery, ATransactionTheManagerMadeFinalIsToldAsStandingNotAsCancelled) {
    manager.Order({.needsNoConfirmation = true});
    Pay();
    platform::RemoveFile(InResponseFolder("intpos.001"));
    EXPECT_TRUE(CCFGeradorTEF().TrataCancelamentoSemECF());
    EXPECT_THAT(Ledger(), ElementsAre(State::Confirmed));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_THAT(messages.Texts()[0], testing::StartsWith("Última transação TEF não pôde ser desfeita"));
    EXPECT_THAT(messages.Texts()[0], testing::HasSubstr("NSU: 000001."));
    EXPECT_THAT(messages.Texts()[0], testing::Not(testing::HasSubstr("Cancelada")));
    // Told once: the next start finds nothing left.
    EXPECT_TRUE(CCFGeradorTEF().TrataCancelamentoSemECF());
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(Recovery, AResponseWithoutAnIdentificationCostsNoOtherBackup) {
    const std::string other = ConcatenaPath(GetPathBackupTEF(), "intpos.002");
    WriteTestFile(other, "000-000 = CRT\r\n001-000 = 0000000007\r\n999-999 = 0\r\n");
    // Lacks the 001-000 line that the backup above has, so nothing ties it to that backup. The
    // response is discarded and the backup must stay.
    WriteTestFile(InResponseFolder("intpos.001"), "000-000 = CRT\r\n003-000 = 100\r\n999-999 = 0\r\n");

    EXPECT_TRUE(CCFGeradorTEF().TrataCancelamentoSemECF());
    EXPECT_FALSE(platform::FileExists(InResponseFolder("intpos.001")));
    EXPECT_TRUE(platform::FileExists(other));
}

TEST_F(Recovery, AnAdministrativeResponseIsFoundUnderAnyBackupNumber) {
    // An earlier payment, so that the administrative transaction is not the first one.
    Pay();
    CCFDadosCupomTEF transaction;
    ASSERT_TRUE(tef.IniciarTransacaoAdministrativa(1, &transaction));
    coupon.AdicionaTransacaoAdministrativaTEF(transaction);
    ASSERT_TRUE(tef.AguardarRetornoTransacaoAdministrativa(1, &transaction));
    platform::RemoveFile(InResponseFolder("intpos.001"));

    ASSERT_TRUE(CCFGeradorTEF().RecuperacaoTransacaoAdministrativa(&coupon));
    EXPECT_TRUE(coupon.GetRefTransacaoAdministrativaTEF(0) == transaction);
}

TEST_F(Recovery, AnUnreliableApprovalIsUndoneWithoutLosingALaterResponse) {
    manager.Order({.omitField = "010"});
    ASSERT_TRUE(tef.EfetivarPagamentoTEF(&coupon, &AddForm(card)));
    // Stands for a till that died after putting the answer aside but before reading it. It also
    // frees the name intpos.001 for the answer to the second payment.
    platform::RenameFile(InResponseFolder("intpos.001"), ConcatenaPath(GetPathBackupTEF(), "intpos.001"),
                         platform::IfExists::Fail);
    ASSERT_TRUE(tef.EfetivarPagamentoTEF(&coupon, &AddForm(card)));

    ASSERT_TRUE(CCFGeradorTEF().RecuperacaoPagamentoTEF(&coupon));
    const auto& forms = coupon.GetRefPagamento(0).GetRefListaFormaPagamento();
    EXPECT_EQ(forms[0].GetRefDadosTEF(0).GetSituacaoTEF(), SituacaoTransacaoTEF::Cancelada);
    EXPECT_EQ(forms[1].GetRefDadosTEF(0).GetNSU(), "000002");
    // Open is right for the second payment: recovery only brings its data back into the coupon,
    // and confirming it is left to the caller, as Recover does.
    EXPECT_THAT(Ledger(), ElementsAre(State::Undone, State::Open));
}
