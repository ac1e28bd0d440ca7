#include "ui/framework/dialogo/CFTrabalhoLongo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QProgressBar>

#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "ui/framework/dialogo/CFDialog.h"
#include "ui/framework/dialogo/Layout.h"
#include "ui/framework/dialogo/TextoQt.h"

namespace {

constexpr auto kNomeLinha = "trabalho";
// Often enough for a key to be taken at once, seldom enough to cost nothing beside the work.
constexpr auto kIntervaloAtendimento = std::chrono::milliseconds(100);

}  // namespace

CCFTrabalhoLongo::CCFTrabalhoLongo(CCFDialog& dialogo, CCFBufferDados& conexao)
    : m_dialogo(dialogo), m_conexao(conexao), m_anterior(&conexao.GetProgresso()) {
    // One row under the dialog's controls, made once and shown again by each work.
    m_linha = dialogo.findChild<QWidget*>(ParaQt(kNomeLinha), Qt::FindDirectChildrenOnly);
    if (!m_linha) {
        m_linha = CriaParaQt<QWidget>(&dialogo);
        m_linha->setObjectName(ParaQt(kNomeLinha));
        auto* linha = CriaParaQt<QHBoxLayout>(m_linha.data());
        linha->setContentsMargins(0, 0, 0, 0);
        auto* etapa = CriaParaQt<QLabel>();
        etapa->setObjectName(u"etapa"_qs);
        // The message of a stopped work is longer than a narrow dialog.
        etapa->setWordWrap(true);
        auto* barra = CriaParaQt<QProgressBar>();
        barra->setObjectName(u"progresso"_qs);
        linha->addWidget(etapa);
        linha->addWidget(barra, 1);
        if (auto* grade = qobject_cast<QGridLayout*>(dialogo.layout()))
            grade->addWidget(m_linha, grade->rowCount(), 0, 1, std::max(1, grade->columnCount()));
    }
    m_etapa = m_linha->findChild<QLabel*>(u"etapa"_qs);
    m_barra = m_linha->findChild<QProgressBar*>(u"progresso"_qs);
    m_etapa->clear();
    m_etapa->setMinimumHeight(0);
    m_barra->setRange(0, 0);
    m_barra->show();
    m_linha->show();
    m_conexao.SetProgresso(this);
    qApp->installEventFilter(this);
    Atende();
}

CCFTrabalhoLongo::~CCFTrabalhoLongo() {
    qApp->removeEventFilter(this);
    m_conexao.SetProgresso(m_anterior == &ProgressoNenhum() ? nullptr : m_anterior);
    if (!m_linha)
        return;
    if (Parou()) {
        m_barra->hide();
        m_etapa->setText(ParaQt(LeTextoMensagem(Msg::TrabalhoCancelado)));
        // A dialog of fixed size takes the height of a label's first guess at its lines, fewer than the row's
        // width leaves it.
        m_etapa->setMinimumHeight(m_etapa->heightForWidth(m_linha->contentsRect().width()));
        if (QLayout* layout = m_dialogo.layout()) {
            layout->invalidate();
            layout->activate();
        }
    } else {
        m_linha->hide();
    }
}

void CCFTrabalhoLongo::OnAvanca(std::string_view etapa, uint64_t feitos, uint64_t total) {
    const int valor = total == 0 ? -1 : static_cast<int>(std::min<uint64_t>(feitos, total) * 100 / total);
    const bool mudou = valor != m_valorMostrado || etapa != m_etapaMostrada;
    if (mudou && m_linha) {
        m_etapaMostrada = etapa;
        m_valorMostrado = valor;
        // A step that counts what it does without knowing the end says how far it is; one that counts nothing, only
        // its name.
        m_etapa->setText(ParaQt(total == 0 && feitos > 0
                                    ? Formata("%s: %llu", etapa, static_cast<unsigned long long>(feitos))
                                    : std::string(etapa)));
        if (total == 0) {
            m_barra->setRange(0, 0);
        } else {
            m_barra->setRange(0, 100);
            m_barra->setValue(valor);
        }
    }
    if (mudou || std::chrono::steady_clock::now() - m_atendido >= kIntervaloAtendimento)
        Atende();
}

void CCFTrabalhoLongo::OnAguarda() {
    if (std::chrono::steady_clock::now() - m_atendido >= kIntervaloAtendimento)
        Atende();
}

void CCFTrabalhoLongo::Atende() {
    QCoreApplication::processEvents();
    m_atendido = std::chrono::steady_clock::now();
}

bool CCFTrabalhoLongo::EhDoDialogo(QObject* destino) const {
    auto* controle = qobject_cast<QWidget*>(destino);
    return controle != nullptr && controle->window() == &m_dialogo;
}

bool CCFTrabalhoLongo::eventFilter(QObject* destino, QEvent* evento) {
    // The window system's own objects pass, so that the event reaches the control it is meant for and is judged there.
    if (!destino->isWidgetType())
        return false;
    // A box that the work shows meanwhile takes its keys as ever.
    if (!EhDoDialogo(destino))
        return false;
    auto* cancelar = m_dialogo.findChild<QAbstractButton*>(u"cancelar"_qs);
    const bool noCancelar = cancelar != nullptr && destino == cancelar;
    switch (evento->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape)
                Cancela();
            return true;
        case QEvent::Shortcut:
            // The button's mnemonic.
            if (noCancelar)
                Cancela();
            return true;
        case QEvent::MouseButtonRelease:
            if (noCancelar)
                Cancela();
            return true;
        case QEvent::Close:
            if (destino != &m_dialogo)
                return false;
            // Closing the window is the Cancel of its title bar.
            Cancela();
            evento->ignore();
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu: return true;
        default: return false;
    }
}
