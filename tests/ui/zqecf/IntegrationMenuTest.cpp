// The two integrations in the management program's menus: each is reached only with a right to it.

#include <QAction>

#include "programs/zqecf/Inicio.h"
#include "programs/zqecf/JanelaPrincipal.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"

namespace {

using Grant = void (CCFDadosUsuarioPermissao::*)(uint8_t);

class IntegrationMenu : public testing::Test {
protected:
    // The title of the dialog that the action opens for a user with just these rights, or "" when it is disabled or,
    // as `opens` says, refuses.
    std::string Open(std::string_view name, std::initializer_list<Grant> grants, bool opens = true,
                     bool* enabled = nullptr) {
        CSessaoZQECF session;
        session.SetConexoes(&shop.Server());
        session.Inicializa(DemoShop::Identity());
        session.direitos.Limpar();
        for (Grant grant : grants)
            (session.direitos.*grant)(1);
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

    DemoShop shop;
    Screen screen;
    MessageRecorder messages;
};

TEST_F(IntegrationMenu, TheMultipleIntegrationOpensForAnyRightToIntegrateAndOnlyThen) {
    using U = CCFDadosUsuarioPermissao;
    for (Grant grant : {&U::SetPermissao_IntegrarCN, &U::SetPermissao_IntegrarKR, &U::SetPermissao_IntegrarFT,
                        &U::SetPermissao_IntegrarES, &U::SetPermissao_IntegrarFN})
        EXPECT_THAT(Open("Integração Múltipla", {grant}), testing::StartsWith("Integração Múltipla"));
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());

    EXPECT_EQ(Open("Integração Múltipla", {&U::SetPermissao_GerarIntegracaoIntranetZafirela}, false), "");
    EXPECT_THAT(messages.Texts(), testing::ElementsAre(testing::HasSubstr("não tem permissão para integrar")));
}

TEST_F(IntegrationMenu, TheIntranetIntegrationNeedsItsRight) {
    bool enabled = true;
    EXPECT_EQ(Open("Integração Intranet", {&CCFDadosUsuarioPermissao::SetPermissao_IntegrarES}, true, &enabled), "");
    EXPECT_FALSE(enabled);
    EXPECT_EQ(Open("Integração Intranet", {&CCFDadosUsuarioPermissao::SetPermissao_GerarIntegracaoIntranetZafirela}),
              "Integração Intranet");
}

}  // namespace
