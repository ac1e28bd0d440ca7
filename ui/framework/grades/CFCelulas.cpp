#include "ui/framework/grades/CFCelulas.h"

#include <QApplication>
#include <QBitmap>
#include <QPainter>

namespace {

constexpr int kMaximoSustenidos = 58;
constexpr int kMargemTexto = 3;
// Where a strip's image is drawn in its cell.
constexpr QPoint kCantoImagem{1, 3};

}  // namespace

// The integer part, and the width of the decimals even where the value has fewer: a column's commas line up.
CCFCelulaValor::Medida CCFCelulaValor::Mede(const QString& valor, const QFontMetrics& fonte) const {
    const qsizetype virgula = valor.contains(u',') ? valor.lastIndexOf(u',') : valor.size();
    const qsizetype reservados = m_casasDecimais > 0 ? m_casasDecimais + 1 : 0;
    return {
        virgula, reservados,
        fonte.horizontalAdvance(valor.left(virgula)) + fonte.horizontalAdvance(u",D8888888888"_qs.left(reservados))};
}

CCFCelulaValor::Disposicao CCFCelulaValor::Dispoe(const QString& valor, const QFontMetrics& fonte, QRect area,
                                                  Qt::Alignment alinhamento) const {
    const auto [virgula, reservados, largura] = Mede(valor, fonte);
    if (largura >= area.width()) {
        const int cabem = (area.width() - 2) / (fonte.horizontalAdvance(u'#') + 1);
        const QString sustenidos(std::clamp(cabem, 0, kMaximoSustenidos), u'#');
        return {sustenidos, area.left() + (area.width() - fonte.horizontalAdvance(sustenidos)) / 2};
    }
    const int folga = area.width() - largura;
    const int recuo = alinhamento & Qt::AlignRight ? folga : alinhamento & Qt::AlignHCenter ? folga / 2 : 0;
    // Without decimals a lone comma still shows; digits after it never do.
    const qsizetype mostrados = reservados > 0 ? reservados : valor.size() - virgula == 1 ? 1 : 0;
    return {valor.left(virgula + mostrados), area.left() + recuo};
}

// One pixel more than the text takes, and the margins: a cell that shows '#' is always one that its column is too
// narrow for, so the grid's tip tells its value.
QSize CCFCelulaValor::sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& celula) const {
    QStyleOptionViewItem item = opcao;
    initStyleOption(&item, celula);
    const QSize texto = QStyledItemDelegate::sizeHint(opcao, celula);
    return {Mede(item.text, item.fontMetrics).largura + 1 + 2 * kMargemTexto, texto.height()};
}

void CCFCelulaValor::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& celula) const {
    QStyleOptionViewItem item = opcao;
    initStyleOption(&item, celula);
    const QString valor = std::exchange(item.text, {});
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &item, pintor, item.widget);

    QRect area = item.rect.adjusted(kMargemTexto, 0, -kMargemTexto, 0);
    const auto [texto, x] = Dispoe(valor, item.fontMetrics, area, item.displayAlignment);
    area.setLeft(x);
    pintor->save();
    pintor->setFont(item.font);
    pintor->setPen(
        item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    pintor->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, texto);
    pintor->restore();
}

CCFBitmapCell::CCFBitmapCell(QObject* grade, QImage tira, int imagens)
    : QStyledItemDelegate(grade), m_tira(QPixmap::fromImage(tira)), m_imagem(tira.width() / imagens, tira.height()) {
    m_tira.setMask(m_tira.createMaskFromColor(Qt::white));
}

void CCFBitmapCell::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& celula) const {
    pintor->fillRect(opcao.rect, opcao.palette.base());
    const int imagem = celula.data().toInt();
    if (imagem >= 0)
        pintor->drawPixmap(opcao.rect.topLeft() + kCantoImagem, m_tira,
                           QRect({imagem * m_imagem.width(), 0}, m_imagem));
}
