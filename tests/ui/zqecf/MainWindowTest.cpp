/*
 * Tests the menus of the main window, the reading of the command line and the check of the
 * installation folder at start-up. The MainWindow fixture points a session at a demo shop's
 * server; its tests build a window over that session, find lines by object name, and trigger them
 * or press their keys. A screen that opens is modal, so the Screen helper is told what to do with
 * it before its line is triggered. What happened is read afterwards from a counter, from the
 * statics of Screen1 or from the recorded messages.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <chrono>
#include <map>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "programs/zqecf/Inicio.h"
#include "programs/zqecf/JanelaPrincipal.h"
#include "programs/zqecf/LinhaComando.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "ui/framework/dialogo/CFDialogEx.h"
#include "ui/framework/util/MsgTela.h"

namespace {

using testing::ElementsAre;

// Outlives each test, so the fixture's constructor sets it back to 0.
int opened = 0;
void Opens(CCFBaseParaRotinas&) {
    ++opened;
}

// A screen as the table's Tela opens it.
struct Screen1 : CCFDialogEx {
    Screen1() { Monta(BotoesOkCancelar()); }
    bool OnInitDialog() override {
        CCFDialogEx::OnInitDialog();
        company = GetEmpresa();
        lent = GetConexoes();
        return true;
    }
    // Static because the test holds no pointer to the dialog and looks at what it saw only after
    // it has closed.
    static inline std::string company;
    static inline CCFBufferDados* lent = nullptr;
};

class MainWindow : public testing::Test {
protected:
    // The session keeps the pointer to the shop's server, so shop is declared before session and
    // is destroyed after it.
    explicit MainWindow(Host host = Host::InProcess) : shop(host) {
        session.SetConexoes(&shop.Server());
        session.Inicializa(DemoShop::Identity());
        session.usuario.SetApelido("GERENTE");
        opened = 0;
    }
    // The object name is the caption without its ampersand and its dots: "Menu &Fiscal..." is
    // found as "Menu Fiscal". A name that is not there throws, which fails the test at once
    // instead of handing out a null reference.
    QAction& Action(QMainWindow& window, std::string_view name) {
        auto* action = window.findChild<QAction*>(ParaQt(name));
        if (!action)
            throw std::runtime_error("no action " + std::string(name));
        return *action;
    }

    DemoShop shop;
    CSessaoZQECF session;
    Screen screen;
    MessageRecorder messages;
};

using P = _REG_CF_USUARIO_PERMISSAOPS;
// A line with a list of rights is enabled by any one of them. The test grants only the first right
// of this list and none of kTaxFiles, so one line of "&Arquivos" is enabled and the other is not.
constexpr DireitoUsuario kSales[] = {&P::cPermissao_ConsultarCupomEmitido, &P::cPermissao_ConsultarMapaResumo};
constexpr DireitoUsuario kTaxFiles[] = {&P::cPermissao_ArqEletronicoSintegra, &P::cPermissao_ArqEletronicoSpedFiscal};

TEST_F(MainWindow, AnItemIsEnabledByItsRightsAndMenusComeInTheOrderOfTheTable) {
    // The lines of a menu are deliberately not all together: "&Arquivos" takes its place in
    // "&Vendas" from its first line, and "&Livros...", which comes after a line of "&Fiscal",
    // still joins it there.
    constexpr ItemMenu kItems[] = {
        {"&Vendas", "&Cupons...", &P::cPermissao_ConsultarCupomEmitido, Opens, "edit-find"},
        {{"&Vendas", "&Arquivos"}, "&Vendas do dia...", kSales, Opens},
        {"&Vendas", "-", kQualquerUsuario, nullptr},
        {"&Vendas", "&Mapas...", &P::cPermissao_ConsultarMapaResumo, Opens},
        {"&Fiscal", "Menu &Fiscal...", kQualquerUsuario, Opens},
        {{"&Vendas", "&Arquivos"}, "&Livros...", kTaxFiles, Opens},
        {"&Fiscal", "&Tela...", kQualquerUsuario, Tela<Screen1>},
    };
    session.direitos.SetPermissao_ConsultarCupomEmitido(1);
    CCFJanelaPrincipal window(session, kItems);
    screen.Show(window);
    const auto texts = [](const QWidget& owner) {
        QStringList texts;
        for (const QAction* action : owner.actions())
            texts << (action->isSeparator() ? u"-"_qs : action->text());
        return texts;
    };
    // "&Arquivo" is in no row of the table: the window adds it itself, ahead of the table's menus,
    // and the line "Sair" used below is not from the table either.
    EXPECT_EQ(texts(*window.menuBar()), QStringList({u"&Arquivo"_qs, u"&Vendas"_qs, u"&Fiscal"_qs}));
    EXPECT_EQ(texts(*window.findChild<QMenu*>(u"Vendas"_qs)),
              QStringList({u"&Cupons..."_qs, u"&Arquivos"_qs, u"-"_qs, u"&Mapas..."_qs}));
    EXPECT_EQ(texts(*window.findChild<QMenu*>(u"Arquivos"_qs)),
              QStringList({u"&Vendas do dia..."_qs, u"&Livros..."_qs}));
    EXPECT_TRUE(Action(window, "Cupons").isEnabled());
    EXPECT_FALSE(Action(window, "Mapas").isEnabled());
    EXPECT_TRUE(Action(window, "Vendas do dia").isEnabled()) << "one of its rights is enough";
    EXPECT_FALSE(Action(window, "Livros").isEnabled());
    EXPECT_TRUE(Action(window, "Menu Fiscal").isEnabled());

    // By the keyboard, as a user would.
    screen.Press(Qt::Key_V, Qt::AltModifier);
    // "&Mapas..." is disabled, so this key must open nothing. The count of 1 after the second
    // round, which presses C, covers both keys.
    screen.Press(Qt::Key_M);
    screen.Press(Qt::Key_Escape);
    screen.Press(Qt::Key_Escape);
    screen.Press(Qt::Key_V, Qt::AltModifier);
    screen.Press(Qt::Key_C);
    EXPECT_EQ(opened, 1);
    // Must come before the trigger, which returns only when the modal screen has been closed.
    screen.OnNextModal([this](QWidget&) { screen.Press(Qt::Key_Escape); });
    Action(window, "Tela").trigger();
    EXPECT_EQ(Screen1::company, TestCompany::kName);
    // The very object given to the session, not a copy, has to reach the screen.
    EXPECT_EQ(Screen1::lent, &shop.Server());
    EXPECT_EQ(DeQt(screen.Find<QLabel>("usuario").text()), "Usuário: GERENTE  Empresa: LOJA");

    Action(window, "Sair").trigger();
    EXPECT_FALSE(window.isVisible());
}

// Alt and a letter would only move between the lines that share it, and open none.
TEST_F(MainWindow, EachMenuGivesEachOfItsLettersToOneLine) {
    // Without a table the window shows the program's own menus.
    CCFJanelaPrincipal window(session);
    // The menu bar is no QMenu, so findChildren does not return it; submenus are found at any
    // depth.
    std::vector<const QWidget*> menus{window.menuBar()};
    for (const QMenu* menu : window.findChildren<QMenu*>())
        menus.push_back(menu);
    for (const QWidget* menu : menus) {
        std::map<QChar, QString> taken;
        for (const QAction* action : menu->actions()) {
            const QString text = action->text();
            const qsizetype mark = text.indexOf(u'&');
            // A caption with no ampersand, or with one as its last character, has no letter to
            // compare. Disabled lines do count.
            if (action->isSeparator() || mark < 0 || mark + 1 == text.size())
                continue;
            // Lower case makes "&C" and "&c" clash. When the letter is taken, emplace leaves the
            // first line in place and returns it, so the message can name both.
            const auto [line, added] = taken.emplace(text[mark + 1].toLower(), text);
            EXPECT_TRUE(added) << DeQt(menu->objectName()) << ": " << DeQt(text) << " and " << DeQt(line->second);
        }
    }
}

TEST(CommandLine, TakesFlagsOfEitherFormAndRefusesOthers) {
    // The texts are taken by value, because the arguments are writable pointers into them and they
    // must live until the call returns.
    const auto parse = [](std::vector<std::string> texts) {
        std::vector<char*> arguments;
        for (std::string& text : texts)
            arguments.push_back(text.data());
        return LeLinhaComando(arguments);
    };
    // Covers a value joined to its flag or given as the next argument, either prefix, a flag in
    // lower case and a value in quotes, which are dropped. The value "x" keeps its case.
    const LinhaComando line = parse({"-ELOJA", "/u", "2", "-L\"7\"", "-R15", "/Cx"});
    EXPECT_EQ(line.empresa, "LOJA");
    EXPECT_EQ(line.usuario, 2u);
    EXPECT_EQ(line.sessao, 7);
    EXPECT_EQ(line.usuarioERP, 15u);
    EXPECT_EQ(line.acesso, "x");
    EXPECT_EQ(parse({}).empresa, "");
    // In turn: an unknown flag, a value without a flag, a number that is none, a flag without its
    // value, a flag followed by another flag, which is not taken as its value, and a company of 24
    // characters, which is too long.
    for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
             {"-X1"}, {"LOJA"}, {"-Uabc"}, {"-E"}, {"-E", "-U1"}, {"-E" + std::string(24, 'A')}})
        EXPECT_THROW(parse(wrong), std::invalid_argument) << wrong.front();
}

// Before any message can be read, the start-up names the folder that ZQECF_ROOT gives and why it is no installation.
TEST(StartUp, AFolderThatHoldsNoInstallationIsNamedAsSuch) {
    const std::string installed = platform::InstallationRoot();
    const std::string absent = installed + "/absent";
    const std::string empty = installed + "/empty";
    platform::CreateFolder(empty);
    const std::string file = installed + "/file";
    platform::ReplaceFile(file, "");
    const struct {
        std::string root;
        std::vector<std::string> told;
    } kCases[] = {
        {"", {"ZQECF_ROOT não está definida", "não indica a pasta da instalação"}},
        {absent, {"ZQECF_ROOT indica a pasta " + absent + ", que não existe", "não indica a pasta da instalação"}},
        {file, {"ZQECF_ROOT indica o arquivo " + file + ", que não é uma pasta", "não indica a pasta da instalação"}},
        {empty, {"não está instalado na pasta " + empty}},
    };
    MessageRecorder messages;
    // The untouched folder passes without a box, so the failures below come from the variable
    // alone.
    EXPECT_TRUE(VerificaPastaInstalacao());
    EXPECT_THAT(messages.Boxes(), testing::IsEmpty());
    for (const auto& [root, told] : kCases) {
        messages.Clear();
        // An empty value is reported like a variable that is not defined.
        setenv("ZQECF_ROOT", root.c_str(), 1);
        EXPECT_FALSE(VerificaPastaInstalacao()) << root;
        // Put back before any assertion, since a failing ASSERT_EQ leaves the test and later tests
        // would run with the wrong folder.
        setenv("ZQECF_ROOT", installed.c_str(), 1);
        const std::vector<CaixaMensagem> boxes = messages.Boxes();
        ASSERT_EQ(boxes.size(), 1u) << root;
        EXPECT_EQ(boxes[0].estilo.icone, IconeCaixa::Erro) << root;
        for (const std::string& text : told)
            EXPECT_THAT(boxes[0].texto, testing::HasSubstr(text)) << root;
        EXPECT_THAT(boxes[0].texto, testing::HasSubstr("ZQECF_ROOT=pasta")) << root;
    }
}
class DeadHost : public MainWindow {
protected:
    // Needs a host that can be killed, which the default Host::InProcess is not used for.
    DeadHost() : MainWindow(Host::Real) {}
};

// A host that is gone is replaced at the next call: the call that finds it gone, when the connection has not seen it
// go yet, says so plainly, and the one after it is served by a new host. Neither freezes the window.
TEST_F(DeadHost, IsToldAtMostOnceAndANewHostServesTheNextCall) {
    CCFJanelaPrincipal window(session);
    screen.Show(window);
    // The first look-up shows that the host was serving before it is killed.
    screen.OnNextModal([this](QWidget& lookUp) {
        EXPECT_EQ(DeQt(lookUp.windowTitle()), "Consulta de Clientes");
        screen.Press(Qt::Key_Escape);
    });
    Action(window, "Clientes").trigger();
    shop.RealHost().Kill();

    bool opened = false;
    // Set once for both triggers: if the first brings only the message, this is still waiting for
    // the second.
    screen.OnNextModal([&](QWidget& lookUp) {
        EXPECT_EQ(DeQt(lookUp.windowTitle()), "Consulta de Clientes");
        opened = true;
        screen.Press(Qt::Key_Escape);
    });
    const auto start = platform::Uptime();
    Action(window, "Clientes").trigger();
    EXPECT_LT(platform::Uptime() - start, std::chrono::seconds(10));
    // Both outcomes are right: the call was served by a new host, or it told of the failure in one
    // message and the next call is served.
    if (!opened) {
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_THAT(messages.Texts()[0], testing::StartsWith("O servidor de dados não responde (erro 0x800706BA)."));
        Action(window, "Clientes").trigger();
    }
    EXPECT_TRUE(opened);
    EXPECT_LE(messages.Texts().size(), 1u);
}

}  // namespace
