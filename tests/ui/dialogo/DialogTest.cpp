/*
 * Exercises the dialog framework: the walk of the focus, tab pages, shortcuts, modal results,
 * anchors, message boxes and timers. Most tests share one sample dialog whose controls have short
 * names, and compare the names that the focus passes through with an expected string. Keys are
 * sent to whatever has the focus, so the dialog must be shown first. For modal dialogs the answer
 * is prepared before the call, which returns when the dialog has ended. The timers go by a fake
 * clock.
 */
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <thread>

#include "base/text/Mensagens.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ui/Screen.h"
#include "ui/framework/dialogo/CFControleComandos.h"
#include "ui/framework/dialogo/CFDlgAnchors.h"
#include "ui/framework/dialogo/CFEnter.h"
#include "ui/framework/dialogo/CFPanelDialog.h"
#include "ui/framework/dialogo/CFTabCtrl.h"
#include "ui/framework/dialogo/CFTabDialog.h"
#include "ui/framework/dialogo/CFTelaDinamica.h"
#include "ui/framework/dialogo/CFTemporizador.h"
#include "ui/framework/util/Espera.h"

namespace {

using testing::ElementsAre;

// Ties the shortcut to the method and button in AssociaComandos; both must use the same number.
constexpr uint32_t kSave = 7;

// Two fields, named <name>1 and <name>2, in a page or a panel.
template <class Base>
class Pair : public Base {
public:
    explicit Pair(const std::string& name) {
        // Base:: is required, as the compiler does not look up a plain name in a base class that
        // depends on a template parameter.
        Base::Monta(
            Formulario({{"Código:", Controle(first, name + "1")}, {"Descrição:", Controle(second, name + "2")}}));
    }

    QLineEdit first, second;
};

// The order of the layout is the order of the walk: name, active, the fields of the selected page,
// those of the panel, save, ok and cancelar. Save is enabled while the name has text, so an empty
// name takes it out of the walk and switches off its shortcut.
class Sample : public CCFDialogEx {
public:
    Sample() : CCFDialogEx("Configuração") {
        m_controleComandos = std::make_unique<CCFControleComandos<Sample>>(*this, 1);
        Monta(Coluna({
            Grupo("Identificação", Formulario({{"&Nome:", Controle(name, "name")}, {"", Controle(active, "active")}})),
            Estica(Controle(pages, "pages")),
            Controle(panel, "panel"),
            Linha({Espaco(), HabilitaQuando(Controle(save, "save"), [this] { return !name.text().isEmpty(); }),
                   BotaoOk(), BotaoCancelar()}),
        }));
        pages.IncluiPasta(a, "Geral");
        pages.IncluiPasta(b, "Opções");
        pages.IncluiPasta(c, "Extra");
    }

    QLineEdit name;
    QCheckBox active{ParaQt("Ativo")};
    CCFTabCtrl pages;
    Pair<CCFTabDialog> a{"a"}, b{"b"}, c{"c"};
    Pair<CCFPanelDialog> panel{"p"};
    QPushButton save{ParaQt("Gravar")};
    int saved = 0;

private:
    void OnSave() { ++saved; }

    // Binds Ctrl+5 to OnSave and to the save button, whose text then shows the shortcut. The cast
    // relies on the constructor having made the controller for this very class.
    HRESULT AssociaComandos(CCFControleComandosBase* base) override {
        CCFDadosAtalho shortcut;
        shortcut.SetComando(kSave);
        shortcut.SetTecla('5');
        shortcut.SetModificador(ModificadorAtalho::Ctrl);
        shortcut.SetMostraAtalho(1);
        CCFArray<CCFDadosAtalho> shortcuts;
        shortcuts.Add(shortcut);
        base->SetAtalhos(shortcuts);
        static_cast<CCFControleComandos<Sample>*>(base)->AssociaComando(kSave, &Sample::OnSave, &save);
        return S_OK;
    }
};

class Dialog : public testing::Test {
protected:
    // Where the focus is after each of so many presses.
    std::string Walk(int steps, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // Each name is followed by a blank, the last one too, so the expected strings end in one.
        std::string visited;
        for (int i = 0; i < steps; ++i) {
            screen.Press(key, modifiers);
            visited += screen.Focus() + " ";
        }
        return visited;
    }

    Screen screen;
    Sample dialog;
};

TEST_F(Dialog, TheKeysWalkThroughPagesAndPanelsSkippingWhatIsDisabled) {
    // Takes b1 and b2 out of the walk.
    dialog.pages.HabilitaPasta(1, false);
    screen.Show(dialog);
    screen.Shoot("dialog");
    EXPECT_EQ(screen.Focus(), "name");
    // Enter moves on instead of pressing or checking: active stays unchecked. Save is missing
    // because the name is empty.
    EXPECT_EQ(Walk(8, Qt::Key_Return), "active a1 a2 c1 c2 p1 p2 ok ");
    EXPECT_FALSE(dialog.active.isChecked());
    // Past the last button the walk starts again at the top.
    EXPECT_EQ(Walk(2, Qt::Key_PageDown), "cancelar name ");
    // With text in the name, save is enabled and turns up in the walk backwards.
    screen.Type("x");
    EXPECT_EQ(Walk(10, Qt::Key_PageUp), "cancelar ok save p2 p1 c2 c1 a2 a1 active ");
    EXPECT_EQ(Walk(1, Qt::Key_Tab), "a1 ");
    EXPECT_EQ(Walk(2, Qt::Key_Tab, Qt::ShiftModifier), "active name ");
}

TEST_F(Dialog, ControlTurnsThePagesRoundAndADisabledPageIsNeverSelected) {
    screen.Show(dialog);
    // Goes from name to active to a1, so that the focus is inside the pages.
    Walk(2, Qt::Key_Tab);
    CCFTabCtrl& pages = dialog.pages;
    pages.HabilitaPasta(1, false);
    // From page 0 it passes over the disabled page 1 to page 2, and from there round to page 0.
    EXPECT_EQ(Walk(2, Qt::Key_Tab, Qt::ControlModifier), "c1 a1 ");
    EXPECT_EQ(Walk(1, Qt::Key_PageUp, Qt::ControlModifier), "c1 ");
    // A click on the disabled page's tab leaves page 2 selected.
    screen.Click(*pages.tabBar(), pages.tabBar()->tabRect(1).center());
    EXPECT_EQ(pages.PegaPastaSelecionada(), 2);
    EXPECT_FALSE(pages.SelecionaPastaSequencia(true));
    // Asking for the disabled page by name reports success but ends on page 0, an enabled one.
    EXPECT_TRUE(pages.SelecionaPastaNome("Opções"));
    EXPECT_EQ(pages.PegaPastaSelecionada(), 0);

    // Disabling the selected page leaves it selected unless an order is given. With Proxima the
    // selection moves on to page 2, as page 1 is disabled as well.
    pages.HabilitaPasta(0, false);
    EXPECT_EQ(pages.PegaPastaSelecionada(), 0);
    pages.HabilitaPasta(0, false, CFTabCtrl_OrdemPasta::Proxima);
    EXPECT_EQ(pages.PegaPastaSelecionada(), 2);
    // The flags move with their pages: the disabled page 1 becomes page 0 and the enabled page 2
    // becomes page 1.
    pages.RemovePasta(0);
    EXPECT_FALSE(pages.TaHabilitado(0));
    EXPECT_TRUE(pages.TaHabilitado(1));

}

// Qt selects a neighbour of the selected page that is removed whatever its flag; a disabled one is passed over for the
// next enabled page, else the previous one.
TEST(TabControl, RemovingTheSelectedPageNeverSelectsADisabledOne) {
    Screen screen;
    CCFTabCtrl pages;
    auto& a = *new QWidget;
    auto& b = *new QWidget;
    auto& c = *new QWidget;
    auto& d = *new QWidget;
    for (auto [page, name] : {std::pair{&a, "A"}, {&b, "B"}, {&c, "C"}, {&d, "D"}})
        pages.IncluiPasta(*page, name);
    pages.HabilitaPasta(2, false);
    ASSERT_TRUE(pages.SelecionaPasta(1));
    pages.RemovePasta(1);
    // Gives the removed page back to the control, which deletes its children at the end.
    b.setParent(&pages);
    // Without B the order is A, C, D. C takes the freed place but is disabled, so D at 2 is
    // selected. Once D goes too, nothing enabled follows and the selection falls back to A.
    EXPECT_EQ(pages.currentIndex(), 2);
    EXPECT_EQ(pages.currentWidget(), &d);
    pages.RemovePasta(2);
    EXPECT_EQ(pages.currentWidget(), &a);
}

TEST_F(Dialog, AShortcutRunsFromAnywhereUnlessItsButtonIsDisabled) {
    screen.Show(dialog);
    EXPECT_EQ(DeQt(dialog.save.text()), "Gravar (Ctrl+5)");
    screen.Press(Qt::Key_5, Qt::ControlModifier);
    // The name is still empty, so save is disabled and its shortcut does nothing.
    EXPECT_EQ(dialog.saved, 0);
    // A 5 without Ctrl is plain text, and typing enables the button for what follows.
    screen.Type("Ação 5");
    EXPECT_EQ(DeQt(dialog.name.text()), "Ação 5");
    // One field on the dialog, one on a page and one on the panel; the keypad's 5 counts as well.
    // Three presses give three runs, so none is handled twice on its way up.
    for (QLineEdit* field : {&dialog.name, &dialog.a.first, &dialog.panel.first}) {
        field->setFocus();
        screen.Press(Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier);
    }
    EXPECT_EQ(dialog.saved, 3);
}

TEST_F(Dialog, ItEndsByItsButtonsOrByEscapeFromAnyDepth) {
    EXPECT_EQ(dialog.InicializaDlg(), IDCANCEL);
    // The handler has to be set before the dialog is opened, since the call does not return until
    // the dialog ends.
    screen.OnNextModal([&](QWidget&) {
        screen.Find("ok").setFocus();
        screen.Press(Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_EQ(dialog.InicializaDlg("", 0, 0, true), IDOK);
    for (const char* field : {"name", "a1", "p2"}) {
        screen.OnNextModal([&](QWidget&) {
            screen.Find(field).setFocus();
            screen.Press(Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << field;
    }
    screen.OnNextModal([](QWidget& window) { window.close(); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // After several openings the shortcut still stands in the button's text once.
    EXPECT_EQ(DeQt(dialog.save.text()), "Gravar (Ctrl+5)");

    struct Decided : CCFDialog {
        bool OnInitDialog() override {
            // Ending during initialisation gives DoModal its result with no input from a user.
            EndDialog(42);
            return true;
        }
    } decided;
    EXPECT_EQ(decided.DoModal(), 42);
}

TEST_F(Dialog, TheFiscalMenuIsOfferedOnceAndOnlyWithAUser) {
    MessageRecorder messages;
    std::vector<uint32_t> openedFor;
    // The opener is shared by all dialogs of this class and refers to a local list here, so the
    // previous one is put back at the end.
    const auto previous = CCFDialogEx::SetAbridorMenuFiscal(
        [&](CCFBaseParaRotinas& origin) { openedFor.push_back(origin.GetUsuario()); });
    screen.Show(dialog);
    screen.Press(Qt::Key_M, Qt::ControlModifier);
    // Without a company and user the key brings a message instead of the menu.
    EXPECT_THAT(messages.Texts(), ElementsAre("Empresa não inicializada!"));

    dialog.hide();
    dialog.InicializaDlgSemDoModal("01", 9, 0, true);
    screen.Show(dialog);
    EXPECT_EQ(DeQt(dialog.windowTitle()), "Configuração - (Menu Fiscal - Ctrl+M)");
    // The key is pressed once on a page with M and once on the panel with the keypad's minus. The
    // list must end up with two entries, one for each press, both for user 9.
    dialog.a.first.setFocus();
    screen.Press(Qt::Key_M, Qt::ControlModifier);
    dialog.panel.first.setFocus();
    screen.Press(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);

    dialog.hide();
    // Takes away the title's hint along with the key.
    dialog.SetPodeAcessarMenuFiscal(false);
    screen.Show(dialog);
    screen.Press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(DeQt(dialog.windowTitle()), "Configuração");
    EXPECT_THAT(openedFor, ElementsAre(9, 9));
    CCFDialogEx::SetAbridorMenuFiscal(previous);
}

TEST_F(Dialog, ItGrowsWithItsAnchorsAndNeverShrinks) {
    CCFDlgAnchors(&dialog).SetAnchor(dialog.panel, Ancora::Direita | Ancora::Topo);
    screen.Show(dialog);
    const QSize opened = dialog.size();
    const QRect panel = dialog.panel.geometry();
    const QSize pages = dialog.pages.size();
    dialog.resize(opened + QSize(100, 50));
    QApplication::processEvents();
    EXPECT_EQ(dialog.pages.size(), pages + QSize(100, 50));
    // The panel moves right by its anchor, and down because the pages above it take up the extra
    // height.
    EXPECT_EQ(dialog.panel.geometry(), panel.translated(100, 50));

    CCFTelaDinamica arrangement;
    arrangement.SetControleEsconder(dialog.panel, false);
    arrangement.SetControleEsconder(dialog.active, true);
    // True applies the arrangement in reverse: the panel is hidden though entered with false. The
    // plain call further down applies it as entered.
    arrangement.Aplica(true);
    EXPECT_TRUE(dialog.panel.isHidden() && dialog.active.isVisible());
    QApplication::processEvents();
    // Hiding the panel frees room, yet the window does not become smaller than it was at opening.
    dialog.resize(10, 10);
    EXPECT_EQ(dialog.size(), opened);
    arrangement.Aplica();
    EXPECT_TRUE(dialog.panel.isVisible() && dialog.active.isHidden());
}

// The anchors are kept by the window's layout: there is no placing by pixel margins, and none is needed.
TEST(Anchors, AControlStretchesMovesOrStaysAsItsAnchorsSayAndComesBack) {
    Screen screen;
    struct Window : CCFDialog {
        Window() { Monta(Coluna({Controle(wide, "wide"), Controle(right, "right"), Controle(left, "left")})); }
        bool EhRedimensionavel() const override { return true; }
        QLineEdit wide, right, left;
    } window;
    // Belongs to no part of the window, so anchoring it must leave its size policy alone.
    QLineEdit outside;
    const CCFDlgAnchors anchors(&window);
    anchors.SetAnchor(window.wide, Ancora::Esquerda | Ancora::Direita | Ancora::Topo);
    anchors.SetAnchor(window.right, Ancora::Direita | Ancora::Topo);
    anchors.SetAnchor(window.left, Ancora::Esquerda | Ancora::Topo);
    anchors.SetAnchor(outside, Ancora::Direita);
    EXPECT_EQ(outside.sizePolicy(), QLineEdit().sizePolicy());
    screen.Show(window);
    const QSize opened = window.size();
    const QRect wide = window.wide.geometry(), right = window.right.geometry(), left = window.left.geometry();
    // The second round returns to the opening width, which shows that the controls come back and
    // that nothing adds up between resizes.
    for (const int grown : {120, 0}) {
        window.resize(opened + QSize(grown, 0));
        QApplication::processEvents();
        EXPECT_EQ(window.wide.geometry(), wide.adjusted(0, 0, grown, 0)) << grown;
        EXPECT_EQ(window.right.geometry(), right.translated(grown, 0)) << grown;
        EXPECT_EQ(window.left.geometry(), left) << grown;
    }
}

TEST_F(Dialog, EnterBreaksTheLineOfAMultiLineEdit) {
    struct Notes : CCFDialog {
        Notes() { Monta(Coluna({Controle(text, "text"), BotoesOkCancelar()})); }
        QPlainTextEdit text;
    } notes;
    screen.Show(notes);
    // The line break goes into the text instead of moving the focus; Tab still leaves the field.
    screen.Type("a\nb");
    EXPECT_EQ(DeQt(notes.text.toPlainText()), "a\nb");
    EXPECT_EQ(Walk(1, Qt::Key_Tab), "ok ");
}

TEST_F(Dialog, APlainFormGetsTheSameWalk) {
    // A plain widget rather than a dialog: it gets the walk by handing its keys to a CCFEnter of
    // its own.
    struct Form : QWidget, CCFPreTratadorTeclas {
        explicit Form(const std::string& name) {
            MontaEm(*this, Coluna({Controle(first, name + "1"), Controle(second, name + "2")}));
            enter.Inicializa(*this);
            enter.Habilita(true);
            enter.SetSetarFocoAutomatico(true);
        }
        bool PreTrataTecla(const MensagemTecla& message) override { return enter.InterceptaMensagem(message); }

        QLineEdit first, second;
        CCFEnter enter;
    };
    // Locals are destroyed in reverse, so the fields and pages leave their parents before these
    // are destroyed. In another order Qt would delete objects that live on the stack.
    QWidget window;
    CCFTabCtrl pages;
    QLineEdit after;
    Form a("a"), b("b");
    MontaEm(window, Coluna({Controle(pages, "pages"), Controle(after, "after")}));
    pages.IncluiPasta(a, "A");
    pages.IncluiPasta(b, "B");
    screen.Show(window);
    a.first.setFocus();
    // Enter on a page's last field goes on to the next page, and after the last page to the
    // control behind the pages.
    EXPECT_EQ(Walk(4, Qt::Key_Return), "a2 b1 b2 after ");
    b.first.setFocus();
    // Enter on an ignored field stays where it is.
    b.enter.IgnoraItem(b.first);
    EXPECT_EQ(Walk(1, Qt::Key_Return), "b1 ");
    // Turning the pages does not depend on the form's own walk, and goes from the last page round
    // to the first.
    b.enter.Habilita(false);
    EXPECT_EQ(Walk(1, Qt::Key_PageDown, Qt::ControlModifier), "a1 ");
}

TEST_F(Dialog, BoxesSpeakPortugueseAndCanBeAnsweredDuringAWaitOrFromAnotherThread) {
    screen.Show(dialog);
    // The block swallows the x and the y typed into the dialog, while the box shown in between can
    // still be answered. The z comes after the release, so it is the one letter that arrives.
    BloqueiaEntrada(true);
    screen.Type("x");
    screen.OnNextModal([&](QWidget& box) {
        EXPECT_EQ(DeQt(static_cast<QMessageBox&>(box).defaultButton()->text()), "&Não");
        // Return presses the default button, which for a question is the one for no.
        screen.Press(Qt::Key_Return);
    });
    EXPECT_EQ(ExibeMensagemTexto(kCaixaPergunta, "Confirma a exclusão?"), Resposta::Nao);
    screen.Type("y");
    BloqueiaEntrada(false);
    screen.Type("z");
    EXPECT_EQ(DeQt(dialog.name.text()), "z");

    screen.OnNextModal([&](QWidget& box) { screen.Click(*static_cast<QMessageBox&>(box).button(QMessageBox::Yes)); });
    // Atomic because the worker writes it while this thread reads it.
    std::atomic answer = Resposta::Nenhuma;
    const std::jthread worker([&] { answer = ExibeMensagemTexto(kCaixaPergunta, "Continuar?"); });
    // The worker waits for the answer, and the box can be shown and clicked while this thread
    // processes events. Joining the worker here instead would leave both waiting.
    while (answer == Resposta::Nenhuma)
        QApplication::processEvents();
    EXPECT_EQ(answer, Resposta::Sim);
}

// The screens' timers go by the test's clock, in the order of their deadlines.
TEST(Timer, FiresInTheOrderOfItsDeadlinesOnTheTestsClockOnly) {
    using namespace std::chrono_literals;
    FakeClock clock;
    Screen screen;
    std::string fired;
    // Set below, before any timer can fire. A timer fires once per start, so the repeating one
    // starts itself again.
    CCFTemporizador* again = nullptr;
    CCFTemporizador slow([&] { fired += 's'; }), fast([&] { fired += 'f'; }), stopped([&] { fired += 'x'; });
    CCFTemporizador repeating([&] {
        fired += 'r';
        again->Inicia(300ms);
    });
    again = &repeating;
    slow.Inicia(500ms);
    slow.Inicia(1000ms);  // in place of the first deadline
    fast.Inicia(400ms);
    stopped.Inicia(100ms);
    stopped.Para();
    repeating.Inicia(300ms);
    // The clock has not moved, so nothing is due.
    EXPECT_EQ(CCFTemporizador::DisparaVencidos(), 0);
    // The nearest deadline is the repeating timer's 300 ms: fast has 400, slow 1000, and the 100
    // of the stopped one no longer counts.
    EXPECT_EQ(CCFTemporizador::GetProximoPrazo(), platform::Uptime() + 300ms);

    screen.Wait(clock, 999ms);
    EXPECT_EQ(fired, "rfrr") << "at 300, 400, 600 and 900 ms";
    EXPECT_TRUE(slow.EstaAtivo());
    // Reaches 1000 ms, the second deadline of slow; a deadline is due at its exact time.
    screen.Wait(clock, 1ms);
    EXPECT_EQ(fired, "rfrrs");
    EXPECT_FALSE(slow.EstaAtivo());
    EXPECT_FALSE(stopped.EstaAtivo());
    // It would next have fired at 1200 ms. With it stopped, no deadline is left.
    repeating.Para();
    EXPECT_EQ(CCFTemporizador::GetProximoPrazo(), std::nullopt);
}

}  // namespace
