/*
 * Builds the main window from a table of menu items. Each item becomes an action in the menu it
 * names, enabled by the user's rights and by its own condition, and it runs its function on the
 * session. Items with an icon also go to the tool bar. The session must already be open with its
 * rights read, because the menus are settled once in the constructor; the destructor ends the
 * session on its connection.
 */
#include "programs/zqecf/JanelaPrincipal.h"

#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <algorithm>

#include "base/settings/Registro.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "programs/zqecf/Inicio.h"
#include "ui/framework/dialogo/CFAplicacao.h"
#include "ui/framework/dialogo/Layout.h"
#include "ui/framework/dialogo/TextoQt.h"

namespace {

constexpr std::string_view kMenuArquivo = "&Arquivo";
constexpr int kColunas = 100;
constexpr int kLinhas = 30;

// The caption without its mnemonic and dots, for tests and tool tips.
std::string GetNomeAcao(std::string_view legenda) {
    // "Sai&r" becomes "Sair", and "&Abrir..." becomes "Abrir".
    return Apara(RemoveCaracteres(legenda, "&."));
}

}  // namespace

CCFJanelaPrincipal::CCFJanelaPrincipal(CSessaoZQECF& sessao, std::span<const ItemMenu> itens) : m_sessao(sessao) {
    setWindowTitle(ParaQt(GetNomeSistema(TipoSistema::ZQECF) + " - " + sessao.empresa.GetRazaoSocial()));
    auto* centro = CriaParaQt<QLabel>(ParaQt(sessao.empresa.GetRazaoSocial()));
    // As plain text, a company name that contains markup characters is shown as written; a label
    // would otherwise guess the format.
    centro->setTextFormat(Qt::PlainText);
    centro->setAlignment(Qt::AlignCenter);
    centro->setEnabled(false);
    setCentralWidget(centro);
    // The size follows the font: 100 digits wide and 30 lines high, so it scales with the user's
    // settings.
    resize(fontMetrics().horizontalAdvance(u'0') * kColunas, fontMetrics().lineSpacing() * kLinhas);

    MontaMenus(itens);
    m_status.SetMostrarFlags(PainelStatus::Usuario | PainelStatus::CapsLock | PainelStatus::NumLock |
                             PainelStatus::Semaforo);
    m_status.Cria(*this);
    m_status.SetUsuarioBase(sessao.usuario.GetApelido(), sessao.GetEmpresa());
}

CCFJanelaPrincipal::~CCFJanelaPrincipal() {
    m_sessao.GetConexoes()->EncerraSessao();
}

namespace {

// The menu of that title in the bar or in another menu, added at its end when it is not there yet.
template <class Pai>
QMenu& GetMenuEm(Pai& pai, std::string_view nome) {
    // Titles are compared with their mnemonic, so "&Arquivo" and "Arquivo" would be two menus.
    const QString titulo = ParaQt(nome);
    for (QAction* acao : pai.actions())
        if (acao->menu() && acao->text() == titulo)
            return *acao->menu();
    QMenu* menu = pai.addMenu(titulo);
    menu->setObjectName(ParaQt(GetNomeAcao(nome)));
    return *menu;
}

// A submenu none of whose lines may be chosen is greyed itself, instead of opening on greyed lines only.
void DesabilitaSubmenusSemEscolha(QMenu& menu) {
    for (QAction* acao : menu.actions()) {
        QMenu* const submenu = acao->menu();
        if (submenu == nullptr)
            continue;
        // The inner levels come first, since a submenu greyed there no longer counts as a line
        // that may be chosen in its parent. A submenu with no lines is greyed as well.
        DesabilitaSubmenusSemEscolha(*submenu);
        const QList<QAction*> linhas = submenu->actions();
        acao->setEnabled(
            std::ranges::any_of(linhas, [](QAction* linha) { return !linha->isSeparator() && linha->isEnabled(); }));
    }
}

}  // namespace

QMenu& CCFJanelaPrincipal::GetMenu(std::string_view nome) {
    return GetMenuEm(*menuBar(), nome);
}

QMenu& CCFJanelaPrincipal::GetMenu(const LugarMenu& lugar) {
    QMenu& menu = GetMenu(lugar.menu);
    return lugar.submenu.empty() ? menu : GetMenuEm(menu, lugar.submenu);
}

void CCFJanelaPrincipal::MontaMenus(std::span<const ItemMenu> itens) {
    // Created before the items so that it stands first in the bar, whichever menu the table names
    // first.
    GetMenu(kMenuArquivo);
    std::vector<QAction*> botoes;
    for (const ItemMenu& item : itens) {
        QMenu& menu = GetMenu(item.menu);
        if (item.legenda == "-") {
            menu.addSeparator();
            continue;
        }
        QAction* acao = menu.addAction(ParaQt(item.legenda));
        acao->setObjectName(ParaQt(GetNomeAcao(item.legenda)));
        // The condition is asked only when the user has the right; an item without a condition
        // depends on the right alone.
        acao->setEnabled(item.direito.Permite(m_sessao.direitos.GetDados()) &&
                         (item.oferece == nullptr || item.oferece(m_sessao)));
        if (!item.teclas.empty())
            acao->setShortcuts(QKeySequence::listFromString(ParaQt(item.teclas), QKeySequence::PortableText));
        // The function is copied into the lambda, so the click does not need the table of items.
        // Naming this as context drops the connection when the window is destroyed.
        QObject::connect(acao, &QAction::triggered, this, [this, abre = item.abre] { abre(m_sessao); });
        if (!item.icone.empty()) {
            acao->setIcon(GetIcone(item.icone));
            botoes.push_back(acao);
        }
    }
    // Runs once all items are in place, as a later line could make a submenu usable. The menus of
    // the bar itself are not greyed.
    for (QAction* menu : menuBar()->actions())
        if (menu->menu())
            DesabilitaSubmenusSemEscolha(*menu->menu());
    QMenu& arquivo = GetMenu(kMenuArquivo);
    // Without items above it, the exit line needs no separator.
    if (!arquivo.isEmpty())
        arquivo.addSeparator();
    QAction* sair = arquivo.addAction(u"Sai&r"_qs);
    sair->setObjectName(u"Sair"_qs);
    sair->setIcon(GetIcone("application-exit"));
    // Leaves by closing the window, so the exit line and the window's own close button take the
    // same path.
    QObject::connect(sair, &QAction::triggered, this, &QWidget::close);
    botoes.insert(botoes.begin(), {sair, nullptr});
    m_ferramentas.CreateAndLoadStd(*this, botoes);
}
