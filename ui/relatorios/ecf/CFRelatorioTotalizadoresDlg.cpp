/*
 * Runs the report of totals by payment method, with the common filter by period, branch and ECF
 * but with both dates required. ValidaFiltro refuses an empty date before the base checks, and
 * EmiteRelatorio then sends the record that PreencheFiltro wrote.
 */
#include "ui/relatorios/ecf/CFRelatorioTotalizadoresDlg.h"

#include "data/access/CFBufferDados.h"
#include "ui/fiscal/livros/MsgLivrosFiscais.h"
#include "ui/relatorios/MsgRelatorios.h"

CCFRelatorioTotalizadoresDlg::CCFRelatorioTotalizadoresDlg()
    : CCFRelatorioPorECFDlg("Relatório - Totalizadores Formas de Pagamento", "&Manter Filtro Ativo") {
    MontaFiltro();
}

void CCFRelatorioTotalizadoresDlg::PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial,
                                                  uint32_t ecf) {
    PreencheFiltroPorECF(m_filtro, dataInicial, dataFinal, filial, ecf);
}

bool CCFRelatorioTotalizadoresDlg::ValidaFiltro() {
    // An empty date reads as 0. The initial date is tested first, so with both empty only its
    // message is shown.
    if (m_dataInicial.GetDataComoNumero() == 0)
        return Recusa(Msg::DataInicialNaoInformada, m_dataInicial);
    if (m_dataFinal.GetDataComoNumero() == 0)
        return Recusa(Msg::DataFinalNaoInformada, m_dataFinal);
    return CCFRelatorioPorECFDlg::ValidaFiltro();
}

// A failed run is shown, not fatal.
void CCFRelatorioTotalizadoresDlg::EmiteRelatorio() {
    ExecutaRelatorio([this](const std::string& arquivo, const std::string& razaoSocial) {
        return GetConexoes()->EmiteRelatorioTotalizadores(arquivo, razaoSocial, GetRelatorio(), &m_filtro);
    });
}
