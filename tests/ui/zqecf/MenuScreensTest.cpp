// Every line of the management program's menus opens the screen that it names, for a user with every right, on the
// host's data and with this machine's fiscal printer.

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <map>

#include "base/text/Texto.h"
#include "programs/zqecf/Inicio.h"
#include "programs/zqecf/JanelaPrincipal.h"
#include "programs/zqecf/Menus.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ui/Screen.h"
#include "tests/ui/ecf/TillFixture.h"
#include "ui/admin/propriedades/CFPropriedadesDlg.h"

namespace {

// The caption of the screen that each line opens. The reports of the ERP's report program run from the menu in
// ReportFactory.EachEntryOfTheReportMenuRunsItsReport, which gives them the report program that they need.
const std::map<std::string_view, std::string_view> kTitles = {
    {"&Produtos...", "Consulta de Produtos / Serviços"},
    {"&Serviços...", "Consulta de Produtos / Serviços"},
    {"&Clientes...", "Consulta de Clientes"},
    {"&Vendedores...", "Consulta de Vendedores"},
    {"&Usuários...", "Consulta de Usuários"},
    {"&Filiais...", "Consulta Filial"},
    {"&Tabelas de preços...", "Consulta de Tabelas de Preços"},
    {"F&ormas de pagamento...", "Consulta de Formas de Pagamento"},
    {"Con&dições de pagamento...", "Consulta de Condições de Pagamento"},
    {"Imp&ressoras fiscais...", "Tela de consulta ECF"},
    {"&Mensagens...", "Consulta de Mensagens"},
    {"&Importar Registros...", "Importar Registros"},
    {"Mapa Resumo - &Formulário...", "Mapa Resumo"},
    {"&DAV Emitidos...", "Relatórios - DAVs Emitidos"},
    {"Meios de Pa&gamento...", "Relatórios - Meios de Pagamento"},
    {"Programar &alíquotas...", "Programação de Alíquotas"},
    {"Programar &formas de pagamento...", "Programação de Formas de Pagamento"},
    {"&Totalizadores...", "Totalizadores"},
    {"&Informações da impressora...", "Informações Impressora"},
    {"Configurar impressora fi&scal...", "Configuração de Impressora Fiscal"},
    {"Configurar impressora &não fiscal...", "Configurar Impressora Não Fiscal"},
    {"Configurar &balança...", "Configuração de Balança"},
    {"Propriedades &Gerais...", "Propriedades Gerais"},
    {"Propriedades &Filial...", "Propriedades por Filial"},
    {"&Monitoramento Sincronização...", "Monitoramento de Sincronização dos Caixas"},
    {"C&onfiguração de Atalhos...", "Configuração de Atalhos"},
    {"Menu &Fiscal...", "Menu Fiscal"},
    {"Envio FISCO - &Redução Z...", "Envio FISCO-REDUÇÃO Z"},
    {"Envio FISCO - &Estoque...", "Envio FISCO-ESTOQUE"},
    {"Ato COTEPE/ICMS &35/05...", "Ato COTEPE/ICMS 35/2005"},
    {"&Sintegra...", "Arquivo Sintegra"},
    {"S&PED Fiscal...", "Sped Fiscal"},
    {"SPED Registro &1600...", "Sped Fiscal"},
    {"SEF &II PE...", "Relatório - SEF II PE"},
    {"Ato COTEPE/ICMS 1&7/04...", "Relatórios - Ato Cotepe 17/04"},
    {"&Integração Múltipla...", "Integração Múltipla"},
    {"I&ntegração Intranet...", "Integração Intranet"},
    {"&Sobre o ZQ ECF...", "Sobre "},
};

// The letter that Alt with it reaches, upper-cased; none without one.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&' && text[i + 1] != u'&')
            return text[i + 1].toUpper();
        if (text[i] == u'&')
            ++i;
    }
    return {};
}

// The letters that reach more than one control of the window as it is shown: a button, the label of a box, a group
// that can be ticked, a tab.
std::vector<std::string> SharedLetters(QWidget& window) {
    std::map<QChar, std::vector<std::string>> controls;
    const auto add = [&](const QString& text, const QWidget& control) {
        if (const QChar letter = Mnemonic(text); !letter.isNull() && control.isVisible())
            controls[letter].push_back(DeQt(text));
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        add(button->text(), *button);
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy())
            add(label->text(), *label);
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (group->isCheckable())
            add(group->title(), *group);
    }
    for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            add(tabs->tabText(i), *tabs);
    }
    std::vector<std::string> shared;
    for (const auto& [letter, texts] : controls) {
        if (texts.size() > 1)
            shared.push_back(Junta(texts, ", "));
    }
    return shared;
}

class MenuScreens : public Till {
protected:
    MenuScreens() {
        OpenDay();
        // The till's synchronisation has brought its operations to the server, where the program finds the printer's.
        CCFArray<CCFDadosControleEmissorECF> log;
        shop.Replica().BuscaLogCOO({.cOrdemGravacao = 1}, &log);
        shop.Server().GravaListaControleECF(&log);
        // A company with every screen: the intranet export is one customer's.
        shop.SetCustomerCode(CCFPropriedadesDlg::kClienteIntegracaoIntranet);
        // The menu's lines open the printer for themselves.
        ecf.Finaliza();
        session.SetConexoes(&shop.Server());
        session.Inicializa(shop.Identity());
        _REG_CF_USUARIO_PERMISSAOPS& rights = session.direitos.GetDados();
        std::fill(&rights.cPermissao_ManterPropriedadesGeral, reinterpret_cast<uint8_t*>(rights.cFiller), 1);
    }

    // Each line whose screen these tests open, with the name and the action of its line in the window.
    void ForEachLine(CCFJanelaPrincipal& window,
                     const std::function<void(const ItemMenu&, const std::string&, QAction&)>& visit) {
        for (const ItemMenu& item : GetItensMenu()) {
            if (item.abre == nullptr || (item.menu.menu == "&Relatórios" && !kTitles.contains(item.legenda)))
                continue;
            const std::string name = Apara(RemoveCaracteres(item.legenda, "&."));
            auto* action = window.findChild<QAction*>(ParaQt(name));
            ASSERT_TRUE(action) << name;
            visit(item, name, *action);
        }
    }

    CSessaoZQECF session;
    Screen screen;
    MessageRecorder messages;
};

TEST_F(MenuScreens, EachLineOpensTheScreenItNames) {
    CCFJanelaPrincipal window(session);
    screen.Show(window);
    ForEachLine(window, [&](const ItemMenu& item, const std::string& name, QAction& action) {
        const auto title = kTitles.find(item.legenda);
        ASSERT_NE(title, kTitles.end()) << item.legenda << " needs its screen's caption here";
        EXPECT_TRUE(action.isEnabled()) << name;
        std::string opened;
        screen.OnNextModal([&](QWidget& dialog) {
            opened = DeQt(dialog.windowTitle());
            dialog.close();
        });
        action.trigger();
        EXPECT_THAT(opened, testing::StartsWith(std::string(title->second))) << name;
        EXPECT_THAT(messages.Texts(), testing::IsEmpty()) << name;
        messages.Clear();
    });
}

// On every page of every screen, a letter reaches one control only, so that Alt with it does what it shows.
TEST_F(MenuScreens, NoScreenGivesOneLetterToTwoControls) {
    CCFJanelaPrincipal window(session);
    screen.Show(window);
    ForEachLine(window, [&](const ItemMenu&, const std::string& name, QAction& action) {
        screen.OnNextModal([&](QWidget& dialog) {
            EXPECT_THAT(SharedLetters(dialog), testing::IsEmpty()) << name;
            for (QTabWidget* pages : dialog.findChildren<QTabWidget*>()) {
                for (int i = 0; i < pages->count(); ++i) {
                    pages->setCurrentIndex(i);
                    EXPECT_THAT(SharedLetters(dialog), testing::IsEmpty()) << name << ", " << DeQt(pages->tabText(i));
                }
            }
            dialog.close();
        });
        action.trigger();
        messages.Clear();
    });
}

}  // namespace
