// The administration screens in the management program's menus: each is reached only with its right.

#include <QAction>

#include "programs/zqecf/Inicio.h"
#include "programs/zqecf/JanelaPrincipal.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"

namespace {

struct Entry {
    std::string_view action;
    void (CCFDadosUsuarioPermissao::*grant)(uint8_t);
    std::string_view title;
};

const Entry kEntries[] = {
    {"Importar Registros", &CCFDadosUsuarioPermissao::SetPermissao_ImportarCadatros, "Importar Registros"},
    {"Monitoramento Sincronização", &CCFDadosUsuarioPermissao::SetPermissao_ExibirMonitoramentoSincronizacao,
     "Monitoramento de Sincronização dos Caixas"},
    {"Configuração de Atalhos", &CCFDadosUsuarioPermissao::SetPermissao_ConfigurarAtalhos, "Configuração de Atalhos"},
};

TEST(AdminMenu, EachScreenOpensOnlyForAUserWithItsRight) {
    DemoShop shop;
    Screen screen;
    MessageRecorder messages;
    for (const Entry& entry : kEntries) {
        for (const bool granted : {false, true}) {
            CSessaoZQECF session;
            session.SetConexoes(&shop.Server());
            session.Inicializa(DemoShop::Identity());
            (session.direitos.*entry.grant)(granted ? 1 : 0);
            CCFJanelaPrincipal window(session);
            screen.Show(window);
            auto* action = window.findChild<QAction*>(ParaQt(entry.action));
            ASSERT_TRUE(action) << entry.action;
            EXPECT_EQ(action->isEnabled(), granted) << entry.action;
            if (!granted)
                continue;
            screen.OnNextModal([&](QWidget& dialog) {
                EXPECT_THAT(DeQt(dialog.windowTitle()), testing::StartsWith(std::string(entry.title)));
                screen.Press(Qt::Key_Escape);
            });
            action->trigger();
        }
    }
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
}

}  // namespace
