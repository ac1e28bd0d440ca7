// The two integrations in the management program's menus: each is reached only with a right to it.

#include <QAction>
#include <QMenu>

#include "programs/zqecf/Inicio.h"
#include "programs/zqecf/JanelaPrincipal.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/propriedades/CFPropriedadesDlg.h"

namespace {

using Grant = void (CCFDadosUsuarioPermissao::*)(uint8_t);

class IntegrationMenu : public testing::Test {
protected:
    // A company whose general properties hold the intranet export's folder.
    IntegrationMenu() { shop.SetCustomerCode(CCFPropriedadesDlg::kClienteIntegracaoIntranet); }

    // The title of the dialog that the action opens for a user with just these rights, or "" when it is disabled or,
    // as `opens` says, refuses.
    std::string Open(std::string_view name, std::initializer_list<Grant> grants, bool opens = true,
                     bool* enabled = nullptr) {
        CSessaoZQECF session;
        Grants(session, grants);
        CCFJanelaPrincipal window(session);
        screen.Show(window);
        auto* action = window.findChild<QAction*>(ParaQt(name));
        if (!action)
            throw std::runtime_error("no action " + std::string(name));
        if (enabled)
            *enabled = action->isEnabled();
        std::string title;
        if (!action->isEnabled())
            return title;
        if (!opens) {
            action->trigger();
            return title;
        }
        screen.OnNextModal([&](QWidget& dialog) {
            title = DeQt(dialog.windowTitle());
            screen.Press(Qt::Key_Escape);
        });
        action->trigger();
        return title;
    }

    void Grants(CSessaoZQECF& session, std::initializer_list<Grant> grants) {
        session.SetConexoes(&shop.Server());
        session.Inicializa(DemoShop::Identity());
        session.direitos.Limpar();
        for (Grant grant : grants)
            (session.direitos.*grant)(1);
    }

    DemoShop shop;
    Screen screen;
    MessageRecorder messages;
};

TEST_F(IntegrationMenu, TheMultipleIntegrationOpensForAnyRightToIntegrateAndOnlyThen) {
    using U = CCFDadosUsuarioPermissao;
    for (Grant grant : {&U::SetPermissao_IntegrarCN, &U::SetPermissao_IntegrarKR, &U::SetPermissao_IntegrarFT,
                        &U::SetPermissao_IntegrarES, &U::SetPermissao_IntegrarFN})
        EXPECT_THAT(Open("Integração Múltipla", {grant}), testing::StartsWith("Integração Múltipla"));

    bool enabled = true;
    EXPECT_EQ(Open("Integração Múltipla", {&U::SetPermissao_GerarIntegracaoIntranetZafirela}, true, &enabled), "");
    EXPECT_FALSE(enabled) << "greyed without any right to integrate";
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());

    // The run asks again for a caller that is not the menu.
    const auto items = GetItensMenu();
    const auto line = std::ranges::find(items, std::string_view("&Integração Múltipla..."), &ItemMenu::legenda);
    ASSERT_NE(line, items.end());
    CSessaoZQECF session;
    Grants(session, {&U::SetPermissao_GerarIntegracaoIntranetZafirela});
    line->abre(session);
    EXPECT_THAT(messages.Texts(), testing::ElementsAre(testing::HasSubstr("não tem permissão para integrar")));
}

TEST_F(IntegrationMenu, TheIntranetIntegrationNeedsItsRightAndACompanyWithTheIntranetExport) {
    bool enabled = true;
    EXPECT_EQ(Open("Integração Intranet", {&CCFDadosUsuarioPermissao::SetPermissao_IntegrarES}, true, &enabled), "");
    EXPECT_FALSE(enabled);
    EXPECT_THAT(Open("Integração Intranet", {&CCFDadosUsuarioPermissao::SetPermissao_GerarIntegracaoIntranetZafirela}),
                testing::StartsWith("Integração Intranet"));

    // Elsewhere its folder could be set nowhere, so it is not offered.
    shop.SetCustomerCode(0);
    EXPECT_EQ(Open("Integração Intranet", {&CCFDadosUsuarioPermissao::SetPermissao_GerarIntegracaoIntranetZafirela},
                   true, &enabled),
              "");
    EXPECT_FALSE(enabled);
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
}

// A submenu is greyed when none of its lines may be chosen.
TEST_F(IntegrationMenu, TheElectronicFilesAreGreyedForAUserWhoMayChooseNoneOfThem) {
    for (const bool allowed : {false, true}) {
        CSessaoZQECF session;
        Grants(session, {allowed ? &CCFDadosUsuarioPermissao::SetPermissao_GerarIntegracaoIntranetZafirela
                                 : &CCFDadosUsuarioPermissao::SetPermissao_IntegrarES});
        CCFJanelaPrincipal window(session);
        screen.Show(window);
        auto* files = window.findChild<QMenu*>(u"Arquivos Eletrônicos"_qs);
        ASSERT_TRUE(files);
        EXPECT_EQ(files->menuAction()->isEnabled(), allowed);
        QMenu* reports = window.findChild<QMenu*>(u"Relatórios"_qs);
        EXPECT_TRUE(reports->menuAction()->isEnabled());
        if (!allowed) {
            screen.Press(Qt::Key_R, Qt::AltModifier);
            ASSERT_TRUE(reports->isVisible());
            screen.Shoot("menu-relatorios-sem-arquivos");
            screen.Press(Qt::Key_Escape);
        }
    }
}

// It is found under the reports, among the electronic files, as a user reaches it by the keyboard.
TEST_F(IntegrationMenu, TheIntranetIntegrationIsAnElectronicFileOfTheReports) {
    CSessaoZQECF session;
    Grants(session, {&CCFDadosUsuarioPermissao::SetPermissao_GerarIntegracaoIntranetZafirela});
    CCFJanelaPrincipal window(session);
    screen.Show(window);
    auto* files = window.findChild<QMenu*>(u"Arquivos Eletrônicos"_qs);
    ASSERT_TRUE(files);
    EXPECT_EQ(files->menuAction()->text(), u"&Arquivos Eletrônicos"_qs);
    auto* reports = qobject_cast<QMenu*>(files->parentWidget());
    ASSERT_TRUE(reports);
    EXPECT_EQ(reports->objectName(), u"Relatórios"_qs);
    ASSERT_EQ(files->actions().size(), 1);
    EXPECT_EQ(files->actions()[0]->text(), u"I&ntegração Intranet..."_qs);

    std::string title;
    screen.OnNextModal([&](QWidget& dialog) {
        title = DeQt(dialog.windowTitle());
        screen.Press(Qt::Key_Escape);
    });
    screen.Press(Qt::Key_R, Qt::AltModifier);
    ASSERT_TRUE(reports->isVisible());
    screen.Shoot("menu-relatorios");
    screen.Press(Qt::Key_A);
    ASSERT_TRUE(files->isVisible());
    screen.Shoot("menu-arquivos-eletronicos");
    screen.Press(Qt::Key_N);
    EXPECT_THAT(title, testing::StartsWith("Integração Intranet"));

    screen.Press(Qt::Key_M, Qt::AltModifier);
    auto* moves = window.findChild<QMenu*>(u"Movimentos"_qs);
    ASSERT_TRUE(moves && moves->isVisible());
    EXPECT_FALSE(moves->actions()[0]->isEnabled());
    screen.Shoot("menu-movimentos");
    screen.Press(Qt::Key_Escape);
}

}  // namespace
