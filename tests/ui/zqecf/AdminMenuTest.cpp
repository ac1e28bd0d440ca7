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

// The right that the user table names for printing each report; the demo's manager is granted all of them.
TEST(AdminMenu, EachReportLineNeedsItsOwnRight) {
    using U = CCFDadosUsuarioPermissao;
    const std::pair<std::string_view, void (U::*)(uint8_t)> lines[] = {
        {"Cupons Emitidos", &U::SetPermissao_EmitirRelatorioCuponsEmitidos},
        {"Pagamentos Efetuados por Cupom", &U::SetPermissao_EmitirRelatorioPagamentosPorCupom},
        {"Mapas Resumo", &U::SetPermissao_EmitirRelatorioMapasResumo},
        {"Mapa Resumo - Formulário", &U::SetPermissao_EmitirFormularioMapasResumo},
        {"Log COO", &U::SetPermissao_EmitirRelatorioLogCOO},
        {"Totalizadores Formas de Pagamento", &U::SetPermissao_EmitirRelatorioTotalizadoresFormasPagto},
        {"Trocas de Operador", &U::SetPermissao_EmitirRelatorioTrocaOperador},
        {"Totalizadores de Alíquotas", &U::SetPermissao_EmitirRelatorioTotalizadoresAliquotas},
        {"Total de Vendas", &U::SetPermissao_EmitirRelatorioTotalVendas},
        {"Transações TEF", &U::SetPermissao_EmitirRelatorioTransacoesTEF},
        {"DAV Emitidos", &U::SetPermissao_RelGerencialDAVEmitidos},
        {"Meios de Pagamento", &U::SetPermissao_RelGerencialMeiosPagto},
    };
    DemoShop shop;
    Screen screen;
    const auto enabledReports = [&](const CCFDadosUsuarioPermissao& rights) {
        CSessaoZQECF session;
        session.SetConexoes(&shop.Server());
        session.Inicializa(DemoShop::Identity());
        session.direitos = rights;
        CCFJanelaPrincipal window(session);
        std::vector<std::string_view> enabled;
        for (const auto& line : lines) {
            auto* action = window.findChild<QAction*>(ParaQt(line.first));
            EXPECT_TRUE(action) << line.first;
            if (action && action->isEnabled())
                enabled.push_back(line.first);
        }
        return enabled;
    };
    for (const auto& [line, grant] : lines) {
        U rights;
        (rights.*grant)(1);
        EXPECT_THAT(enabledReports(rights), testing::ElementsAre(line));
    }

    // As the import stores them: a supervisor's record has every right, a user without a record none.
    std::vector<std::string_view> all;
    for (const auto& line : lines)
        all.push_back(line.first);
    for (const auto& [user, expected] :
         {std::pair{demo::kSupervisor.key, all}, std::pair{demo::kCashier.key, std::vector<std::string_view>{}}}) {
        U rights;
        ASSERT_EQ(shop.Server().LePermissaoUsuario(user, &rights), S_OK);
        EXPECT_EQ(enabledReports(rights), expected) << user;
    }
}

}  // namespace
