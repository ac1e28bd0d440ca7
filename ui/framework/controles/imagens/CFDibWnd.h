#pragma once

#include <QWidget>
#include <string>
#include <string_view>

#include "ui/framework/controles/imagens/CFBitmapLoader.h"

// Shows a BMP file at its own size in the middle of a plain background; what does not fit is cut.
class CCFDibWnd : public QWidget {
public:
    // False leaves only the background, and an empty GetBitmap.
    bool SetBitmap(std::string_view arquivo);
    std::string GetBitmap() const { return m_arquivo; }
    // An invalid colour, as at first, is that of a button.
    void SetCorFundo(QColor cor);

    QSize sizeHint() const override { return m_bitmap.GetTamanho(); }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::string m_arquivo;
    CCFBitmapLoader m_bitmap;
    QColor m_corFundo;
};
