// The local base update choice, and the question and notice of a conversion at a program's start.

#include <QCheckBox>
#include <QLabel>
#include <QWindow>

#include "data/files/ArquivoVersao.h"
#include "data/files/records/RegMapaResumo.h"
#include "data/records/mestre/FlagCadastro.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/TestCompany.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/basedados/CFAtualizacaoBaseLocalDlg.h"
#include "ui/admin/basedados/CFProgressoConversaoDlg.h"
#include "ui/admin/basedados/ConversaoBaseDados.h"

namespace {

class LocalBaseUpdate : public testing::Test {
protected:
    // What the dialog gives after the user clicks these boxes (and "todos" for the button), then OK or Cancel.
    std::pair<int, uint32_t> Choose(std::vector<std::string> clicks, Qt::Key close = Qt::Key_Return) {
        // A new dialog for each call, so no tick carries over from one expectation to the next.
        CCFAtualizacaoBaseLocalDlg dialog;
        screen.OnNextModal([&](QWidget&) {
            screen.Shoot("AtualizacaoBaseLocal");
            for (const std::string& name : clicks) {
                QWidget& box = screen.Find(name);
                screen.Click(box, name == "todos" ? QPoint() : QPoint(6, box.height() / 2));
            }
            // Takes the focus off the boxes, so that Return acts on OK.
            screen.Find("ok").setFocus();
            screen.Press(close);
        });
        const int result = dialog.DoModal();
        return {result, dialog.GetFlagAtualizacao()};
    }

    Screen screen;
};

TEST_F(LocalBaseUpdate, EachBoxAddsItsTablesAndAnyChoiceBringsTheBranchesUsersAndMessages) {
    using namespace FlagCadastro;
    EXPECT_EQ(Choose({}), std::pair(IDOK, 0u));
    // The masks here and in the next line share 0x43, the three tables that come with any choice:
    // 0x43 | 0x04 gives 0x47, and 0x43 | 0x700 gives 0x743. With no box ticked, as above, not even
    // those are added.
    EXPECT_EQ(Choose({"clientes"}), std::pair(IDOK, 0x47u));
    EXPECT_EQ(Choose({"produtos", "estoque"}), std::pair(IDOK, 0x743u));
    EXPECT_EQ(Choose({"todos"}), std::pair(IDOK, 0xFFFu));
    // Cancel gives 0 although all the boxes were ticked, so a caller that reads the flags alone
    // updates nothing.
    EXPECT_EQ(Choose({"todos"}, Qt::Key_Escape), std::pair(IDCANCEL, 0u));
}

TEST(ConversionNotice, ShowsItsTextAtOnceAndHasNoFiscalMenu) {
    Screen screen;
    MessageRecorder messages;
    int menus = 0;
    // The hook is shared by the dialogs and this one refers to the local `menus`, so the previous
    // hook must be put back before the test returns.
    const auto previous = CCFDialogEx::SetAbridorMenuFiscal([&](CCFBaseParaRotinas&) { ++menus; });
    {
        CCFProgressoConversaoDlg notice;
        EXPECT_TRUE(notice.isVisible());
        // Painted before the caller blocks the thread, which runs nothing else meanwhile.
        ASSERT_TRUE(notice.windowHandle());
        // Stronger than isVisible, which Qt sets as soon as the window is shown, even if nothing
        // has reached the screen.
        EXPECT_TRUE(notice.windowHandle()->isExposed());
        screen.Show(notice);
        screen.Shoot("Convertendo");
        EXPECT_EQ(DeQt(notice.windowTitle()), "Convertendo");
        EXPECT_EQ(DeQt(notice.findChild<QLabel*>(QStringLiteral("aviso"))->text()),
                  "Convertendo base de dados... Por favor aguarde.");
        // The notice must swallow this key: `menus` is still 0 at the end.
        screen.Press(Qt::Key_M, Qt::ControlModifier);
        notice.Esconde();
        EXPECT_FALSE(notice.isVisible());
        notice.Restaura();
        EXPECT_TRUE(notice.isVisible());
    }
    EXPECT_EQ(menus, 0);
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
    CCFDialogEx::SetAbridorMenuFiscal(previous);
}

class ConversionAtStart : public testing::Test {
protected:
    // Stores the current versions with just the summary's changed, so that nothing else calls for
    // a conversion. The current summary version is 2, which makes 1 older and 3 newer.
    void SetSummaryVersion(uint16_t version) {
        REG_CF_VERSAO stored = kVersaoAtual;
        stored.usVersaoMapaResumo = version;
        company.Tables().Put(Catalogo::Versao, 0, stored);
    }
    uint16_t SummaryVersion() { return company.Tables().Get(Catalogo::Versao, 0).usVersaoMapaResumo; }
    bool Start() { return VerificaConversaoBaseDados(company.Server(), TestCompany::Identity()); }

    Screen screen;
    MessageRecorder messages;
    TestCompany company;
};

TEST_F(ConversionAtStart, CurrentDataAskNothing) {
    EXPECT_TRUE(Start());
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
}

TEST_F(ConversionAtStart, OlderDataAreConvertedWhenTheUserAgrees) {
    SetSummaryVersion(1);
    // The answer is set before Start, since the question is asked inside that call.
    messages.Answer(Resposta::Sim);
    EXPECT_TRUE(Start());
    EXPECT_EQ(SummaryVersion(), 2);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_THAT(messages.Texts()[0], testing::HasSubstr("Deseja converter os dados agora?"));
    EXPECT_EQ(messages.Boxes()[0].estilo, kCaixaPergunta);
}

TEST_F(ConversionAtStart, WithoutTheUsersYesNothingChangesAndTheCompanyIsNotOpened) {
    SetSummaryVersion(1);
    messages.Answer(Resposta::Nao);
    EXPECT_FALSE(Start());
    EXPECT_EQ(SummaryVersion(), 1);
    // Box 0 is the question; box 1 tells the user what the refusal means.
    EXPECT_THAT(messages.Texts()[1], testing::HasSubstr("não foram convertidos"));
}

TEST_F(ConversionAtStart, NewerDataAreRefused) {
    SetSummaryVersion(3);
    EXPECT_FALSE(Start());
    EXPECT_EQ(SummaryVersion(), 3);
    // ElementsAre with one matcher also proves that no question came first: newer data give the
    // user nothing to choose.
    EXPECT_THAT(messages.Texts(), testing::ElementsAre(testing::HasSubstr("versão mais nova")));
}

TEST_F(ConversionAtStart, AConversionThatStopsIsShownAndLeavesTheDataAsTheyWere) {
    SetSummaryVersion(1);
    messages.Answer(Resposta::Sim);
    {
        // The block destroys `disk` before the stored version is read back.
        FailingWrites disk("CFVERSAO");
        disk.FailWrite(1, {.lasting = true});
        EXPECT_FALSE(Start());
    }
    EXPECT_EQ(SummaryVersion(), 1);
    EXPECT_THAT(messages.Texts()[1], testing::HasSubstr("disco está cheio"));
    // The question, the cause, then the notice that the data weren't converted. A stopped
    // conversion therefore ends with the same notice as a refused one.
    ASSERT_EQ(messages.Texts().size(), 3u);
    EXPECT_THAT(messages.Texts()[2], testing::HasSubstr("não foram convertidos"));
}

// A data file cut short stops the run; the box names the file, which the user must restore.
TEST_F(ConversionAtStart, ADataFileCutShortIsNamedInTheBox) {
    SetSummaryVersion(1);
    const std::string file = company.Folder() + "CFMRCAB20240105.DAT";
    // One whole record and 7 bytes of a second, so the length isn't a multiple of the record size
    // and the reader meets an incomplete record.
    WriteTestFile(file, std::string(sizeof(REG_CF_MAPA_RESUMO) + 7, '\x01'));
    messages.Answer(Resposta::Sim);
    EXPECT_FALSE(Start());
    // The version is still the old one, so a start after the file is restored finds the conversion
    // still to be done.
    EXPECT_EQ(SummaryVersion(), 1);
    ASSERT_EQ(messages.Texts().size(), 3u);
    EXPECT_THAT(messages.Texts()[1], testing::HasSubstr(file));
    EXPECT_THAT(messages.Texts()[1], testing::HasSubstr("registro incompleto"));
}

}  // namespace
