#pragma once

#include <QImage>
#include <QToolBar>
#include <span>
#include <string>
#include <string_view>

class QMainWindow;

struct CFZQ_SYSTEM_COLORMAP {
    QPalette::ColorRole corSistema;
    QRgb cor;
};

// Loads a picture with each colour of the map replaced by the desktop's current one. Null when it can't be loaded.
QImage CFZQLoadMappedBitmapFromRes(std::string_view recurso, std::span<const CFZQ_SYSTEM_COLORMAP> mapa);

// The tool bar of a main window: flat buttons with tool tips, which the user may dock on any side.
class CCFZQToolBar : public QToolBar {
public:
    // A null action is a separator. The actions stay the caller's.
    void CreateAndLoadStd(QMainWindow& pai, std::span<QAction* const> botoes);

    // In place of the actions' own icons: a strip with one picture for each button, drawn in the four standard greys,
    // which follow the desktop's colours from then on. False when it can't be loaded.
    bool LoadBitmapA(std::string_view recurso);

protected:
    void changeEvent(QEvent* evento) override;

private:
    std::string m_recurso;
};
