/*
 * Runs the COO log report for the period, branch and ECF of the base dialog. PreencheFiltro stores
 * them in m_filtro and EmiteRelatorio passes that same record to the data connection, so it must
 * be filled first.
 */
#include "ui/relatorios/ecf/CFRelatorioLogCOODlg.h"

#include "data/access/CFBufferDados.h"

CCFRelatorioLogCOODlg::CCFRelatorioLogCOODlg() : CCFRelatorioPorECFDlg("Relatório - Log COO") {
    MontaFiltro();
}

void CCFRelatorioLogCOODlg::PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial, uint32_t ecf) {
    PreencheFiltroPorECF(m_filtro, dataInicial, dataFinal, filial, ecf);
}

void CCFRelatorioLogCOODlg::EmiteRelatorio() {
    ExecutaRelatorio(
        [this](const std::string& arquivo, const std::string& razaoSocial) {
            return GetConexoes()->EmiteRelatorioLogCOO(arquivo, razaoSocial, GetRelatorio(), &m_filtro);
        },
        382426, "CFRelatorioLogCOODlg");
}
