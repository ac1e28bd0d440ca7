#pragma once

#include <QImage>
#include <QStyledItemDelegate>

// Draws a number so that the decimal commas of its column stand in line. Further decimals are cut, not rounded, and a
// number that doesn't fit becomes a row of '#'.
class CCFCelulaValor : public QStyledItemDelegate {
public:
    struct Disposicao {
        QString texto;
        int x;
    };

    CCFCelulaValor(QObject* grade, int casasDecimais) : QStyledItemDelegate(grade), m_casasDecimais(casasDecimais) {}

    int GetQtdCasasDecimais() const { return m_casasDecimais; }
    // What is drawn in the area, and from where.
    Disposicao Dispoe(const QString& valor, const QFontMetrics& fonte, QRect area, Qt::Alignment alinhamento) const;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& celula) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& celula) const override;

private:
    struct Medida {
        qsizetype virgula;     // where the decimal part begins: the size of the text when it has none
        qsizetype reservados;  // characters of the decimal part that its width is kept for, with the comma
        int largura;
    };
    Medida Mede(const QString& valor, const QFontMetrics& fonte) const;

    int m_casasDecimais;
};

// Draws one image of a strip at the cell's top left corner: the one whose index is the cell's text, or none for -1.
// White is the grid's background.
class CCFBitmapCell : public QStyledItemDelegate {
public:
    CCFBitmapCell(QObject* grade, QImage tira, int imagens);

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& celula) const override;

private:
    QPixmap m_tira;
    QSize m_imagem;
};
