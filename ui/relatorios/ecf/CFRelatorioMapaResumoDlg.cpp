/*
 * Adds a range of keys to the filter by period, branch and ECF and runs the daily summary report
 * with it. The edits are set up in OnInitDialog, copied to m_filtro by PreencheFiltro, checked
 * there by ValidaFiltro and sent by EmiteRelatorio.
 */
#include "ui/relatorios/ecf/CFRelatorioMapaResumoDlg.h"

#include "data/access/CFBufferDados.h"
#include "ui/relatorios/MsgRelatorios.h"

namespace {

// Nine digits reach 999999999, which still fits a signed 32-bit number; ten would not.
constexpr int kDigitosChave = 9;
constexpr int32_t kLocalEmissao = 382434;

}  // namespace

CCFRelatorioMapaResumoDlg::CCFRelatorioMapaResumoDlg() : CCFRelatorioPorECFDlg("Relatórios - Mapas Resumo") {
    MontaFiltro(Grupo("Chave", Formulario({{"I&nicial:", Fixo(Controle(m_chaveInicial, "chaveInicial"))},
                                           {"Fin&al:", Fixo(Controle(m_chaveFinal, "chaveFinal"))}})));
}

bool CCFRelatorioMapaResumoDlg::OnInitDialog() {
    if (!CCFRelatorioPorECFDlg::OnInitDialog())
        return false;
    for (CCFEditValor* chave : {&m_chaveInicial, &m_chaveFinal}) {
        chave->SetPodeNegativo(false);
        chave->SetExcederDecimais(false);
        chave->SetInteiros(kDigitosChave);
        chave->SetDecimais(0);
        chave->SetValor(CURRENCY{0});
    }
    return true;
}

void CCFRelatorioMapaResumoDlg::PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial,
                                               uint32_t ecf) {
    // Starts from a cleared record, so that nothing of an earlier run stays in a field that is not
    // set below.
    m_filtro.Limpar();
    m_filtro.SetDataInicial(dataInicial);
    m_filtro.SetDataFinal(dataFinal);
    // Widened with its sign, as the keys are stored.
    m_filtro.SetChaveInicial(static_cast<uint64_t>(int64_t{m_chaveInicial.GetValorComoNumero()}));
    m_filtro.SetChaveFinal(static_cast<uint64_t>(int64_t{m_chaveFinal.GetValorComoNumero()}));
    m_filtro.SetPonteiroFilial(filial);
    m_filtro.SetPonteiroECF(ecf);
}

bool CCFRelatorioMapaResumoDlg::ValidaFiltro() {
    if (!CCFRelatorioPorECFDlg::ValidaFiltro())
        return false;
    // Compares the keys stored in m_filtro, not the edits. Equal keys pass, so 0 to 0, as the
    // dialog opens, is accepted; 10 to 9 is refused, and so is 5 to 0, as a final 0 does not mean
    // an open end.
    if (m_filtro.GetChaveFinal() < m_filtro.GetChaveInicial())
        return Recusa(Msg::ChaveFinalAntesInicial, m_dataInicial);
    return true;
}

void CCFRelatorioMapaResumoDlg::EmiteRelatorio() {
    ExecutaRelatorio(
        [this](const std::string& arquivo, const std::string& razaoSocial) {
            return GetConexoes()->EmiteRelatorioMapaResumo(arquivo, razaoSocial, GetRelatorio(), &m_filtro);
        },
        kLocalEmissao, "CFRelatorioMapaResumoDlg");
}
