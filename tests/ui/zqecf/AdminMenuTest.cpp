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

// Whatever changes this machine's devices or spends a document of its fiscal printer.
TEST(AdminMenu, EachLineThatSetsUpADeviceOrPrintsOnTheFiscalPrinterNeedsItsRight) {
    using U = CCFDadosUsuarioPermissao;
    const std::pair<std::string_view, void (U::*)(uint8_t)> lines[] = {
        {"Configurar impressora fiscal", &U::SetPermissao_ConfigurarImpressoraFiscal},
        {"Configurar impressora não fiscal", &U::SetPermissao_ConfigurarImpressoraFiscal},
        {"Configurar balança", &U::SetPermissao_ConfigurarImpressoraFiscal},
        {"Programar alíquotas", &U::SetPermissao_ProgramarECFAliquota},
        {"Programar formas de pagamento", &U::SetPermissao_ProgramarECFFormaPagamento},
        {"DAV Emitidos", &U::SetPermissao_RelGerencialDAVEmitidos},
        {"Meios de Pagamento", &U::SetPermissao_RelGerencialMeiosPagto},
    };
    DemoShop shop;
    Screen screen;
    for (const auto& [line, grant] : lines) {
        for (const bool granted : {false, true}) {
            CSessaoZQECF session;
            session.SetConexoes(&shop.Server());
            session.Inicializa(DemoShop::Identity());
            (session.direitos.*grant)(granted ? 1 : 0);
            CCFJanelaPrincipal window(session);
            auto* action = window.findChild<QAction*>(ParaQt(line));
            ASSERT_TRUE(action) << line;
            EXPECT_EQ(action->isEnabled(), granted) << line;
        }
    }
    CSessaoZQECF session;
    session.SetConexoes(&shop.Server());
    session.Inicializa(DemoShop::Identity());
    CCFJanelaPrincipal window(session);
    screen.Show(window);
    screen.Press(Qt::Key_D, Qt::AltModifier);
    screen.Shoot("menu-dispositivos-sem-direitos");
    screen.Press(Qt::Key_Escape);
}

}  // namespace
