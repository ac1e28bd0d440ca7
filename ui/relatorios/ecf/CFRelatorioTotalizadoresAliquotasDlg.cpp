#include "ui/relatorios/ecf/CFRelatorioTotalizadoresAliquotasDlg.h"

#include "data/access/CFBufferDados.h"

CCFRelatorioTotalizadoresAliquotasDlg::CCFRelatorioTotalizadoresAliquotasDlg()
    : CCFRelatorioPorECFDlg("Relatórios - Totalizadores de Alíquotas") {
    MontaFiltro();
}

void CCFRelatorioTotalizadoresAliquotasDlg::PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial,
                                                           uint32_t ecf) {
    m_filtro.Limpar();
    m_filtro.SetDataInicial(dataInicial);
    m_filtro.SetDataFinal(dataFinal);
    m_filtro.SetPonteiroFilial(filial);
    m_filtro.SetPonteiroEmissorECF(ecf);
}

void CCFRelatorioTotalizadoresAliquotasDlg::EmiteRelatorio() {
    ExecutaRelatorio(
        [this](const std::string& arquivo, const std::string& razaoSocial) {
            return GetConexoes()->EmiteRelatorioTotalizadoresAliquotas(arquivo, razaoSocial, GetRelatorio(), &m_filtro);
        },
        389277, "CFRelatorioTotalizadoresAliquotasDlg");
}
