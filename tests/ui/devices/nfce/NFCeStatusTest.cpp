// The dialog that watches the NFC-e of a coupon until the tax office has decided on it, on the time of the test's
// clock.

#include <QLabel>

#include "base/Codigos.h"
#include "sim/erp/Company.h"
#include "tests/data/services/integracao/Shop.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ui/Screen.h"
#include "ui/devices/nfce/CFStatusAutorizacaoNFCeDlg.h"

namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

constexpr std::string_view kChecking = "Verificando autorização";
// Name of the ERP call that a poll makes; it is used both to count the polls in the call log and
// to make them fail.
constexpr std::string_view kInvoiceSearch = "GetListaNotasFiscais";

// The dialog runs on the fake clock, which the tests move with screen.Wait: the dots step every
// 200 ms, a poll comes every 1600 ms, and a final text stays for 2500 ms before the window closes.
// This lets a test check both sides of a limit, such as 1599 ms and 1600 ms.
class NFCeStatus : public testing::Test {
protected:
    NFCeStatus() {
        coupon = IssueNFCe(1);
        // The invoice just issued is the last in the list. Its number is kept so that SetState
        // still finds it after a test has issued another.
        invoice = sim::erp::Inspect()["invoices"].back()["PonteiroNotaFiscal"];
    }

    // A coupon as stored after the ERP has issued its NFC-e, which it authorises at once.
    CCFDadosCupom IssueNFCe(uint32_t coo) {
        CCFDadosCupom sale = CashCoupon(shop.till, coo);
        sale.SetTipoOrigem(OrigemVenda::NotaAvulsa);
        const uint64_t key = shop.Store(sale);
        EXPECT_EQ(shop.Server().GeraNFCe(key), S_OK);
        // Read back from the store, so that the result carries what issuing the invoice wrote to
        // the coupon.
        return shop.Coupon(key);
    }

    // The flags of the issued invoice, in place of its own, and the tax office's messages about it.
    void SetState(const Json& flags, const Json& messages = Json::array()) {
        sim::erp::Change([&](Json& company) {
            Json& stored = sim::erp::Get(company["invoices"], "PonteiroNotaFiscal", invoice);
            // Flags that the caller does not name are set to false, so no state is carried over:
            // after an authorised case, naming only NFeRejeitada also clears NFeAutorizada. The
            // messages are replaced in the same way, by an empty list if none are given.
            for (const char* flag : {"NFeAutorizada", "NFeContingenciaOffline", "NFeRejeitada", "NFeInutilizada",
                                     "NFeDenegada", "NFeCancelada", "NFeAutorizacaoSolicitada"})
                stored[flag] = flags.value(flag, false);
            stored["ListaMensagemNFe"] = messages;
        });
    }

    // The invoice searches that reached the ERP since the last time.
    static int64_t Searches() { return std::ranges::count(sim::erp::TakeCalls(), kInvoiceSearch); }

    std::string Label() { return DeQt(screen.Find<QLabel>("resultado").text()); }

    // Runs the dialog for the coupon; `user` acts in it. Gives how it ended.
    int Run(CCFStatusAutorizacaoNFCeDlg& dialog, const std::function<void(QWidget&)>& user,
            const CCFDadosCupom* watched) {
        dialog.SetDadosCupom(watched);
        dialog.SetConexoes(&shop.Server());
        // Must be registered before InicializaDlg, which returns only when the dialog has ended.
        // The coupon may be null; one test relies on that.
        screen.OnNextModal(user);
        return dialog.InicializaDlg(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, false);
    }

    // Declared first, so the time is under control before the shop and the screen are built and
    // until they are gone.
    FakeClock clock;
    SellingShop shop;
    Screen screen;
    MessageRecorder messages;
    CCFDadosCupom coupon;
    uint32_t invoice = 0;
};

TEST_F(NFCeStatus, AFinalStateShowsAtTheFirstPollAndClosesTheDialogTwoAndAHalfSecondsLater) {
    struct Case {
        Json flags;
        std::string_view text;
        bool authorised;
    };
    // Rows with two flags fix the precedence: offline contingency wins over rejected, rejected
    // over a pending request, and "Inutilizada" over "Denegada". An invoice with no flag at all is
    // final too, as a validation error.
    const Case cases[] = {
        {{{"NFeAutorizada", true}}, "NFC-e Autorizada.", true},
        {{{"NFeContingenciaOffline", true}, {"NFeRejeitada", true}}, "NFC-e emitida em contingência off-line.", true},
        {{{"NFeRejeitada", true}, {"NFeAutorizacaoSolicitada", true}}, "NFC-e Rejeitada.", false},
        {{{"NFeInutilizada", true}, {"NFeDenegada", true}}, "NFC-e Inutilizada.", false},
        {{{"NFeDenegada", true}}, "NFC-e Denegada.", false},
        {{{"NFeCancelada", true}}, "NFC-e Cancelada.", false},
        {Json::object(), "Erro de Validação", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetState(c.flags);
        // Started for each case, after the state is set, so that the counts below belong to this
        // dialog alone.
        sim::erp::StartCallLog();
        CCFStatusAutorizacaoNFCeDlg dialog;
        const int ended = Run(
            dialog,
            [&](QWidget& window) {
                EXPECT_THAT(Label(), testing::StartsWith(std::string(kChecking)));
                // One millisecond short of the first poll, which the next wait then triggers.
                screen.Wait(clock, 1599ms);
                EXPECT_EQ(Searches(), 0) << "nothing is asked before the first poll";
                EXPECT_THAT(Label(), testing::EndsWith("(Tentativa 0)"));
                screen.Wait(clock, 1ms);
                EXPECT_EQ(Label(), c.text);
                if (c.text == "NFC-e Autorizada.")
                    screen.Shoot("nfce-status-final");
                screen.Wait(clock, 2499ms);
                EXPECT_TRUE(window.isVisible());
                EXPECT_EQ(Label(), c.text) << "the animation stopped with the final state";
                screen.Wait(clock, 1ms);
                EXPECT_FALSE(window.isVisible());
            },
            &coupon);
        // IDOK says only that the wait ended by itself, whatever the outcome; GetStatusAutorizada
        // tells whether the coupon is authorised.
        EXPECT_EQ(ended, IDOK);
        EXPECT_EQ(dialog.GetStatusAutorizada(), c.authorised);
        // The window closes at 1600 + 2500 = 4100 ms, and a second poll would have been due at
        // 3200 ms, so a count of one proves that polling stops at the final state.
        EXPECT_EQ(Searches(), 1) << "one look-up, for one poll";
    }

    // A coupon for which no invoice was issued has nothing to wait for.
    const CCFDadosCupom unlinked = CashCoupon(shop.till, 2);
    CCFStatusAutorizacaoNFCeDlg dialog;
    EXPECT_EQ(Run(
                  dialog,
                  [&](QWidget&) {
                      screen.Wait(clock, 1600ms);
                      EXPECT_EQ(Label(), "Erro de Validação");
                      screen.Wait(clock, 2500ms);
                  },
                  &unlinked),
              IDOK);
    EXPECT_FALSE(dialog.GetStatusAutorizada());

    // Each coupon is asked about its own invoice, though the other one of the day comes first.
    SetState({{"NFeRejeitada", true}});
    // Only the first invoice was set to rejected, and this one is authorised when issued, so a
    // mix-up of the two would show as "NFC-e Rejeitada.".
    const CCFDadosCupom other = IssueNFCe(3);
    CCFStatusAutorizacaoNFCeDlg second;
    EXPECT_EQ(Run(
                  second,
                  [&](QWidget&) {
                      screen.Wait(clock, 1600ms);
                      EXPECT_EQ(Label(), "NFC-e Autorizada.");
                      screen.Wait(clock, 2500ms);
                  },
                  &other),
              IDOK);
    EXPECT_TRUE(second.GetStatusAutorizada());
    EXPECT_THAT(messages.Texts(), IsEmpty()) << "the dialog itself shows no box";
}

TEST_F(NFCeStatus, ARequestedInvoiceIsAskedForAgainUntilItIsDecidedOrTenPollsHaveFoundItOpen) {
    SetState({{"NFeAutorizacaoSolicitada", true}});
    {
        CCFStatusAutorizacaoNFCeDlg dialog;
        EXPECT_EQ(Run(
                      dialog,
                      [&](QWidget&) {
                          // Three polls find the request open and the counter shows 3. The state
                          // then changes between two polls, and the fourth one sees it.
                          screen.Wait(clock, 3 * 1600ms);
                          EXPECT_THAT(Label(), testing::EndsWith("(Tentativa 3)"));
                          SetState({{"NFeAutorizada", true}});
                          screen.Wait(clock, 1600ms);
                          EXPECT_EQ(Label(), "NFC-e Autorizada.");
                          screen.Wait(clock, 2500ms);
                      },
                      &coupon),
                  IDOK);
        EXPECT_TRUE(dialog.GetStatusAutorizada());
    }

    SetState({{"NFeAutorizacaoSolicitada", true}});
    sim::erp::StartCallLog();
    CCFStatusAutorizacaoNFCeDlg dialog;
    EXPECT_EQ(Run(
                  dialog,
                  [&](QWidget& window) {
                      // The tenth poll, at 16000 ms, still leaves the counter on view; the wait is
                      // given up only at the eleventh, at 17600 ms.
                      screen.Wait(clock, 10 * 1600ms);
                      EXPECT_THAT(Label(), testing::EndsWith("(Tentativa 10)"));
                      screen.Shoot("nfce-status-polling");
                      screen.Wait(clock, 1600ms);
                      EXPECT_EQ(Label(), "Tentativas esgotadas.");
                      screen.Wait(clock, 2500ms);
                      EXPECT_FALSE(window.isVisible());
                  },
                  &coupon),
              IDOK);
    EXPECT_FALSE(dialog.GetStatusAutorizada());
    // Ten polls that found the invoice open, plus the one that ended the wait.
    EXPECT_EQ(Searches(), 11);
}

TEST_F(NFCeStatus, TheDotsCycleAcrossDialogsAndTheTaxOfficesLastWordIsLeftForTheCaller) {
    SetState({{"NFeRejeitada", true}}, Json::array({{{"Comentario", "Lote recebido."}},
                                                    {{"Comentario", "Rejeição: CNPJ do emitente inválido."}}}));
    // Each step of the animation, from the start of a dialog until its first poll.
    std::vector<size_t> dots;
    // Counts the dots right after the fixed text: two dots give 2, none gives 0. A failed
    // assertion leaves only this lambda, so a missing step is caught by the size check further
    // down.
    const auto countDots = [&] {
        const std::string text = Label();
        ASSERT_THAT(text, testing::StartsWith(std::string(kChecking)));
        dots.push_back(text.find_first_not_of('.', kChecking.size()) - kChecking.size());
    };
    for (int shown = 0; shown < 2; ++shown) {
        CCFStatusAutorizacaoNFCeDlg dialog;
        Run(
            dialog,
            [&](QWidget&) {
                // One count at the start and seven after ticks, at 0 to 1400 ms, make 8 for each
                // dialog and 16 for both. The eighth tick would fall on the poll at 1600 ms, which
                // replaces the text.
                countDots();
                for (int tick = 0; tick < 7; ++tick) {
                    screen.Wait(clock, 200ms);
                    countDots();
                }
                screen.Wait(clock, 200ms + 2500ms);
            },
            &coupon);
        EXPECT_FALSE(dialog.GetStatusAutorizada());
    }
    ASSERT_EQ(dots.size(), 16u);
    // Index 8 compares the first step of the second dialog with the last of the first, so the
    // cycle must go on and not restart with a new dialog.
    for (size_t i = 1; i < dots.size(); ++i)
        EXPECT_EQ(dots[i], (dots[i - 1] + 1) % 3) << "at " << i;

    const CCFDadosErro& said = *shop.Server().GetUltimoErro();
    // The text joins the state and the last message of the list; the earlier "Lote recebido." is
    // dropped.
    EXPECT_EQ(said.GetMensagemErro(), "NFC-e Rejeitada.\r\n\r\nRejeição: CNPJ do emitente inválido.");
    EXPECT_EQ(said.GetTipoErro(), TipoErro::Informacao);
    EXPECT_EQ(said.GetHr(), 1);
}

TEST_F(NFCeStatus, FailedLookUpsCountAsOpenAndEscapeEndsTheWaitWithItsTimers) {
    SetState({{"NFeAutorizada", true}});
    // The polls at 1600 and 3200 ms fail and still raise the counter to 2; the third one gets an
    // answer. No box reports the failures.
    sim::erp::Inject({.call = std::string(kInvoiceSearch), .times = 2});
    CCFStatusAutorizacaoNFCeDlg dialog;
    EXPECT_EQ(Run(
                  dialog,
                  [&](QWidget&) {
                      screen.Wait(clock, 2 * 1600ms);
                      EXPECT_THAT(Label(), testing::EndsWith("(Tentativa 2)"));
                      screen.Wait(clock, 1600ms);
                      EXPECT_EQ(Label(), "NFC-e Autorizada.");
                      screen.Wait(clock, 2500ms);
                  },
                  &coupon),
              IDOK);
    EXPECT_TRUE(dialog.GetStatusAutorizada());
    EXPECT_THAT(messages.Texts(), IsEmpty());

    // Without a coupon every poll fails; the user can still end the wait.
    CCFStatusAutorizacaoNFCeDlg lost;
    EXPECT_EQ(Run(
                  lost,
                  [&](QWidget&) {
                      // Thirty failed polls do not end the wait, whereas an invoice found open
                      // ends it after ten. Polls without an answer therefore do not use up that
                      // limit.
                      screen.Wait(clock, 30 * 1600ms);
                      EXPECT_THAT(Label(), testing::EndsWith("(Tentativa 30)"));
                      screen.Press(Qt::Key_Escape);
                  },
                  nullptr),
              IDCANCEL);
    EXPECT_FALSE(lost.GetStatusAutorizada());
    // The dialog object still exists here, so its timers must have been stopped when the window
    // closed and not by its destructor.
    EXPECT_EQ(CCFTemporizador::GetProximoPrazo(), std::nullopt) << "no timer of the dialog outlives it";
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

}  // namespace
