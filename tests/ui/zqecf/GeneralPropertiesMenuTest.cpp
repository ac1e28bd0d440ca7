#include <QAction>

#include "programs/zqecf/Inicio.h"
#include "programs/zqecf/JanelaPrincipal.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"

namespace {

// The program's own menus: the general properties open only for a user who may keep them.
TEST(GeneralPropertiesMenu, OpensTheDialogOnlyWithItsRight) {
    DemoShop shop;
    Screen screen;
    MessageRecorder messages;
    for (const uint8_t right : {0, 1}) {
        CSessaoZQECF session;
        session.SetConexoes(&shop.Server());
        session.Inicializa(DemoShop::Identity());
        session.direitos.SetPermissao_ManterPropriedadesGeral(right);
        CCFJanelaPrincipal window(session);
        screen.Show(window);
        auto* action = window.findChild<QAction*>(u"Propriedades Gerais"_qs);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isEnabled(), right == 1);
        if (right == 1) {
            std::string title;
            screen.OnNextModal([&](QWidget& dialog) {
                title = DeQt(dialog.windowTitle());
                screen.Press(Qt::Key_Escape);
            });
            action->trigger();
            EXPECT_EQ(title.substr(0, 19), "Propriedades Gerais");
        }
    }
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
}

}  // namespace
