#include "ui/relatorios/dispositivos/CFEditImpressora.h"

#include "ui/relatorios/dispositivos/CFConsultaImpressoraDlg.h"

void CCFEditImpressora::OnConsulta() {
    CCFConsultaImpressoraDlg dialogo;
    // The server's list is read on the edit's connection, for its company, user and session.
    dialogo.InicializaDlgCom(*this, true);
    dialogo.SetBuscaImpressorasServidor(m_servidor);
    dialogo.SetCaminho(m_caminho);
    if (dialogo.DoModal() != IDOK)
        return;
    m_caminho = dialogo.GetCaminho();
    SetText(m_caminho);
}
