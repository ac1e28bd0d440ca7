/*
 * Drives the choice of company and the login through their real dialogs, over the demo shop. A
 * test queues with OnNextModal what the user does in the next dialog, then calls GetEmpresaEx or
 * GetUsuario on `entry`, which runs that handler while its dialog is open. The result is then read
 * from the returned bool, the output variables, the recorded messages and the remembered company.
 * A handler has to be queued before the call or click that opens its dialog.
 */
#include <QListWidget>

#include "base/settings/Registro.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/empresa/CFEmpresa.h"
#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/framework/util/UtilTela.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The demo shop's ERP, through the company's list and the login, as a manager meets them when a program starts.
class Company : public testing::Test {
protected:
    // Types into the login that is open from the keyboard: Enter moves on from the user, and logs in from the password.
    void LogIn(std::string_view user, std::string_view password) {
        // Selected first, so that the typed user replaces a name already in the field instead of
        // being added to it.
        screen.Find<CCFEdit>("usuario").selectAll();
        screen.Type(user);
        screen.Press(Qt::Key_Return);
        EXPECT_EQ(screen.Focus(), "senha");
        screen.Type(password);
        screen.Press(Qt::Key_Return);
    }
    QListWidget& List() { return screen.Find<QListWidget>("empresas"); }
    static std::string Remembered() { return LeEmpresaAnterior(kChaveFabricante); }

    DemoShop shop;
    Screen screen;
    MessageRecorder messages;
    CCFEmpresa entry;
    // Neither value is a possible blank result, so the later checks for "" and 0 prove that a
    // failed call cleared them.
    std::string company = "antes";
    uint32_t user = 99;
    CCFDadosUsuario chosen;
};

TEST_F(Company, TheOnlyCompanyGoesStraightToTheLoginWhichCheckesThePassword) {
    // Three dialogs open in turn: the login, as there is one company, the list once Escape cancels
    // it, and the login again after OK.
    screen.OnNextModal([this](QWidget& login) {
        EXPECT_EQ(DeQt(login.windowTitle()), "Usuário");
        LogIn("gerente", "errada");
        EXPECT_THAT(messages.Texts(), ElementsAre("Usuário ou senha inválidos."));
        EXPECT_TRUE(login.isVisible());
        screen.Press(Qt::Key_Escape);
    });
    // Cancelled, the login leaves the list, with the company chosen.
    screen.OnNextModal([this](QWidget& list) {
        EXPECT_EQ(DeQt(list.windowTitle()), "Empresa");
        ASSERT_EQ(List().count(), 1);
        EXPECT_TRUE(List().item(0)->isSelected());
        // Queued before the click, because the click itself opens the second login.
        screen.OnNextModal([this](QWidget&) { LogIn("gerente", "gerente1"); });
        screen.Click(screen.Find("ok"));
    });
    ASSERT_TRUE(entry.GetEmpresaEx(&company, &user, &chosen));
    EXPECT_EQ(company, TestCompany::kName);
    EXPECT_EQ(user, demo::kSupervisor.key);
    EXPECT_EQ(chosen.GetApelido(), demo::kSupervisor.login);
    EXPECT_EQ(Remembered(), TestCompany::kName);
}

TEST_F(Company, TheListIsSortedAndTheRememberedCompanyChosenWhateverItsCase) {
    sim::erp::Install("ALFA");
    // ALFA sorts to row 0, which leaves the demo company in row 1, where "loja" has to lead
    // despite its case.
    GravaEmpresaAnterior(kChaveFabricante, "loja");
    screen.OnNextModal([this](QWidget&) {
        ASSERT_EQ(List().count(), 2);
        screen.Shoot("empresas");
        EXPECT_EQ(DeQt(List().item(0)->text()), "ALFA");
        EXPECT_EQ(List().currentRow(), 1);
        screen.Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(entry.GetEmpresaEx(&company, &user, &chosen));
    EXPECT_EQ(company, "");
    EXPECT_EQ(user, 0u);
    EXPECT_EQ(chosen.GetPonteiroUsuario(), 0u);
}

TEST_F(Company, AListThatCantBeReadIsToldAndOpensNothing) {
    sim::erp::Inject({.call = "GetEmpresas"});
    EXPECT_FALSE(entry.GetEmpresaEx(&company, &user, &chosen));
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(sim::erp::kRefusalCode)));
    EXPECT_EQ(company, "");
    sim::erp::ClearFaults();
}

TEST_F(Company, OKWithoutACompanyOpensNothing) {
    sim::erp::Install("ALFA");
    // Matches neither installed company, so no row is selected and OK has nothing to open.
    GravaEmpresaAnterior(kChaveFabricante, "SUMIU");
    // A marker: still there at the end, it shows that a cancelled choice leaves the user's record
    // alone.
    chosen.SetApelido("ANTES");
    screen.OnNextModal([this](QWidget& list) {
        EXPECT_TRUE(List().selectedItems().isEmpty());
        screen.Click(screen.Find("ok"));
        EXPECT_THAT(messages.Texts(), ElementsAre("Escolha uma empresa da lista."));
        EXPECT_TRUE(list.isVisible());
        screen.Click(screen.Find("cancelar"));
    });
    EXPECT_FALSE(entry.GetEmpresaEx(&company, &user, &chosen));
    EXPECT_EQ(Remembered(), "SUMIU");
    EXPECT_EQ(chosen.GetApelido(), "ANTES");
}

TEST_F(Company, ALoginForAKnownCompanyIgnoresTheCaseOfThePassword) {
    screen.OnNextModal([this](QWidget&) {
        EXPECT_EQ(screen.Focus(), "usuario");
        LogIn("Caixa", "CaIxA1");
    });
    EXPECT_TRUE(entry.GetUsuario(TestCompany::kName, &user, &chosen));
    EXPECT_EQ(user, demo::kCashier.key);
    EXPECT_EQ(chosen.GetApelido(), "CAIXA");

    screen.OnNextModal([this](QWidget&) { screen.Press(Qt::Key_Escape); });
    // `user` still holds the cashier's key from the login above, so the 0 below comes from this
    // cancelled call.
    EXPECT_FALSE(entry.GetUsuario(TestCompany::kName, &user));
    EXPECT_EQ(user, 0u);
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

}  // namespace
