/*
 * Fills a tool bar from a list of actions and can dress its buttons from a single picture strip.
 * LoadBitmapA recolours the strip to the desktop's palette, cuts it into equal pieces and
 * remembers its name, so that changeEvent can load it again when the palette changes. The actions
 * must be added first, as their number decides the cut.
 */
#include "ui/framework/barras/CFZQToolBar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>

#include "ui/framework/dialogo/TextoQt.h"

QImage CFZQLoadMappedBitmapFromRes(std::string_view recurso, std::span<const CFZQ_SYSTEM_COLORMAP> mapa) {
    // In this format each pixel is a 32-bit QRgb, which the cast of the scan line below relies on.
    // A picture that can't be loaded stays null and has no lines to visit.
    QImage figura = QImage(ParaQt(recurso)).convertToFormat(QImage::Format_RGB32);
    const QPalette paleta = QGuiApplication::palette();
    for (int y = 0; y < figura.height(); ++y) {
        for (QRgb& ponto : std::span(reinterpret_cast<QRgb*>(figura.scanLine(y)), figura.width())) {
            // The mask drops the alpha byte, as the map's colours have none. Each pixel is
            // replaced at most once, so a new colour is not mapped again.
            const auto par = std::ranges::find(mapa, ponto & RGB_MASK, &CFZQ_SYSTEM_COLORMAP::cor);
            if (par != mapa.end())
                ponto = paleta.color(par->corSistema).rgb();
        }
    }
    return figura;
}

void CCFZQToolBar::CreateAndLoadStd(QMainWindow& pai, std::span<QAction* const> botoes) {
    setObjectName(ParaQt("ferramentas"));
    setWindowTitle(ParaQt("Barra de Ferramentas"));
    for (QAction* botao : botoes) {
        if (botao)
            addAction(botao);
        else
            addSeparator();
    }
    pai.addToolBar(this);
}

bool CCFZQToolBar::LoadBitmapA(std::string_view recurso) {
    constexpr CFZQ_SYSTEM_COLORMAP kCinzas[] = {
        {QPalette::ButtonText, 0x000000},
        {QPalette::Dark, 0x808080},
        {QPalette::Button, 0xC0C0C0},
        {QPalette::Light, 0xFFFFFF},
    };
    const QImage tira = CFZQLoadMappedBitmapFromRes(recurso, kCinzas);
    QList<QAction*> botoes = actions();
    // Separators have no picture in the strip, so they must not count in the cut.
    botoes.removeIf([](const QAction* botao) { return botao->isSeparator(); });
    // Also covers a picture that failed to load, whose width is 0, and keeps the division below
    // from dividing by zero. The icons in place stay untouched. A strip 160 wide for 10 buttons
    // gives pieces 16 wide.
    if (botoes.isEmpty() || tira.width() < botoes.size())
        return false;
    const QSize tamanho(tira.width() / botoes.size(), tira.height());
    setIconSize(tamanho);
    for (int i = 0; i < botoes.size(); ++i)
        botoes[i]->setIcon(QPixmap::fromImage(tira.copy(QRect({i * tamanho.width(), 0}, tamanho))));
    m_recurso = recurso;
    return true;
}

void CCFZQToolBar::changeEvent(QEvent* evento) {
    // Starts from the resource again, since the greys in the current icons are already replaced.
    // The copy keeps the argument from pointing into m_recurso, which LoadBitmapA assigns.
    if (evento->type() == QEvent::PaletteChange && !m_recurso.empty())
        LoadBitmapA(std::string(m_recurso));
    QToolBar::changeEvent(evento);
}
