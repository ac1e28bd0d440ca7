/*
 * Passes what happens in a grid on to the dialog around it. Selections go to the form that GetForm
 * finds, double clicks to the nearest CCFDialog even when another form was set; without a receiver
 * they are dropped.
 */
#include "ui/framework/grades/CFGridConsulta.h"

#include <QMouseEvent>

#include "ui/framework/dialogo/CFDialog.h"
#include "ui/framework/dialogo/Foco.h"

CCFGridConsulta::~CCFGridConsulta() {
    // Saved here, while the header that holds widths and positions still exists.
    GravaRegistry();
    Finaliza();
}

CCFFormParaGrid* CCFGridConsulta::GetForm() const {
    return m_formParaGrid ? m_formParaGrid : GetAncestral<CCFDialog>(*this);
}

void CCFGridConsulta::OnLinhaSelecionada(int32_t) {
    if (CCFFormParaGrid* form = GetForm())
        form->OnLinhaSelecionadaGrid(m_identificador, GetPosicaoRegistroSelecionado());
}

void CCFGridConsulta::OnLinhaSelecionada(int32_t, bool selecionada, const std::vector<uint32_t>& linhas) {
    if (CCFFormParaGrid* form = GetForm())
        form->OnLinhaSelecionadaGrid(m_identificador, selecionada, linhas);
}

void CCFGridConsulta::OnGridChar(char caractere) {
    if (m_selecionarAoDigitar)
        CCFBrowserWnd::OnGridChar(caractere);
}

void CCFGridConsulta::mouseDoubleClickEvent(QMouseEvent* evento) {
    const QModelIndex celula = indexAt(evento->position().toPoint());
    auto* dialogo = GetAncestral<CCFDialog>(*this);
    // Both sides count from 0: the user's row 5 is index 4.
    if (m_permiteDblClk && dialogo && evento->button() == Qt::LeftButton && celula.isValid() &&
        celula.row() == GetPosicaoRegistroSelecionado())
        dialogo->OnLButtonDblClkGrid();
}
