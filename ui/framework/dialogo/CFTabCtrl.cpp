#include "ui/framework/dialogo/CFTabCtrl.h"

#include <QMouseEvent>
#include <QTabBar>

#include "ui/framework/dialogo/CFDialog.h"
#include "ui/framework/dialogo/Foco.h"

CCFTabCtrl::CCFTabCtrl() {
    setFocusProxy(nullptr);
    setFocusPolicy(Qt::TabFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    tabBar()->installEventFilter(this);
}

void CCFTabCtrl::IncluiPasta(QWidget& pagina, std::string_view nome, int posicao) {
    posicao = insertTab(posicao, &pagina, ParaQt(nome));
    if (pagina.objectName().isEmpty())
        pagina.setObjectName(ParaQt("ZQTAB_" + std::to_string(posicao)));
    if (auto* dialogo = dynamic_cast<CCFDialog*>(&pagina))
        dialogo->Cria();
}

void CCFTabCtrl::RemovePasta(int posicao) {
    const bool selecionada = posicao == currentIndex();
    removeTab(posicao);
    if (selecionada && count() > 0 && !TaHabilitado(currentIndex()) &&
        !SelecionaPastaOrdem(CFTabCtrl_OrdemPasta::Proxima))
        SelecionaPastaOrdem(CFTabCtrl_OrdemPasta::Anterior);
}

// Qt's own flag would also move the selection, so the tab's data says whether it is disabled.
bool CCFTabCtrl::TaHabilitado(int posicao) const {
    return posicao >= 0 && posicao < count() && !tabBar()->tabData(posicao).toBool();
}

void CCFTabCtrl::HabilitaPasta(int posicao, bool habilita) {
    if (TaHabilitado(posicao) == habilita)
        return;
    tabBar()->setTabData(posicao, !habilita);
    tabBar()->setTabTextColor(posicao, habilita ? QColor() : palette().color(QPalette::Disabled, QPalette::WindowText));
}

void CCFTabCtrl::HabilitaPasta(int posicao, bool habilita, CFTabCtrl_OrdemPasta ordem) {
    HabilitaPasta(posicao, habilita);
    if (!habilita && posicao == currentIndex())
        SelecionaPastaOrdem(ordem);
}

bool CCFTabCtrl::PegaIndexPastaNome(std::string_view nome, int& indice) const {
    for (int i = 0; i < count(); ++i) {
        if (DeQt(tabText(i)) == nome) {
            indice = i;
            return true;
        }
    }
    return false;
}

bool CCFTabCtrl::SelecionaPasta(int posicao) {
    if (posicao < 0 || posicao >= count())
        return false;
    if (posicao != currentIndex() && !TaHabilitado(posicao))
        return SelecionaPastaSequencia(posicao > currentIndex());
    setCurrentIndex(posicao);
    return true;
}

bool CCFTabCtrl::SelecionaPastaNome(std::string_view nome) {
    int indice = 0;
    return PegaIndexPastaNome(nome, indice) && SelecionaPasta(indice);
}

bool CCFTabCtrl::SelecionaPastaOrdem(CFTabCtrl_OrdemPasta ordem) {
    const auto seleciona = [this](int inicio, int passo) {
        for (int i = inicio; i >= 0 && i < count(); i += passo)
            if (TaHabilitado(i))
                return SelecionaPasta(i);
        return false;
    };
    switch (ordem) {
        case CFTabCtrl_OrdemPasta::Primeira: return seleciona(0, 1);
        case CFTabCtrl_OrdemPasta::Ultima: return seleciona(count() - 1, -1);
        case CFTabCtrl_OrdemPasta::Proxima: return seleciona(currentIndex() + 1, 1);
        case CFTabCtrl_OrdemPasta::Anterior: return seleciona(currentIndex() - 1, -1);
    }
    return false;
}

bool CCFTabCtrl::SelecionaPastaSequencia(bool proxima) {
    return SelecionaPastaOrdem(proxima ? CFTabCtrl_OrdemPasta::Proxima : CFTabCtrl_OrdemPasta::Anterior);
}

bool CCFTabCtrl::MudaPasta(bool anterior, bool circular) {
    return SelecionaPastaSequencia(!anterior) ||
           (circular && SelecionaPastaOrdem(anterior ? CFTabCtrl_OrdemPasta::Ultima : CFTabCtrl_OrdemPasta::Primeira));
}

void CCFTabCtrl::FocaPastaSelecionada(bool ultimaParada) {
    QWidget* const pagina = currentWidget();
    if (QWidget* parada = pagina ? GetProximaParada(*pagina, nullptr, ultimaParada).controle : nullptr)
        AplicarFocus(parada, ultimaParada);
    else
        setFocus();
}

void CCFTabCtrl::focusInEvent(QFocusEvent*) {
    if (QWidget* pagina = currentWidget())
        if (QWidget* parada = GetProximaParada(*pagina, nullptr, false).controle)
            parada->setFocus(Qt::TabFocusReason);
}

// Reached from a page that is no CCFTabDialog, or that has no stop. Qt's handling would select disabled pages.
void CCFTabCtrl::keyPressEvent(QKeyEvent* evento) {
    const ClasseTecla classe = ClassificaTecla({*this, *evento});
    if (classe == ClasseTecla::ProximaPasta || classe == ClasseTecla::PastaAnterior)
        MudaPasta(classe == ClasseTecla::PastaAnterior, true);
    else
        evento->ignore();
}

bool CCFTabCtrl::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return !TaHabilitado(tabBar()->tabAt(static_cast<QMouseEvent*>(evento)->position().toPoint()));
        case QEvent::Wheel:
        case QEvent::Shortcut: return true;
        default: return QTabWidget::eventFilter(objeto, evento);
    }
}
