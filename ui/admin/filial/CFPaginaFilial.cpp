/*
 * Carries settings between the lent object and the controls; OnSetDados follows each SetDados,
 * even one given null.
 */
#include "ui/admin/filial/CFPaginaFilial.h"

void CCFPaginaFilial::SetDados(CCFDadosMestreFilial* configuracao) {
    m_configuracao = configuracao;
    if (m_configuracao)
        m_vinculo.Carrega(m_configuracao->GetDados());
    OnSetDados();
    OnIdleUpdateCmdUI();
}

QWidget* CCFPaginaFilial::GetDados() {
    return m_configuracao ? m_vinculo.Guarda(m_configuracao->GetDados()) : nullptr;
}
