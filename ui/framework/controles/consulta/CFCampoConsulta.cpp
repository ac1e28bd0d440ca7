/*
 * Follows whether a box's text names a record, and bases the check, the description and the
 * look-up on that state. A change of text sets Alterado, and ValidaValor settles it by asking
 * Existe. A valid text is not checked again until it changes. The look-up runs the descendant's
 * dialog, refreshes the description and moves the focus on if the text is different.
 */
#include "ui/framework/controles/consulta/CFCampoConsulta.h"

#include <QScopedValueRollback>
#include <QTabWidget>

#include "base/text/Texto.h"
#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/framework/dialogo/Foco.h"
#include "ui/framework/dialogo/TextoQt.h"

namespace {

constexpr int kDigitosDescricao = 30;

}  // namespace

CCFCampoConsulta::CCFCampoConsulta(CCFEdit& edit) : m_edit(edit) {
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [this] { m_estado = EstadoConsulta::Alterado; });
}

ItemLayout CCFCampoConsulta::ComDescricao(std::string_view nome, uint32_t idAjuda) {
    auto* descricao = CriaParaQt<QLabel>();
    // A long name must not make the dialog grow while the user types.
    descricao->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The Ignored policy makes the layout disregard the size hint, so this minimum is what keeps
    // the description readable.
    descricao->setMinimumWidth(descricao->fontMetrics().horizontalAdvance(u'0') * kDigitosDescricao);
    SetStatic(descricao);
    return Linha({Controle(m_edit, nome, idAjuda), Estica(Controle(*descricao, std::string(nome) + "Descricao"))});
}

void CCFCampoConsulta::SetStatic(QLabel* descricao) {
    m_descricao = descricao;
    // Otherwise a description that contains markup characters could be shown as rich text.
    if (descricao)
        descricao->setTextFormat(Qt::PlainText);
}

void CCFCampoConsulta::SetStaticText() {
    if (!m_descricao)
        return;
    if (m_estado == EstadoConsulta::Alterado)
        ValidaValor();
    const QString texto = ParaQt(GetStaticText());
    if (texto == m_descricao->text())
        return;
    m_descricao->setText(texto);
    // A label without a parent would open as a window of its own.
    if (m_descricao->parentWidget())
        m_descricao->show();
}

HRESULT CCFCampoConsulta::InicializaCom(CCFBaseParaRotinas& origem) {
    // Ending a running routine ends the loan too.
    Finaliza();
    SetConexoes(origem.GetConexoes());
    return Inicializa(origem.GetDadosInicializa());
}

bool CCFCampoConsulta::EstaVazio() const {
    return m_edit.GetText().empty();
}

bool CCFCampoConsulta::ValidaValor() {
    if (m_estado == EstadoConsulta::Valido)
        return true;
    if (EstaVazio()) {
        m_estado = EstadoConsulta::Vazio;
        return true;
    }
    // Set before the call, so a SetStaticText reached from within Existe does not find Alterado
    // and start a second check.
    m_estado = EstadoConsulta::Invalido;
    const bool existe = Existe(m_edit.GetText());
    m_estado = existe ? EstadoConsulta::Valido : EstadoConsulta::Invalido;
    return existe;
}

bool CCFCampoConsulta::PodeSair() {
    if (m_edit.GetText().empty())
        m_estado = EstadoConsulta::Vazio;
    // Only Valido is taken from memory; a text refused before is checked again at each leave. The
    // state must be settled before SetStaticText, which asks for the description by it.
    const bool valido = m_estado == EstadoConsulta::Valido || ValidaValor();
    SetStaticText();
    return valido;
}

void CCFCampoConsulta::FazConsulta() {
    if (!m_edit.isReadOnly() && ExecutaConsulta())
        AvancaFoco(false);
}

bool CCFCampoConsulta::ExecutaConsulta() {
    if (m_consultando)
        return false;
    // Blanks at the ends and letter case do not count: "ab " that comes back as "AB" is no change,
    // and the focus stays.
    const std::string antes = Apara(m_edit.GetText());
    {
        // The inner block ends before setFocus, so the focus events that follow no longer see a
        // look-up in progress.
        const QScopedValueRollback consultando(m_consultando, true);
        OnConsulta();
    }
    m_edit.setFocus();
    SetStaticText();
    return !IgualSemCaixa(antes, Apara(m_edit.GetText()));
}

void CCFCampoConsulta::AvancaFoco(bool podeDarVolta) {
    // The order is that of the page, when the box is on one.
    QWidget* recipiente = m_edit.window();
    if (auto* pastas = GetAncestral<QTabWidget>(m_edit))
        recipiente = pastas->currentWidget();
    const ParadaFoco parada = GetProximaParada(*recipiente, &m_edit, false);
    if (parada.controle && parada.controle != &m_edit && (podeDarVolta || !parada.deuVolta))
        m_edit.PassaFoco(*parada.controle);
}
