#include "ui/relatorios/vendas/CFRelatorioPagamentosPorCupomDlg.h"

#include "data/access/CFBufferDados.h"

bool CCFRelatorioPagamentosPorCupomDlg::OnInitDialog() {
    if (!CCFRelatorioCuponsEmitidosDlg::OnInitDialog())
        return false;
    SetTitulo("Relatórios - Pagamentos Efetuados por Cupom");
    AtualizarTitulo();
    return true;
}

void CCFRelatorioPagamentosPorCupomDlg::EmiteRelatorio() {
    ExecutaRelatorio([this](const std::string& arquivo, const std::string& razaoSocial) {
        return GetConexoes()->EmiteRelatorioPagamentosPorCupom(arquivo, razaoSocial, GetRelatorio(), &m_filtro);
    });
}
