/*
 * Runs the report of tax rate totals on the common filter by period, branch and ECF. The values
 * reach the query only through m_filtro, which PreencheFiltro writes and EmiteRelatorio reads.
 */
#include "ui/relatorios/ecf/CFRelatorioTotalizadoresAliquotasDlg.h"

#include "data/access/CFBufferDados.h"

CCFRelatorioTotalizadoresAliquotasDlg::CCFRelatorioTotalizadoresAliquotasDlg()
    : CCFRelatorioPorECFDlg("Relatórios - Totalizadores de Alíquotas") {
    MontaFiltro();
}

void CCFRelatorioTotalizadoresAliquotasDlg::PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial,
                                                           uint32_t ecf) {
    PreencheFiltroPorECF(m_filtro, dataInicial, dataFinal, filial, ecf);
}

void CCFRelatorioTotalizadoresAliquotasDlg::EmiteRelatorio() {
    ExecutaRelatorio(
        [this](const std::string& arquivo, const std::string& razaoSocial) {
            // The query gets the address of the member, not a copy, so the dialog must live until
            // the run ends.
            return GetConexoes()->EmiteRelatorioTotalizadoresAliquotas(arquivo, razaoSocial, GetRelatorio(), &m_filtro);
        },
        389277, "CFRelatorioTotalizadoresAliquotasDlg");
}
