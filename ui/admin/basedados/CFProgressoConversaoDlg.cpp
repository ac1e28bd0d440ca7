#include "ui/admin/basedados/CFProgressoConversaoDlg.h"

CCFProgressoConversaoDlg::CCFProgressoConversaoDlg(QWidget* pai) : CCFDialogEx("Convertendo", pai) {
    m_espera.emplace();
    SetPodeAcessarMenuFiscal(false);
    m_aviso.setText(ParaQt("Convertendo base de dados... Por favor aguarde."));
    m_aviso.setAlignment(Qt::AlignCenter);
    Monta(Coluna({Controle(m_aviso, "aviso")}));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setModal(false);
    Cria();
    Restaura();
}

CCFProgressoConversaoDlg::~CCFProgressoConversaoDlg() {
    m_espera.reset();
}

void CCFProgressoConversaoDlg::Restaura() {
    show();
    m_aviso.repaint();
}

void CCFProgressoConversaoDlg::Esconde() {
    hide();
}
