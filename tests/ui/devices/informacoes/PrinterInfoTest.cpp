/*
 * Opens the printer information dialog on a simulated till printer and compares its fields with
 * the printer's state and with the till's own record. A test sets the printer through Change,
 * opens the dialog through the fixture and reads its edits by name. The sale collects the
 * activities the dialog asks for and the recorder collects message boxes, so a test can also prove
 * that nothing was asked or shown.
 */
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "rules/cupom/CFTrataDadosCupomFiscal.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ui/Screen.h"
#include "tests/ui/ecf/TillFixture.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "ui/devices/informacoes/CFInformacoesImpressoraDlg.h"
#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/sale/controle/CFControleEmissaoCupomFiscal.h"

namespace {

// The sale that opens the dialog, of which only the next activity counts here.
struct Sale : CCFControleEmissaoCupomFiscal {
    explicit Sale(CCFAcessoECF& ecf) : ecf(ecf) {}
    const CCFDadosEmissorECF& GetDadosEmissorECF() const override { return *ecf.GetDadosEmissorECF(); }
    CCFAcessoECF& GetAcessoECF() override { return ecf; }
    CCFTrataDadosCupomFiscal& GetTrataDadosCupomFiscal() override { return rules; }
    uint32_t GetOperador() const override { return GetUsuario(); }
    bool EfetuaTrocaOperador() override { return false; }
    void SetProximaAtividade(CFAtividadeEmissaoCupomFiscal atividade) override { next.push_back(atividade); }

    CCFAcessoECF& ecf;
    CCFTrataDadosCupomFiscal rules;
    std::vector<CFAtividadeEmissaoCupomFiscal> next;
};

class PrinterInfo : public Till {
protected:
    std::string Field(std::string_view name) { return screen.Find<CCFEdit>(name).GetText(); }
    // The dialog keeps using the sale until it is destroyed, so the sale is a fixture member and
    // the dialog a local of the test.
    void Open(CCFInformacoesImpressoraDlg& dialog) {
        dialog.SetAcessoECF(&ecf);
        dialog.SetControleEmissaoCupomFiscal(&sale);
        dialog.InicializaDlgCom(ecf, false);
        screen.Show(dialog);
    }

    Screen screen;
    MessageRecorder messages;
    Sale sale{ecf};
};

TEST_F(PrinterInfo, ShowsWhatThePrinterSaysBesideItsRegister) {
    Change([](State& s) {
        s.truncates = true;
        s.summerTime = true;
    });
    // Taken after the change, so it holds the state the dialog is about to read.
    const State printer = Inspect();
    {
        CCFInformacoesImpressoraDlg dialog;
        Open(dialog);
        screen.Shoot("informacoes");
        EXPECT_EQ(Field("numeroSerie"), printer.identity.serial);
        EXPECT_THAT(Field("impressora"), HasSubstr(printer.identity.model));
        EXPECT_EQ(Field("modoOperacao"), "Truncamento");
        EXPECT_EQ(Field("horarioVerao"), "Sim");
        // The date is fixed, but the time is matched by its form only.
        EXPECT_THAT(Field("dataHoraAtual"), testing::MatchesRegex("31/12/2026 - [0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));
        EXPECT_EQ(Field("versaoImpressora"), Field("versaoCadastro"));
        // The format pads but does not cut: 1 gives "001", while 1000 would give four characters,
        // which the size check below excludes.
        EXPECT_EQ(Field("caixaCadastro"), Formata("%03d", ecf.GetDadosEmissorECF()->GetNroCaixa()));
        EXPECT_EQ(Field("caixaCadastro").size(), 3u);
        EXPECT_THAT(sale.next, testing::IsEmpty());
    }
    // The activity arrives only once the inner block has destroyed the dialog; it was still absent
    // while the dialog was open.
    EXPECT_THAT(sale.next, ElementsAre(CFAtividadeEmissaoCupomFiscal::Nenhuma));
}

TEST_F(PrinterInfo, RenewsTheRegisterFromThePrinter) {
    Change([](State& s) {
        s.identity.firmware = "010203";
        s.truncates = false;
    });
    CCFInformacoesImpressoraDlg dialog;
    Open(dialog);
    EXPECT_EQ(Field("versaoImpressora"), "010203");
    EXPECT_EQ(Field("modoOperacao"), "Arredondamento");
    EXPECT_EQ(Field("horarioVerao"), "Não");
    // The record must differ before the click, or the equality after it would prove nothing.
    EXPECT_NE(Field("versaoCadastro"), "010203");
    screen.Click(screen.Find("atualizar"));
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
    EXPECT_EQ(Field("versaoCadastro"), "010203");
    EXPECT_EQ(ecf.GetDadosEmissorECF()->GetVersaoSB(), "010203");

    // The switch-off follows a successful renewal, so the version still shown proves that a failed
    // one keeps the record.
    Change([](State& s) { s.faults.off = true; });
    screen.Click(screen.Find("atualizar"));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].estilo, kCaixaAviso);
    EXPECT_EQ(Field("versaoCadastro"), "010203");
}

TEST_F(PrinterInfo, LeavesEmptyWhatAnOffPrinterCannotTell) {
    Change([](State& s) { s.faults.off = true; });
    CCFInformacoesImpressoraDlg dialog;
    Open(dialog);
    EXPECT_EQ(Field("numeroSerie"), "");
    EXPECT_EQ(Field("dataHoraAtual"), "");
    EXPECT_EQ(Field("modoOperacao"), "");
    EXPECT_EQ(Field("horarioVerao"), "");
    // Opening with the printer off is silent; only the button "atualizar" warns.
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
}

}  // namespace
