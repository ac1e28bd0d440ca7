/*
 * Draws the panels of a main window's status bar and lets other threads change some of them. The
 * static operations go through Posta, which queues the change for the bar registered in g_barra,
 * so the widgets are touched only on the bar's own thread. Cria builds the panels that the flags
 * select and registers the bar as its last step; the destructor removes it again. The lock keys
 * are not reported to the bar but polled by a timer.
 */
#include "ui/framework/barras/CFZQStatusBar.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPainter>
#include <QRegularExpression>
#include <QThread>
#include <mutex>

#include "ui/framework/dialogo/Layout.h"
#include "ui/framework/dialogo/TextoQt.h"
#include "ui/framework/sistema/AreaTrabalho.h"

namespace {

// The time between two looks at the lock keys, so a change may show a quarter of a second late.
constexpr std::chrono::milliseconds kIntervaloTravas{250};
constexpr QSize kTamanhoSemaforo{38, 14};
constexpr QSize kTamanhoFiltro{14, 14};

// Guards g_barra, which is written by Cria and the destructor and read from whatever thread calls
// a static operation.
std::mutex g_trava;
CCFZQStatusBar* g_barra = nullptr;

// Qt drops what is still queued for a bar when that is destroyed.
template <class Operacao>
void Posta(Operacao operacao) {
    // Held until the call is queued. The destructor takes the same lock, so the bar can't go away
    // between the test and the post. The operation itself runs later, outside the lock, even when
    // the caller is on the bar's thread.
    const std::scoped_lock trava(g_trava);
    if (g_barra)
        QMetaObject::invokeMethod(
            g_barra, [barra = g_barra, operacao] { operacao(*barra); }, Qt::QueuedConnection);
}

// The pointer is used after the lock is released. That holds only because it is given to the bar's
// own thread, where a widget is also destroyed; other threads get null.
CCFZQStatusBar* GetBarraDestaThread() {
    const std::scoped_lock trava(g_trava);
    return g_barra && g_barra->thread() == QThread::currentThread() ? g_barra : nullptr;
}

template <class Desenho>
void Desenha(QLabel& painel, QSize tamanho, Desenho desenho) {
    // The picture is made in device pixels but drawn in logical ones: at a ratio of 2, a size of
    // 38 x 14 gives 76 x 28 pixels, and the drawing code still works with 38 x 14. The ratio has
    // to be set before the painter opens the picture.
    QPixmap figura(tamanho * painel.devicePixelRatio());
    figura.setDevicePixelRatio(painel.devicePixelRatio());
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    desenho(pintor);
    pintor.end();
    painel.setPixmap(figura);
}

// Fonts and colours are undone separately, so their tags need not nest.
class EstiloTexto {
public:
    // Expects the tag in upper case and without its brackets. "/C" is tested before the general
    // slash because colours have a list of their own.
    void Aplica(const QString& marca) {
        if (marca == u"/C")
            Desempilha(m_cores);
        else if (marca.startsWith(u'/'))
            Desempilha(m_fontes);
        else if (marca.startsWith(u'C'))
            m_cores << u"color:#%1;"_qs.arg(marca.mid(1));
        else
            m_fontes << (marca == u"B"   ? u"font-weight:bold;"_qs
                         : marca == u"I" ? u"font-style:italic;"_qs
                                         : u"text-decoration:underline;"_qs);
    }

    QString Veste(const QString& trecho) const {
        if (trecho.isEmpty())
            return {};
        // All open font styles apply together, but only the innermost colour does; with none open,
        // value() is asked for index -1 and gives an empty string. The text is escaped so that a
        // "<" in it is shown and not read as markup, and white-space:pre keeps runs of blanks.
        return u"<span style=\"white-space:pre;%1%2\">%3</span>"_qs.arg(
            m_fontes.join(QString()), m_cores.value(m_cores.size() - 1), trecho.toHtmlEscaped());
    }

private:
    static void Desempilha(QStringList& pilha) {
        // A closing tag with nothing open is ignored.
        if (!pilha.isEmpty())
            pilha.removeLast();
    }

    QStringList m_fontes;
    QStringList m_cores;
};

}  // namespace

// Cuts the text at each mark and dresses the piece before it in the styles open at that point.
// "[[" and "]]" come first in the pattern, so "[[B]" is shown as "[B]" and does not start bold.
QString FormataTextoAplicacao(std::string_view texto) {
    static const QRegularExpression kMarca(uR"(\[\[|\]\]|\[(/?[BIU]|/C|C[0-9A-F]{6})\])"_qs,
                                           QRegularExpression::CaseInsensitiveOption);
    const QString origem = ParaQt(texto).remove(u'\r');
    EstiloTexto estilo;
    QString formatado;
    qsizetype inicio = 0;
    for (const QRegularExpressionMatch& marca : kMarca.globalMatch(origem)) {
        const bool colchete = !marca.hasCaptured(1);
        // For a doubled bracket the piece is one character longer and so takes in the first
        // bracket. In "a[[b" the mark starts at 1, the piece is "a[", and the next one starts at 3
        // with "b".
        formatado += estilo.Veste(origem.mid(inicio, marca.capturedStart() - inicio + colchete));
        if (!colchete)
            estilo.Aplica(marca.captured(1).toUpper());
        inicio = marca.capturedEnd();
    }
    return formatado + estilo.Veste(origem.mid(inicio));
}

CCFZQStatusBar::~CCFZQStatusBar() {
    const std::scoped_lock trava(g_trava);
    // A bar created later may have taken the place already, and must keep it.
    if (g_barra == this)
        g_barra = nullptr;
}

void CCFZQStatusBar::Cria(QMainWindow& pai) {
    // The order of the rows is the order of the panels from left to right; the bits only select
    // them.
    const std::tuple<uint32_t, QLabel&, std::string_view, std::string_view> paineis[] = {
        {PainelStatus::TextoAplicacao, m_textoAplicacao, "textoAplicacao", ""},
        {PainelStatus::Texto, m_texto, "texto", ""},
        {PainelStatus::Usuario, m_usuario, "usuario", ""},
        {PainelStatus::Filtro, m_filtro, "filtro", ""},
        {PainelStatus::CapsLock, m_capsLock, "capsLock", "CAP"},
        {PainelStatus::NumLock, m_numLock, "numLock", "NUM"},
        {PainelStatus::ScrollLock, m_scrollLock, "scrollLock", "SCRL"},
        {PainelStatus::Semaforo, m_semaforo, "semaforo", ""},
    };
    for (const auto& [bit, painel, nome, texto] : paineis) {
        // Only the application text is markup. The others are plain, so a user or company name
        // containing tags is shown literally.
        painel.setTextFormat(bit == PainelStatus::TextoAplicacao ? Qt::RichText : Qt::PlainText);
        painel.setText(ParaQt(texto));
        if (m_mostrarFlags & bit)
            addPermanentWidget(Controle(painel, nome).controle);
    }
    pai.setStatusBar(this);
    MostraSemaforo(m_corSemaforo);
    MostraFiltro(m_filtroAtivado);
    MostraTravas();
    connect(&m_relogioTravas, &QTimer::timeout, this, [this] { MostraTravas(); });
    m_relogioTravas.start(kIntervaloTravas);

    // Registered last, so an operation from another thread never reaches a bar whose panels are
    // still being built. Until then the static operations miss this bar.
    const std::scoped_lock trava(g_trava);
    g_barra = this;
}

void CCFZQStatusBar::SetUsuarioBase(std::string_view usuario, std::string_view empresa) {
    QString texto = ParaQt("Usuário: ") + ParaQt(usuario);
    if (!empresa.empty())
        texto += ParaQt("  Empresa: ") + ParaQt(empresa);
    m_usuario.setText(texto);
}

void CCFZQStatusBar::SetTextoPainel(std::string_view texto) {
    m_texto.setText(ParaQt(texto));
}

void CCFZQStatusBar::SetCorSemaforo(CorSemaforo cor) {
    Posta([cor](CCFZQStatusBar& barra) { barra.MostraSemaforo(cor); });
    // Posta has released the lock by now, which matters because this call takes it again and
    // std::mutex is not recursive.
    CCFZQStatusBar* const barra = GetBarraDestaThread();
    if (barra && cor == CorSemaforo::Vermelho) {
        // Through the queue, or a green that is still in it would come after.
        QCoreApplication::sendPostedEvents(barra, QEvent::MetaCall);
        // Paints at once. An update() would wait for the event loop, which the long operation is
        // about to hold up.
        barra->repaint();
    }
}

// FiltroAtivado gives the new value only after the queued call has run, not as soon as this
// returns.
void CCFZQStatusBar::AtivaFiltro(int indice) {
    Posta([indice](CCFZQStatusBar& barra) { barra.MostraFiltro(indice); });
}

void CCFZQStatusBar::SetTextoAplicacao(std::string_view texto) {
    // Formatted on the caller's thread. The queued call carries its own string, as the characters
    // behind the view may be gone when it runs.
    Posta([formatado = FormataTextoAplicacao(texto)](CCFZQStatusBar& barra) {
        barra.m_textoAplicacao.setText(formatado);
    });
}

void CCFZQStatusBar::MostraSemaforo(CorSemaforo cor) {
    // Without its panel the colour is not even stored, so GetCorSemaforo keeps the earlier one.
    // MostraFiltro, in contrast, stores its value in any case.
    if (!(m_mostrarFlags & PainelStatus::Semaforo))
        return;
    m_corSemaforo = cor;
    Desenha(m_semaforo, kTamanhoSemaforo, [&](QPainter& pintor) {
        constexpr QRgb kLuzes[] = {0x2EC27E, 0xF6D32D, 0xED333B};
        constexpr QRgb kApagada = 0x5E5C64;
        constexpr QRgb kCaixa = 0x241F31;
        // With 38 x 14 the radius is 7 and the step (38 - 14) / 2 = 12, which puts the lamps'
        // centres at 7, 19 and 31, each drawn with a radius of 5.
        const qreal raio = kTamanhoSemaforo.height() / 2.0;
        const qreal passo = (kTamanhoSemaforo.width() - 2 * raio) / 2;
        pintor.setBrush(QColor(kCaixa));
        pintor.drawRoundedRect(QRect({}, kTamanhoSemaforo), raio, raio);
        for (int luz = 0; luz < std::ssize(kLuzes); ++luz) {
            // The colour's value is the index of its lamp, so the order of kLuzes must follow
            // CorSemaforo.
            pintor.setBrush(QColor(luz == static_cast<int>(cor) ? kLuzes[luz] : kApagada));
            pintor.drawEllipse(QPointF(raio + luz * passo, raio), raio - 2, raio - 2);
        }
    });
}

void CCFZQStatusBar::MostraFiltro(int indice) {
    m_filtroAtivado = indice;
    Desenha(m_filtro, kTamanhoFiltro, [&](QPainter& pintor) {
        constexpr QPoint kFunil[] = {{0, 1}, {14, 1}, {9, 7}, {9, 14}, {5, 11}, {5, 7}};
        // Any number but 0 counts as an active filter.
        pintor.setBrush(indice != 0 ? palette().highlight() : palette().mid());
        pintor.drawPolygon(kFunil, std::size(kFunil));
    });
}

// The panels' texts never change; a lock that is off is shown as a disabled, greyed label.
void CCFZQStatusBar::MostraTravas() {
    const TravasTeclado travas = GetTravasTeclado();
    m_capsLock.setEnabled(travas.maiusculas);
    m_numLock.setEnabled(travas.numeros);
    m_scrollLock.setEnabled(travas.rolagem);
}
