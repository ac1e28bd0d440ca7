/*
 * Each button goes through Escolhe, which stores its manager before closing with IDOK. Leaving by
 * the close button stores nothing, so a new dialog then still answers Nenhum.
 */
#include "ui/relatorios/dispositivos/CFFuncaoAdmTefDlg.h"

#include "ui/framework/dialogo/TextoQt.h"

CCFFuncaoAdmTefDlg::CCFFuncaoAdmTefDlg()
    : CCFDialogEx("Transação Administrativa"), m_payGo(u"CIELO / REDECARD"_qs), m_tecban(u"TECBAN"_qs) {
    QObject::connect(&m_payGo, &QPushButton::clicked, this, [this] { Escolhe(PayGo); });
    QObject::connect(&m_tecban, &QPushButton::clicked, this, [this] { Escolhe(Tecban); });
    Monta(Coluna(
        {Controle(m_payGo, "payGo"), Controle(m_tecban, "tecban"), Linha({Espaco(), BotaoCancelar("Fechar (ESC)")})}));
}

bool CCFFuncaoAdmTefDlg::OnInitDialog() {
    if (!CCFDialogEx::OnInitDialog())
        return false;
    // The managers are a bit mask: 1 enables PayGo alone, 2 leaves it disabled. It is read only
    // here, so setting it later changes no button.
    m_payGo.setEnabled((m_gerenciadoresAtivos & AtivoPayGo) != 0);
    m_tecban.setEnabled((m_gerenciadoresAtivos & AtivoTecban) != 0);
    m_tecban.hide();
    return true;
}

void CCFFuncaoAdmTefDlg::Escolhe(Gerenciador gerenciador) {
    m_gerenciadorEscolhido = gerenciador;
    EndDialog(IDOK);
}
