/*
 * Drives the settings dialog with clicks and keys on a demo shop and checks what reaches the
 * stored records. A test first writes the state it needs through the shop's server, then calls
 * Open, edits controls found by name, and presses Aplicar, OK or Cancelar. The result is read back
 * through a shop connection and often compared byte by byte with a copy taken earlier. Message
 * boxes are collected by a recorder, so a test can also tell that nothing was reported. Records
 * must be prepared before Open, because the pages show what was loaded then.
 */
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <cstring>

#include "base/settings/Paths.h"
#include "data/files/Catalogo.h"
#include "data/files/records/RegMestre.h"
#include "data/records/mestre/CFDadosImpressora.h"
#include "platform/FileSystem.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "tests/support/ui/TabOrder.h"
#include "ui/admin/propriedades/CFPropriedadesDlg.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/dialogo/CFTabCtrl.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The values are tab indexes: Turn uses them to find the tab and compares them with the current
// index, so their order must follow the dialog's. Intranet is valid only after
// MakeIntranetCustomer, since other companies get five tabs.
enum Page { General, PreSale, Coupon, Scale, Import, Intranet };

// The company's settings, as a manager edits them on the demo shop through the host.
class GeneralProperties : public testing::Test {
public:
    explicit GeneralProperties(Host host = Host::InProcess) : shop(host) {}

    // The connections are set before the dialog is initialised. Control comes back with the dialog
    // on screen, so the test can go on to click and check.
    void Open() {
        dialog.SetConexoes(&shop.Server());
        dialog.InicializaDlgSemDoModal(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, false);
        screen.Show(dialog);
    }
    // The company whose settings have the intranet export.
    void MakeIntranetCustomer() { shop.SetCustomerCode(CCFPropriedadesDlg::kClienteIntegracaoIntranet); }
    CCFTabCtrl& Tabs() { return screen.Find<CCFTabCtrl>("pastas"); }
    // A failed ASSERT here leaves only this helper; the calling test runs on with the wrong page
    // in front.
    void Turn(Page page) {
        QTabBar& bar = *Tabs().tabBar();
        screen.Click(bar, bar.tabRect(page).center());
        ASSERT_EQ(Tabs().currentIndex(), page);
    }
    // A check box or a radio button, clicked on its box.
    void Tick(std::string_view name) {
        // The click toggles, so a box that is already checked gets unchecked. The idle rules run
        // afterwards, because a control that depends on this one must be enabled before the next
        // step uses it.
        QAbstractButton& button = screen.Find<QAbstractButton>(name);
        screen.Click(button, {6, button.height() / 2});
        Idle();
    }
    // What the program does whenever it waits for the user: the enabling rules of the dialog and its pages.
    void Idle() {
        // The search is recursive, so pages nested inside the tab control are reached too.
        for (CCFDialog* page : dialog.findChildren<CCFDialog*>())
            page->OnIdleUpdateCmdUI();
    }
    // Replaces the text of a box as the user would.
    void Enter(std::string_view name, std::string_view text) {
        // The text goes in as key presses, so the box's own limits apply to it. The click also
        // moves the focus here, which takes it away from the box edited before.
        QWidget& box = screen.Find(name);
        screen.Click(box, {4, box.height() / 2});
        screen.Press(Qt::Key_A, Qt::ControlModifier);
        screen.Press(Qt::Key_Delete);
        screen.Type(text);
    }
    void Apply() { screen.Click(screen.Find("aplicar")); }
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. If the read
    // fails, the test is marked as failed and the record is returned as it is.
    _REG_CF_MESTREPS Stored() {
        CCFDadosMestre master;
        EXPECT_EQ(S_OK, shop.Connect(false)->LeMestre(&master));
        return master.GetDados();
    }
    // The printer is kept in the auxiliary record, so Same says nothing about it and tests that
    // care must compare it separately.
    std::string StoredPrinter() {
        CCFDadosMestreAuxiliar auxiliary;
        EXPECT_EQ(S_OK, shop.Connect(false)->LeMestreAuxiliar(&auxiliary));
        return auxiliary.GetNomeImpressora();
    }
    // Every byte counts, including fillers and what follows the end of a string, so a change in a
    // member no test names is noticed as well.
    static bool Same(const _REG_CF_MESTREPS& a, const _REG_CF_MESTREPS& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    // The dialog is declared last and so destroyed first, while the shop's server, the screen and
    // the recorder still exist.
    DemoShop shop;
    Screen screen;
    MessageRecorder messages;
    CCFPropriedadesDlg dialog;
};

// TEST_F creates its fixture without arguments, so choosing the other host takes a class of its
// own.
class GeneralPropertiesInRealHost : public GeneralProperties {
protected:
    GeneralPropertiesInRealHost() : GeneralProperties(Host::Real) {}
};

TEST_F(GeneralProperties, ApplyingWithoutAChangeKeepsTheSettingsApartFromWhatThePagesNormalise) {
    // The record is filled with values that the pages have no control for, to see which survive an
    // Aplicar and which are normalised.
    _REG_CF_MESTREPS before = Stored();
    before.ulFlagAtualizacaoAutomaticaTalvo |= 0x1000;  // a register without a box
    before.ucCampoInicializacaoTelaPagamentoCupom = 7;  // a start without a button
    before.ucValorPesquisaProdutoCodigoBarras = 7;      // a key that is not searched
    before.ucQtdCodProdCodigoBarras = 9;                // bar codes of a scale that is not used
    before.ucUtilizaBalanca = 0;
    CCFDadosMestre master;
    master.GetDados() = before;
    ASSERT_EQ(S_OK, shop.Server().GravaMestre(&master));
    // Read again after the write, so the comparison starts from what the store really returns.
    before = Stored();
    Open();
    EXPECT_EQ(Tabs().count(), 5);
    screen.Shoot("propriedades-geral");
    // Each remaining page is shown before Aplicar, so merely visiting one must not alter its
    // values. General is already in front.
    for (const Page page : {PreSale, Coupon, Scale, Import}) {
        Turn(page);
        screen.Shoot("propriedades-" + std::to_string(page));
    }
    Apply();
    EXPECT_THAT(messages.Texts(), IsEmpty());

    _REG_CF_MESTREPS expected = before;
    // From here the expected record takes on the changes the pages make by themselves: an empty
    // header gets its default text, and a limit type other than Valor becomes Percentual.
    if (expected.szDescricaoCabecalhoDAV[0] == 0)
        GravaCampo(expected.szDescricaoCabecalhoDAV, "ORÇAMENTO");
    if (expected.ucTipoLimiteDesconto != TipoLimiteDesconto::Valor)
        expected.ucTipoLimiteDesconto = TipoLimiteDesconto::Percentual;
    // Only the bit without a box is cleared: 0x1003 would become 0x0003. With the automatic import
    // off, the line after next clears the whole mask, and the minutes go with it.
    expected.ulFlagAtualizacaoAutomaticaTalvo &= ~0x1000u;
    if (!expected.ucHabilitaAtualizacaoAutomaticaTalvo) {
        expected.ulFlagAtualizacaoAutomaticaTalvo = 0;
        expected.usMinutosEntreAtualizaAutomaticaTalvo = 0;
    }
    // The other three keep their order, now numbered from 0.
    const _REG_CF_MESTREPS after = Stored();
    EXPECT_EQ(after.ucValorPesquisaProdutoCodigoBarras, 7);
    EXPECT_EQ(after.ucCampoInicializacaoTelaPagamentoCupom, 7);
    EXPECT_EQ(after.ucQtdCodProdCodigoBarras, 9);
    // These three are copied from the result so that Same can judge the rest of the record. Their
    // own values are checked below, where sorting must give 0, 1 and 2: no gap and no duplicate.
    expected.ucValorPesquisaProdutoCodigo = after.ucValorPesquisaProdutoCodigo;
    expected.ucValorPesquisaProdutoReferencia = after.ucValorPesquisaProdutoReferencia;
    expected.ucValorPesquisaProdutoCodigoGTIN = after.ucValorPesquisaProdutoCodigoGTIN;
    EXPECT_TRUE(Same(after, expected));
    std::vector<uint8_t> places = {after.ucValorPesquisaProdutoCodigo, after.ucValorPesquisaProdutoReferencia,
                                   after.ucValorPesquisaProdutoCodigoGTIN};
    std::ranges::sort(places);
    EXPECT_THAT(places, ElementsAre(0, 1, 2));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(GeneralProperties, KeysOfOnePlaceAreListedInTheirOwnOrderAndStoredInTheOrderShown) {
    // All four keys share place 0, so the stored values give no order and the list has to fall
    // back on its own.
    CCFDadosMestre master;
    ASSERT_EQ(S_OK, shop.Server().LeMestre(&master));
    master.GetDados().ucValorPesquisaProdutoCodigo = 0;
    master.GetDados().ucValorPesquisaProdutoReferencia = 0;
    master.GetDados().ucValorPesquisaProdutoCodigoBarras = 0;
    master.GetDados().ucValorPesquisaProdutoCodigoGTIN = 0;
    // A limit type of 0 is shown as a percentage, and Aplicar then stores it as Percentual.
    master.GetDados().ucTipoLimiteDesconto = 0;
    ASSERT_EQ(S_OK, shop.Server().GravaMestre(&master));
    Open();
    QListWidget& order = screen.Find<QListWidget>("ordemPesquisa");
    std::vector<std::string> shown;
    for (int i = 0; i < order.count(); ++i)
        shown.push_back(DeQt(order.item(i)->text()));
    EXPECT_THAT(shown, ElementsAre("Código", "Referência", "Código de Barras", "Código GTIN"));
    EXPECT_TRUE(screen.Find<QRadioButton>("percentual").isChecked());
    // The last can't go further down.
    order.setCurrentRow(3);
    // Down does nothing on the last row and leaves it selected, so Up moves Código GTIN from row 3
    // to row 2. Código de Barras drops to 3, which gives the stored places 0, 1, 2, 3 checked
    // below.
    screen.Click(screen.Find("pesquisaAbaixo"));
    screen.Click(screen.Find("pesquisaAcima"));
    Apply();
    const _REG_CF_MESTREPS stored = Stored();
    EXPECT_EQ(stored.ucValorPesquisaProdutoCodigo, 0);
    EXPECT_EQ(stored.ucValorPesquisaProdutoReferencia, 1);
    EXPECT_EQ(stored.ucValorPesquisaProdutoCodigoGTIN, 2);
    EXPECT_EQ(stored.ucValorPesquisaProdutoCodigoBarras, 3);
    EXPECT_EQ(stored.ucTipoLimiteDesconto, TipoLimiteDesconto::Percentual);
}

TEST_F(GeneralPropertiesInRealHost, ChangedValuesAreStoredAndReadBack) {
    Open();
    Enter("impressora", "PDF Escritorio");
    Tick("trocaTabela");
    Tick("multiplasTabelas");
    QListWidget& order = screen.Find<QListWidget>("ordemPesquisa");
    // Moves the third key to the second place. The selection must go with it, or a second press
    // would move a different key.
    order.setCurrentRow(2);
    screen.Click(screen.Find("pesquisaAcima"));
    EXPECT_EQ(DeQt(order.currentItem()->text()), DeQt(order.item(1)->text()));
    // The demo shop's own order is not set here, so the moved key is remembered by its text, and
    // the check at the end uses that to pick the member that must hold place 1.
    const std::string moved = DeQt(order.item(1)->text());

    Turn(PreSale);
    // The stored header keeps 11 characters, so no more can be typed.
    Enter("cabecalhoDAV", "PEDIDO DE VENDA");
    Tick("pvBloquearEstoque");
    Turn(Coupon);
    Enter("limiteSangria", "250,5");
    // The two choices exclude each other: the second replaces the first, and FormaPagto is what
    // gets stored.
    Tick("focoRecebimento");
    Tick("focoForma");
    Turn(Scale);
    Tick("utilizaBalanca");
    Enter("identificador", "02");
    Enter("digitosCodigo", "5");
    Enter("digitosInformacao", "6");
    Enter("decimais", "3");
    Tick("peso");
    Turn(Import);
    // The import is switched on before its minutes and registers are filled in, because those are
    // disabled and cleared while it is off.
    Tick("habilitaImportacao");
    Enter("minutosImportacao", "30");
    Tick("usuarios");
    Tick("equipamentos");
    screen.Shoot("propriedades-alteradas");
    screen.Click(screen.Find("ok"));
    EXPECT_THAT(messages.Texts(), IsEmpty());
    EXPECT_FALSE(dialog.isVisible());

    const _REG_CF_MESTREPS stored = Stored();
    EXPECT_EQ(stored.ucPermiteTrocaTabPreco, 1);
    EXPECT_EQ(stored.ucPermiteMultiplasTabelasPreco, 1);
    EXPECT_EQ(moved == "Código de Barras" ? stored.ucValorPesquisaProdutoCodigoBarras
                                          : stored.ucValorPesquisaProdutoReferencia,
              1);
    EXPECT_STREQ(stored.szDescricaoCabecalhoDAV, "PEDIDO DE V");
    EXPECT_EQ(stored.ucPreVendaBloquearEstoqueInsuficiente, 1);
    EXPECT_EQ(stored.ucPreVendaAvisarSaldoNegativo, 0);
    // CURRENCY counts ten-thousandths, so the typed 250,5 is stored as 250.5 × 10000 = 2505000.
    EXPECT_EQ(CURRENCY{stored.vLimiteParaSangria}, 2505000);  // a copy: the packed field may lie off its alignment
    EXPECT_EQ(stored.ucCampoInicializacaoTelaPagamentoCupom, CampoInicialPagamento::FormaPagto);
    EXPECT_EQ(stored.ucUtilizaBalanca, 1);
    EXPECT_STREQ(stored.szIdentificadorCodigoBarras, "02");
    EXPECT_EQ(stored.ucQtdCodProdCodigoBarras, 5);
    EXPECT_EQ(stored.ucQtdInformacaoCodigoBarras, 6);
    EXPECT_EQ(stored.ucQtdDecimaisCodigoBarras, 3);
    // The button called peso is stored as Quantidade.
    EXPECT_EQ(stored.ucTipoInformacaoCodigoBarras, TipoInformacaoCodigoBarras::Quantidade);
    EXPECT_EQ(stored.ucHabilitaAtualizacaoAutomaticaTalvo, 1);
    EXPECT_EQ(stored.usMinutosEntreAtualizaAutomaticaTalvo, 30);
    // The mask holds exactly the two registers ticked, so a bit set for any other would fail here.
    EXPECT_EQ(stored.ulFlagAtualizacaoAutomaticaTalvo, FlagCadastro::Usuarios | FlagCadastro::Equipamentos);
    EXPECT_EQ(StoredPrinter(), "PDF Escritorio");
}

// What the user does wrong, the message, and where the focus goes.
struct Refusal {
    // Also used as the test's name, so it must be unique and made only of characters that
    // GoogleTest accepts in names.
    std::string_view name;
    // Runs after Open and works on the fixture from outside, which is why the fixture's helpers
    // are public.
    std::function<void(GeneralProperties&)> edit;
    std::string_view message;
    // The page the dialog must turn to by itself, whichever one the edit left in front.
    Page page;
    std::string_view focus;
};

class RefusedValues : public GeneralProperties, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedValues, AreToldTakeTheFocusAndWriteNothing) {
    const _REG_CF_MESTREPS before = Stored();
    Open();
    GetParam().edit(*this);
    screen.Click(screen.Find("ok"));
    // Exactly one message is expected: the checks stop at the first wrong value and do not report
    // it twice.
    EXPECT_THAT(messages.Texts(), ElementsAre(GetParam().message));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Tabs().currentIndex(), GetParam().page);
    EXPECT_EQ(screen.Focus(), GetParam().focus);
    // A refused OK must leave the whole record as it was, including values on pages that had no
    // error.
    EXPECT_TRUE(Same(Stored(), before));
}

INSTANTIATE_TEST_SUITE_P(
    GeneralProperties, RefusedValues,
    testing::Values(Refusal{"DaylightSavingWithoutItsStart",
                            [](GeneralProperties& t) {
                                // Leaving for another page puts the error out of sight, so the
                                // dialog has to turn back to General to show it.
                                t.Tick("adereHorarioVerao");
                                t.Turn(Import);
                            },
                            "Informe a data de início do horário de verão.", General, "inicioHorarioVerao"},
                    Refusal{"AScaleWithoutProductDigits",
                            [](GeneralProperties& t) {
                                t.Turn(Scale);
                                t.Tick("utilizaBalanca");
                                // The other count is filled in so that the missing product digits
                                // are the only thing to refuse.
                                t.Enter("digitosInformacao", "6");
                                t.Turn(General);
                            },
                            "Informe quantos dígitos tem o código do produto na etiqueta da balança.", Scale,
                            "digitosCodigo"},
                    // A byte can't hold it: it would be stored as 44.
                    Refusal{"ACountAboveAByte",
                            [](GeneralProperties& t) {
                                t.Turn(Scale);
                                t.Tick("utilizaBalanca");
                                // A valid count here lets the check go on to the next box, the one
                                // that holds 300.
                                t.Enter("digitosCodigo", "5");
                                t.Enter("digitosInformacao", "300");
                            },
                            "O número informado é maior do que o campo aceita. Informe um número de 0 a 255.", Scale,
                            "digitosInformacao"},
                    Refusal{"AnAutomaticImportWithoutMinutes",
                            [](GeneralProperties& t) {
                                t.Turn(Import);
                                t.Tick("habilitaImportacao");
                                // A register is chosen so that the missing minutes are the only
                                // thing wrong.
                                t.Tick("filiais");
                            },
                            "Informe os minutos entre as atualizações automáticas do Talvo.", Import,
                            "minutosImportacao"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneralProperties, ASecondOkAfterTheCorrectionWritesAndCloses) {
    Open();
    Tick("adereHorarioVerao");
    screen.Click(screen.Find("ok"));
    ASSERT_EQ(messages.Texts().size(), 1u);
    // Typed without clicking anywhere: the refusal has already put the focus in the start date,
    // and the test relies on that.
    screen.Type("01112027");
    Enter("terminoHorarioVerao", "01022028");
    screen.Click(screen.Find("ok"));
    // The recorder keeps the earlier message, so a count that stays at 1 means the second OK
    // reported nothing.
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_FALSE(dialog.isVisible());
    // Dates are typed as day, month, year and stored as one number with the year first: 01112027
    // becomes 20271101.
    EXPECT_EQ(Stored().ulDataInicioHorarioVerao, 20271101u);
    EXPECT_EQ(Stored().ulDataTerminoHorarioVerao, 20280201u);
}

// Aplicar pressed by its mnemonic leaves no box, so it checks the box being typed in and the dates as OK does: a code
// that names nothing is not written as none, and a day that doesn't exist is not written at all.
TEST_F(GeneralProperties, AplicarByItsMnemonicChecksWhatIsBeingTypedAsOkDoes) {
    const _REG_CF_MESTREPS before = Stored();
    // The stored table must not be none to begin with, or writing none for an unknown code would
    // go unnoticed.
    ASSERT_NE(before.ulPonteiroTabPrecoProduto, 0u);
    Open();
    Enter("tabelaProduto", "NAOEXISTE");
    screen.PressMnemonic(Qt::Key_A);
    EXPECT_THAT(messages.Texts(), ElementsAre("A tabela de preços informada não foi encontrada."));
    EXPECT_EQ(screen.Focus(), "tabelaProduto");
    EXPECT_TRUE(Same(Stored(), before));

    Enter("tabelaProduto", "ATACADO");
    Tick("adereHorarioVerao");
    Enter("inicioHorarioVerao", "01112027");
    // 31 February can be typed; it is refused only when Aplicar checks the dates. The box keeps
    // the focus, ready for the correction.
    Enter("terminoHorarioVerao", "31022028");
    screen.PressMnemonic(Qt::Key_A);
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_THAT(messages.Texts()[1], testing::HasSubstr("31/02/2028"));
    EXPECT_EQ(screen.Focus(), "terminoHorarioVerao");
    EXPECT_TRUE(Same(Stored(), before));

    // 2028 is a leap year, so 29 February exists and this third attempt is written.
    Enter("terminoHorarioVerao", "29022028");
    screen.PressMnemonic(Qt::Key_A);
    EXPECT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(Stored().ulDataTerminoHorarioVerao, 20280229u);
    // The box takes the table's code, while the record stores the pointer of the table that the
    // code names.
    EXPECT_EQ(Stored().ulPonteiroTabPrecoProduto, shop.PriceTable(demo::kWholesalePrices));
}

// Cancelar closes without writing what was edited since the last Aplicar, and without undoing what that wrote.
TEST_F(GeneralProperties, CancelWritesNothingMoreThanTheLastApply) {
    Open();
    Tick("descontoServico");
    Apply();
    // Taken after Aplicar, so it already contains the first change and serves as the state that
    // Cancelar must preserve.
    const _REG_CF_MESTREPS applied = Stored();
    const std::string printer = StoredPrinter();
    Tick("sugerirPorcentagem");
    Enter("impressora", "Outra");
    screen.Click(screen.Find("cancelar"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_THAT(messages.Texts(), IsEmpty());
    EXPECT_TRUE(Same(Stored(), applied));
    // Shows that Aplicar did write. Without this, the comparison above would also pass if nothing
    // had ever been stored.
    EXPECT_NE(applied.ucPermiteDescontoItemServico, 0);
    EXPECT_EQ(StoredPrinter(), printer);
}

TEST_F(GeneralProperties, TheIntranetCustomerGetsItsPageWhoseFolderMustExist) {
    // The customer code must be stored before Open, since the sixth tab depends on it.
    MakeIntranetCustomer();
    const _REG_CF_MESTREPS before = Stored();
    EXPECT_EQ(before.ulCodigoCliente, CCFPropriedadesDlg::kClienteIntegracaoIntranet);
    Open();
    ASSERT_EQ(Tabs().count(), 6);
    Turn(General);
    // A valid edit on another page: when the intranet page is refused, this one must not be stored
    // either.
    Enter("impressora", "Outra");
    Turn(Intranet);
    screen.Shoot("propriedades-intranet");
    Apply();
    EXPECT_THAT(messages.Texts(), ElementsAre("Informe a pasta de gravação dos arquivos da intranet."));
    EXPECT_EQ(Tabs().currentIndex(), Intranet);
    EXPECT_EQ(screen.Focus(), "diretorioGravacao");
    EXPECT_TRUE(Same(Stored(), before));
    EXPECT_NE(StoredPrinter(), "Outra");

    const std::string folder = ConcatenaPath(GetPathInstalacao(), "intranet");
    // The dialog wants a folder that exists, so it is created before its path is typed.
    platform::CreateFolders(folder);
    Enter("diretorioGravacao", folder);
    Enter("inicioIntegracao", "01032027");
    Tick("integracaoAutomatica");
    screen.Click(screen.Find("ok"));
    EXPECT_FALSE(dialog.isVisible());
    CCFDadosParametrosIntegracaoZafirela parameters;
    // The intranet settings live in a record of their own, apart from the master record and the
    // printer's.
    ASSERT_EQ(S_OK, shop.Connect(false)->LeParametrosIntegracaoZafirela(&parameters));
    EXPECT_EQ(parameters.GetDiretorioGravacao(), folder);
    EXPECT_EQ(parameters.GetDataInicioIntegracao(), 20270301u);
    EXPECT_EQ(parameters.GetHabilitarIntegracaoAutomatica(), 1);
    EXPECT_EQ(StoredPrinter(), "Outra");
    // Saving the pages must not lose the customer code, or the company would no longer get this
    // page.
    EXPECT_EQ(Stored().ulCodigoCliente, CCFPropriedadesDlg::kClienteIntegracaoIntranet);
}

TEST_F(GeneralProperties, ThePagesRulesHoldFromTheLoadOn) {
    CCFDadosMestre master;
    ASSERT_EQ(S_OK, shop.Server().LeMestre(&master));
    // Warning and blocking are stored together here, a pair the page does not allow: blocking
    // wins, and the warning is shown unchecked and disabled.
    master.GetDados().ucCupomFiscalAvisarSaldoNegativo = 1;
    master.GetDados().ucCupomFiscalBloquearEstoqueInsuficiente = 1;
    master.GetDados().ucCupomFiscalSolicitarCpfCnpj = 1;
    master.GetDados().ucCupomFiscalExigirNomeCliente = 1;
    master.GetDados().ucHabilitaAtualizacaoAutomaticaTalvo = 1;
    master.GetDados().usMinutosEntreAtualizaAutomaticaTalvo = 15;
    master.GetDados().ulFlagAtualizacaoAutomaticaTalvo = FlagCadastro::Filiais;
    ASSERT_EQ(S_OK, shop.Server().GravaMestre(&master));
    Open();

    Turn(Coupon);
    EXPECT_TRUE(screen.Find<QCheckBox>("cfBloquearEstoque").isChecked());
    EXPECT_FALSE(screen.Find<QCheckBox>("cfAvisarSaldo").isChecked());
    EXPECT_FALSE(screen.Find("cfAvisarSaldo").isEnabled());
    EXPECT_TRUE(screen.Find("exigirNome").isEnabled());
    // The box was loaded checked, so this click clears it, and the demand for a name that depends
    // on it is cleared and disabled too.
    Tick("solicitarCpfCnpj");
    EXPECT_FALSE(screen.Find<QCheckBox>("exigirNome").isChecked());
    EXPECT_FALSE(screen.Find("exigirNome").isEnabled());

    Turn(Import);
    EXPECT_TRUE(screen.Find<QCheckBox>("filiais").isChecked());
    // Switching the import off empties what belongs to it at once: the register is unchecked and
    // the 15 minutes become 0 on screen, before anything is saved.
    Tick("habilitaImportacao");
    EXPECT_FALSE(screen.Find<QCheckBox>("filiais").isChecked());
    EXPECT_FALSE(screen.Find("filiais").isEnabled());
    EXPECT_EQ(screen.Find<CCFEditValor>("minutosImportacao").GetValorComoNumero(), 0);

    Turn(General);
    Tick("adereHorarioVerao");
    EXPECT_TRUE(screen.Find("inicioHorarioVerao").isEnabled());
    // Refused because the start date is empty. Clearing the box again removes the need for a date,
    // so the next Aplicar goes through.
    Apply();
    EXPECT_THAT(messages.Texts(), ElementsAre("Informe a data de início do horário de verão."));
    Tick("adereHorarioVerao");
    Apply();
    const _REG_CF_MESTREPS stored = Stored();
    EXPECT_EQ(stored.ucCupomFiscalAvisarSaldoNegativo, 0);
    EXPECT_EQ(stored.ucCupomFiscalExigirNomeCliente, 0);
    EXPECT_EQ(stored.ucHabilitaAtualizacaoAutomaticaTalvo, 0);
    EXPECT_EQ(stored.usMinutosEntreAtualizaAutomaticaTalvo, 0);
    EXPECT_EQ(stored.ulFlagAtualizacaoAutomaticaTalvo, 0u);
    EXPECT_EQ(stored.ucAdereHorarioVerao, 0);

    // Cancelling takes back nothing that Aplicar wrote, and writes nothing more.
    Turn(Coupon);
    Tick("confirmarAbertura");
    // Escape closes the dialog as Cancelar does, and the box just ticked is not written.
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Same(Stored(), stored));
}

// The printer of the PDF documents is typed or chosen among the server's printers.
TEST_F(GeneralProperties, ThePrinterIsTypedOrChosenAmongTheServersPrinters) {
    CCFArray<CCFDadosImpressora> printers;
    // Asked of the server directly, so the look-up can be compared with the real list, whatever
    // its length.
    ASSERT_EQ(S_OK, shop.Server().GetListaImpressoras(&printers));
    Open();
    Enter("impressora", "//SERVIDOR/PDF");
    bool listed = false;
    // The handler is set before F4, because the look-up is modal and holds control until it
    // closes. It must therefore press Escape itself.
    screen.OnNextModal([&](QWidget& lookUp) {
        EXPECT_EQ(DeQt(lookUp.windowTitle()), "Consulta de Impressoras");
        EXPECT_EQ(screen.Find<QTreeWidget>("impressoras").topLevelItemCount(), printers.GetSize());
        listed = true;
        screen.Press(Qt::Key_Escape);
    });
    screen.Press(Qt::Key_F4);
    // The checks inside the handler prove nothing if it never runs, so the flag confirms that the
    // look-up did open.
    EXPECT_TRUE(listed);
    Apply();
    EXPECT_THAT(messages.Texts(), IsEmpty());
    // Leaving the look-up with Escape keeps the name typed before it.
    EXPECT_EQ(StoredPrinter(), "//SERVIDOR/PDF");
}

// With every group switched on, Tab runs through each page's controls as the eye reads them, page after page.
// The daylight saving's choice and the dates of both periods are reached by their letters.
TEST_F(GeneralProperties, TheDaylightSavingAndThePeriodsHaveTheirLetters) {
    Open();
    auto& adheres = screen.Find<QCheckBox>("adereHorarioVerao");
    const bool before = adheres.isChecked();
    screen.PressMnemonic(Qt::Key_D);
    EXPECT_NE(adheres.isChecked(), before);
    // The first press may have switched the choice off, depending on how it was loaded. It has to
    // be on, since the two dates are disabled without it.
    if (!adheres.isChecked())
        screen.PressMnemonic(Qt::Key_D);
    // A mnemonic does not run the idle rules as Tick does, so they are run here to enable the
    // dates.
    Idle();
    ASSERT_TRUE(screen.Find("inicioHorarioVerao").isEnabled());
    for (const auto& [letter, field] : {std::pair{Qt::Key_I, "inicioHorarioVerao"},
                                        {Qt::Key_F, "terminoHorarioVerao"},
                                        {Qt::Key_N, "visualizacaoInicial"},
                                        {Qt::Key_L, "visualizacaoFinal"}}) {
        screen.PressMnemonic(letter);
        EXPECT_EQ(screen.Focus(), field);
    }
}

TEST_F(GeneralProperties, TabGoesThroughThePagesAsTheEyeReadsThem) {
    MakeIntranetCustomer();
    CCFDadosMestre master;
    ASSERT_EQ(S_OK, shop.Server().LeMestre(&master));
    // These switches enable the controls that depend on them; Tab skips a disabled control, which
    // would then be missing from the walk.
    master.GetDados().ucAdereHorarioVerao = 1;
    master.GetDados().ucPermiteTrocaTabPreco = 1;
    master.GetDados().ucUtilizaBalanca = 1;
    master.GetDados().ucHabilitaAtualizacaoAutomaticaTalvo = 1;
    ASSERT_EQ(S_OK, shop.Server().GravaMestre(&master));
    Open();
    // The walk starts from the first control of the first page, so the names come out in the order
    // of the pages.
    screen.Find("adereHorarioVerao").setFocus();
    Idle();
    const std::vector<TabStop> stops = WalkTabs(screen);
    EXPECT_TRUE(InReadingOrder(stops));
    std::vector<std::string> names;
    for (const TabStop& stop : stops)
        names.push_back(stop.name);
    // The pages of this work, in full.
    const auto run = [&](std::vector<std::string> expected) {
        const auto first = std::ranges::find(names, expected.front());
        ASSERT_NE(first, names.end()) << expected.front();
        EXPECT_EQ(std::vector(first, first + std::min<ptrdiff_t>(names.end() - first, std::ssize(expected))), expected);
    };
    run({"adereHorarioVerao",
         "inicioHorarioVerao",
         "terminoHorarioVerao",
         "visualizacaoInicial",
         "visualizacaoFinal",
         "tabelaProduto",
         "tabelaServico",
         "trocaTabela",
         "multiplasTabelas",
         "ordemPesquisa",
         "pesquisaAcima",
         "pesquisaAbaixo",
         "limiteDesconto",
         "percentual",
         "descontoServico",
         "sugerirPorcentagem",
         "impressora",
         "condicao",
         "forma",
         "limiteQuantidade"});
    run({"utilizaBalanca", "identificador", "verificadores", "digitosCodigo", "numerico", "digitosInformacao",
         "decimais", "valor"});
    run({"habilitaImportacao", "minutosImportacao", "usuarios", "filiais", "clientes", "vendedores", "formasPagamento",
         "condicoesPagamento", "mensagens", "tabelasPrecos", "unidadesMedida", "produtosServicos", "estoqueProdutos",
         "emissoresECF", "equipamentos"});
    // The dialog's own buttons come after the last page's controls, and only there.
    run({"integracaoAutomatica", "diretorioGravacao", "inicioIntegracao", "ok", "cancelar", "aplicar"});
}

// A full disk is no reason to end the program: the cause is told, nothing is written, and the edits stay for another
// try, which OK then writes.
TEST_F(GeneralProperties, SettingsThatCantBeWrittenAreToldAndStayOnTheScreen) {
    const _REG_CF_MESTREPS before = Stored();
    const std::string printer = StoredPrinter();
    Open();
    Tick("descontoServico");
    Enter("impressora", "Outra");
    {
        // The failure lasts as long as this object, which ends with the block. The OK further down
        // therefore finds the disk working again.
        FailingWrites disk(std::string(Catalogo::Mestre.nome));
        disk.FailWrite(1, {.lasting = true});
        screen.Click(screen.Find("ok"));
    }
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_THAT(messages.Boxes()[0].texto, testing::HasSubstr("disco"));
    EXPECT_EQ(messages.Boxes()[0].estilo.icone, IconeCaixa::Aviso);
    EXPECT_TRUE(dialog.isVisible());
    // Both records must be untouched: a new printer beside the old settings would be half a save.
    EXPECT_TRUE(Same(Stored(), before));
    EXPECT_EQ(StoredPrinter(), printer);
    // Nothing is entered again before this OK, so the printer it stores shows that the edits had
    // stayed in the dialog.
    screen.Click(screen.Find("ok"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(StoredPrinter(), "Outra");
}

}  // namespace
