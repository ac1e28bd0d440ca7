#include "ui/relatorios/vendas/CFRelatorioTransacoesTEFDlg.h"

#include "data/access/CFBufferDados.h"

CCFRelatorioTransacoesTEFDlg::CCFRelatorioTransacoesTEFDlg() : CCFRelatorioPorECFDlg("Relatório - Transações TEF") {
    m_vendedor.SetForcarInicializacao(true);
    m_cliente.SetForcarInicializacao(true);
    MontaFiltro(Formulario(
        {{"&Vendedor:", m_vendedor.ComDescricao("vendedor")}, {"Clie&nte:", m_cliente.ComDescricao("cliente")}}));
}

bool CCFRelatorioTransacoesTEFDlg::OnInitDialog() {
    if (!CCFRelatorioPorECFDlg::OnInitDialog())
        return false;
    for (CCFCampoConsulta* consulta :
         {static_cast<CCFCampoConsulta*>(&m_vendedor), static_cast<CCFCampoConsulta*>(&m_cliente)})
        consulta->InicializaCom(*this);
    m_vendedor.SetText("");
    m_vendedor.SetStaticText();
    m_cliente.SetText("");
    m_cliente.SetStaticText();
    return true;
}

void CCFRelatorioTransacoesTEFDlg::PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial,
                                                  uint32_t ecf) {
    m_filtro.Limpar();
    m_filtro.SetDataMovimentacaoInicial(dataInicial);
    m_filtro.SetDataMovimentacaoFinal(dataFinal);
    m_filtro.SetPonteiroFilial(filial);
    m_filtro.SetPonteiroEmissorECF(ecf);
    m_filtro.SetPonteiroVendedor(m_vendedor.GetPosicao());
    m_filtro.SetPonteiroCliente(m_cliente.GetPosicao());
}

// A failed run is shown, not fatal.
void CCFRelatorioTransacoesTEFDlg::EmiteRelatorio() {
    ExecutaRelatorio([this](const std::string& arquivo, const std::string& razaoSocial) {
        return GetConexoes()->EmiteRelatorioTransacoesTEF(arquivo, razaoSocial, GetRelatorio(), &m_filtro);
    });
}
