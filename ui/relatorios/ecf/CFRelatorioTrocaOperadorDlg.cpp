/*
 * Runs the report of operator changes on the common filter by period, branch and ECF.
 * PreencheFiltro writes m_filtro, and the lambda of EmiteRelatorio reads it through this when it
 * is called, so the record must not change in between.
 */
#include "ui/relatorios/ecf/CFRelatorioTrocaOperadorDlg.h"

#include "data/access/CFBufferDados.h"

CCFRelatorioTrocaOperadorDlg::CCFRelatorioTrocaOperadorDlg()
    : CCFRelatorioPorECFDlg("Relatórios - Trocas de Operador") {
    MontaFiltro();
}

void CCFRelatorioTrocaOperadorDlg::PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial,
                                                  uint32_t ecf) {
    PreencheFiltroPorECF(m_filtro, dataInicial, dataFinal, filial, ecf);
}

void CCFRelatorioTrocaOperadorDlg::EmiteRelatorio() {
    ExecutaRelatorio(
        [this](const std::string& arquivo, const std::string& razaoSocial) {
            return GetConexoes()->EmiteRelatorioTrocaOperador(arquivo, razaoSocial, GetRelatorio(), &m_filtro);
        },
        389293, "CFRelatorioTrocaOperadorDlg");
}
