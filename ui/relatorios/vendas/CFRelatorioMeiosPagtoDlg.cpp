#include "ui/relatorios/vendas/CFRelatorioMeiosPagtoDlg.h"

#include "data/access/CFBufferDados.h"
#include "fiscal/paf/CFGeradorRelGerMeiosPagto.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/framework/dialogo/CriticaCampos.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"
#include "ui/relatorios/MsgRelatorios.h"

CCFRelatorioMeiosPagtoDlg::CCFRelatorioMeiosPagtoDlg(QWidget* pai)
    : CCFDialogEx("Relatórios - Meios de Pagamento", pai) {
    Monta(Coluna({Grupo("Período", Formulario({{"Data &inicial:", Fixo(Controle(m_dataInicial, "dataInicial"))},
                                               {"Data &final:", Fixo(Controle(m_dataFinal, "dataFinal"))}})),
                  BotoesOkCancelar()}));
}

bool CCFRelatorioMeiosPagtoDlg::OnInitDialog() {
    if (!CCFDialogEx::OnInitDialog())
        return false;
    m_dataInicial.SetHoje();
    m_dataFinal.SetHoje();
    return true;
}

void CCFRelatorioMeiosPagtoDlg::OnOK() {
    if (m_acessoECF == nullptr || !CriticaPeriodo(m_dataInicial, m_dataFinal))
        return;
    CCFCursorEspera espera;
    const uint32_t inicial = m_dataInicial.GetDataComoNumero();
    const uint32_t final = m_dataFinal.GetDataComoNumero();
    CCFGeradorRelGer::Trechos linhas;
    CCFGeradorRelGerMeiosPagto gerador;
    gerador.SetConexoes(GetConexoes());
    gerador.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    if (!gerador.GerarRelatorio(inicial, final, m_acessoECF->GetDadosEmissorECF()->GetPonteiroFilial(), &linhas)) {
        ExibeMensagemErroComoAviso(*GetConexoes()->GetUltimoErro());
        return;
    }
    if (!m_acessoECF->ImprimirRelatorioGerencial(linhas, TipoOperacao::RelatorioMeiosPagamento,
                                                 CFTipoRelatorioGerencial::MeiosPagamento)) {
        ExibeMensagemErroComoAviso(*m_acessoECF->GetConexoes()->GetUltimoErro());
        return;
    }
    ExibeMensagem(Msg::RelatorioGerencialImpresso, kCaixaInformacao);
}
