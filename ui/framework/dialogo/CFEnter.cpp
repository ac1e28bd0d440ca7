#include "ui/framework/dialogo/CFEnter.h"

#include <QAbstractButton>

#include "ui/framework/dialogo/CFTabCtrl.h"
#include "ui/framework/dialogo/Foco.h"

bool CCFEnter::InterceptaMensagem(const MensagemTecla& mensagem) {
    if (!m_formulario)
        return false;
    const ClasseTecla classe = ClassificaTecla(mensagem);
    if (classe == ClasseTecla::ProximaPasta || classe == ClasseTecla::PastaAnterior)
        return TrocaPasta(classe == ClasseTecla::PastaAnterior, true);

    const bool enter = m_habilitado && mensagem.tecla == Tecla::Enter && !m_ignorados.contains(mensagem.controle);
    if (!enter && !(m_podeMudarTabNoTab && mensagem.tecla == Tecla::Tab))
        return false;
    if (classe == ClasseTecla::Botao) {
        static_cast<QAbstractButton*>(mensagem.controle)->click();
        return true;
    }
    const ParadaFoco parada = GetProximaParada(*m_formulario, mensagem.controle, mensagem.Shift());
    if (!parada.controle)
        return true;
    if (parada.deuVolta && !mensagem.Shift())
        return TrocaPasta(false, false);
    if (enter)
        AplicarFocus(parada.controle, mensagem.Shift());
    return enter;
}

bool CCFEnter::TrocaPasta(bool anterior, bool circular) {
    auto* pastas = GetAncestral<CCFTabCtrl>(*m_formulario);
    if (!pastas || pastas->indexOf(m_formulario) < 0)
        return false;
    if (!AlteraPasta(*pastas, anterior, circular))
        SaiDoTab(*pastas, anterior);
    return true;
}

bool CCFEnter::AlteraPasta(CCFTabCtrl& pastas, bool anterior, bool circular) {
    if (!pastas.MudaPasta(anterior, circular))
        return false;
    if (m_setarFocoAutomatico)
        pastas.FocaPastaSelecionada(anterior);
    else if (m_mudouPasta)
        m_mudouPasta(*m_formulario, anterior);
    return true;
}

// When the tab control is all that a page of an outer one holds, it is the outer one that turns.
void CCFEnter::SaiDoTab(CCFTabCtrl& pastas, bool anterior) {
    auto* externas = GetAncestral<CCFTabCtrl>(pastas);
    QWidget& recipiente = externas ? *externas->currentWidget() : *pastas.window();
    QWidget* const parada = GetProximaParada(recipiente, &pastas, anterior).controle;
    if (parada != &pastas || !externas)
        AplicarFocus(parada, anterior);
    else if (!AlteraPasta(*externas, anterior, false))
        SaiDoTab(*externas, anterior);
}
