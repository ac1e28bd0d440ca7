// The dialog that a till shows to a user who may not work in the branch of its printer, on the demo shop.

#include <QLabel>

#include <nlohmann/json.hpp>

#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/mestre/FlagCadastro.h"
#include "rules/cupom/CFTrataDadosCupomFiscal.h"
#include "sim/erp/Simulator.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/framework/util/MsgTela.h"
#include "ui/sale/controle/CFControleEmissaoCupomFiscal.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Parts of the messages, enough to tell apart a failed refresh, a finished one and a user still
// without the branch.
constexpr std::string_view kRefreshFailed = "Deseja tentar novamente?";
constexpr std::string_view kRefreshed = "foram atualizados";
constexpr std::string_view kNoAccess = "não tem acesso a esta filial";

// A till on the replica, whose change of operator logs in the user that the test names, or fails with 0.
class Till : public CCFControleEmissaoCupomFiscal {
public:
    // Both the controller and its rules work on the replica and start with the same user. The
    // printer decides the branch that is checked.
    Till(DemoShop& shop, const demo::Printer& printer, uint32_t user) : operator_(user) {
        SetConexoes(&shop.Replica());
        Inicializa(TestCompany::Identity(user));
        rules_.SetConexoes(GetConexoes());
        rules_.Inicializa(TestCompany::Identity(user));
        // Reads the printer's header alone into the member that GetDadosEmissorECF hands out.
        EXPECT_EQ(GetConexoes()->LeEmissorECF(shop.Printer(printer), &printer_, LeituraCadastro::Cabecalho), S_OK);
    }

    const CCFDadosEmissorECF& GetDadosEmissorECF() const override { return printer_; }
    // Never opened: the dialog does not reach the printer.
    CCFAcessoECF& GetAcessoECF() override { return ecf_; }
    CCFTrataDadosCupomFiscal& GetTrataDadosCupomFiscal() override { return rules_; }
    uint32_t GetOperador() const override { return operator_; }
    // Stands in for the login. A failure leaves the operator as it was and sets the error on the
    // connection, and the test expects a message about the user after it.
    bool EfetuaTrocaOperador() override {
        if (nextOperator == 0) {
            GetConexoes()->GetUltimoErro()->SetAviso(Msg::UsuarioNaoEncontrado, 0);
            return false;
        }
        operator_ = nextOperator;
        return true;
    }
    void SetProximaAtividade(CFAtividadeEmissaoCupomFiscal) override {}

    // Public, as is printer_, so that a test can change them while the dialog is open.
    uint32_t nextOperator = 0;
    CCFDadosEmissorECF printer_;

private:
    uint32_t operator_;
    CCFTrataDadosCupomFiscal rules_;
    CCFAcessoECF ecf_;
};

// Pairs the cashier with the second branch's printer, so the check fails at first and the dialog
// opens. The till comes last among the members because its constructor reads from the shop.
class UserBranch : public testing::Test {
protected:
    // The cashier works only in the main branch.
    UserBranch() : till(shop, demo::kSecondPrinter, demo::kCashier.key) {}

    // Whether the till may go on, after the user does this in the dialog, if it opens.
    bool Check(const std::function<void()>& user) {
        // Runs only if a dialog opens. Without one the user's steps are skipped, and the result of
        // the check still comes back.
        screen.OnNextModal([&](QWidget& dialog) {
            EXPECT_EQ(DeQt(dialog.windowTitle()), "ZQ ECF");
            user();
        });
        return till.VerificaPermissaoUsuarioFilial();
    }
    void Click(std::string_view name) { screen.Click(screen.Find(name)); }
    // Tells whether the dialog stayed after a button, since a way out that works closes it.
    bool Open() { return screen.Top().isVisible(); }

    Screen screen;
    DemoShop shop;
    MessageRecorder messages;
    Till till;
};

TEST(UserBranchAllowed, AUserWhoMayWorkInTheBranchSeesNoDialog) {
    Screen screen;
    DemoShop shop;
    Till till(shop, demo::kPrinter, demo::kCashier.key);
    // The cashier on the main branch's printer passes at once, so no steps are set for a dialog.
    EXPECT_TRUE(till.VerificaPermissaoUsuarioFilial());
}

TEST_F(UserBranch, ExplainsWhatCanBeDoneAndFecharRefuses) {
    // Closing the dialog without solving anything gives false, and no message is added to the
    // explanation.
    EXPECT_FALSE(Check([&] {
        EXPECT_EQ(DeQt(screen.Find<QLabel>("titulo").text()), "Atenção");
        EXPECT_THAT(
            DeQt(screen.Find<QLabel>("explicacao").text()),
            testing::StartsWith("Usuário atual não possui acesso a filial do ECF conectado.\n\nVocê pode:\n1 - "));
        screen.Shoot("UsuarioFilial");
        Click("cancelar");
    }));
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
}

TEST_F(UserBranch, ARefreshThatFailsIsOfferedAgainUntilTheUserDeclines) {
    // With this serial number the refresh fails, which is how the test gets its question without
    // touching the server.
    till.printer_.SetNumeroSerial("ZQ0000000000000000");
    // One yes: the first question is answered with it and the refresh runs again, and the second
    // question ends the attempts. Hence the two messages below.
    messages.Answer(Resposta::Sim);
    EXPECT_FALSE(Check([&] {
        Click("atualizar");
        EXPECT_TRUE(Open());
        // After the failure the dialog still offers its other way out, the change of operator.
        EXPECT_TRUE(screen.Find("trocar").isEnabled());
        Click("cancelar");
    }));
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr(kRefreshFailed), HasSubstr(kRefreshFailed)));
}

TEST_F(UserBranch, ARefreshGoesOnOnlyWhenTheERPNowAllowsTheBranch) {
    EXPECT_FALSE(Check([&] {
        Click("atualizar");
        EXPECT_TRUE(Open());
        Click("cancelar");
    }));
    // The refresh itself worked, so both are told: that the data is new, and that the user still
    // lacks the branch.
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr(kRefreshed), HasSubstr(kNoAccess)));

    messages.Clear();
    // Gives the user at index 1 of the simulated ERP the second branch, which is what lets the
    // cashier through below.
    sim::erp::Change([](sim::erp::Json& company) {
        company["users"][1]["ListaFilialAtiva"].push_back(sim::erp::Json{{"PonteiroFilial", demo::kSecondBranch.key}});
    });
    // The server takes the users from the ERP first, because the till works on the replica and its
    // refresh has to find the new permission.
    ASSERT_EQ(shop.Server().AtualizarBaseDados(FlagCadastro::Usuarios), S_OK);
    // The steps end with this click: the dialog closes by itself once the branch is allowed.
    EXPECT_TRUE(Check([&] { Click("atualizar"); }));
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr(kRefreshed)));
}

TEST_F(UserBranch, AChangeOfOperatorGoesOnOnlyForAnOperatorWhoMayWorkInTheBranch) {
    EXPECT_TRUE(Check([&] {
        // Three tries in one dialog: nextOperator is still 0, so the login fails; the cashier logs
        // in but lacks the branch; the supervisor has it and the dialog closes.
        Click("trocar");
        EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("usuário")));
        till.nextOperator = demo::kCashier.key;
        Click("trocar");
        ASSERT_EQ(messages.Texts().size(), 2u);
        EXPECT_THAT(messages.Texts()[1], HasSubstr(kNoAccess));
        till.nextOperator = demo::kSupervisor.key;
        Click("trocar");
    }));
    // The new operator stays at the till after the check, not just for its length.
    EXPECT_EQ(till.GetOperador(), demo::kSupervisor.key);
}

}  // namespace
