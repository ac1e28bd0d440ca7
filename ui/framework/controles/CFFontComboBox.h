#pragma once

#include <QComboBox>
#include <QLabel>

// The machine's fonts, which serve the screen and the printers alike. While the list is open, the highlighted name is
// shown beside it in its own font.
class CCFFontComboBox : public QComboBox {
public:
    CCFFontComboBox();

    void ReloadFonts();
    // Whether an item begins with the text, in any case.
    bool TaOK() const { return TemItemComecando(currentText()); }

    void hidePopup() override;

private:
    bool TemItemComecando(const QString& texto) const { return findText(texto, Qt::MatchStartsWith) >= 0; }
    void MostraAmostra(int indice);

    QLabel m_amostra{this, Qt::ToolTip};
};
