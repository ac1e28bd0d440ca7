/*
 * Collects the branch, printer and issue dates of a coupon export and passes them to
 * GeraExportacao. The printer field depends on the branch: leaving the branch field clears it and
 * ties it to the new branch. OnOK checks the dates before a generator is created, and the dialog
 * closes only when GeraExportacao answers true.
 */
#include "ui/admin/exportacao/CFGerarExportacaoCuponsDlg.h"

#include "fiscal/exports/CFGeradorArquivoExportacaoCupom.h"
#include "rules/fiscal/MsgInfoFiscal.h"
#include "ui/admin/exportacao/GeraExportacao.h"
#include "ui/admin/exportacao/MsgExportacao.h"

namespace {

constexpr int32_t kLocalFalha = 394823;

}  // namespace

CCFGerarExportacaoCuponsDlg::CCFGerarExportacaoCuponsDlg() : CCFDialogEx("Gerar Exportação de Cupons") {
    Monta(Coluna({
        Formulario({{"Filial:", m_filial.ComDescricao("filial")}, {"ECF:", m_ecf.ComDescricao("ecf")}}),
        Grupo("Data de Emissão", Linha({Rotulado("Inicial:", Fixo(Controle(m_dataInicial, "dataInicial"))),
                                        Rotulado("Final:", Fixo(Controle(m_dataFinal, "dataFinal"))), Espaco()})),
        BotoesOkCancelar(),
    }));
    m_filial.AoSair([this] { OnKillFocusEdtFilial(); });
}

bool CCFGerarExportacaoCuponsDlg::OnInitDialog() {
    if (!CCFDialogEx::OnInitDialog())
        return false;
    // An empty branch stands for every branch, and an empty printer for every printer.
    m_filial.InicializaCom(*this);
    m_filial.AceitarFilialZero(true);
    m_filial.SetPosicao(0);
    m_ecf.InicializaCom(*this);
    m_ecf.SetPosicao(0);
    // Both dates start as today, a one-day period that VerificaDatas accepts.
    m_dataInicial.SetHoje();
    m_dataFinal.SetHoje();
    return true;
}

// A printer chosen earlier may belong to another branch, so it is cleared first. With branch 0 the
// field is also disabled, which leaves the printer at 0, meaning all of them.
void CCFGerarExportacaoCuponsDlg::OnKillFocusEdtFilial() {
    const uint32_t filial = m_filial.GetPosicao();
    m_ecf.SetPosicao(0);
    m_ecf.SetPonteiroFilial(filial);
    m_ecf.setEnabled(filial != 0);
}

// A date of 0 is an empty field. The pair 0 and 0 passes, as no test matches; 5 and 0 asks for the
// final date; 20 and 10 is refused as inverted, with the focus on the final date.
bool CCFGerarExportacaoCuponsDlg::VerificaDatas(uint32_t inicial, uint32_t final) {
    NumeroMensagem recusa = 0;
    CCFEditData* campo = nullptr;
    if (inicial == 0 && final != 0)
        recusa = Msg::DataInicialNaoInformada, campo = &m_dataInicial;
    else if (inicial != 0 && final == 0)
        recusa = Msg::DataFinalNaoInformada, campo = &m_dataFinal;
    else if (inicial > final)
        recusa = Msg::PeriodoInvertido, campo = &m_dataFinal;
    if (recusa == 0)
        return true;
    ExibeMensagem(recusa, kCaixaAviso);
    // Every branch that sets recusa also sets campo, so it is not null here; a new test must set
    // both.
    campo->setFocus(Qt::OtherFocusReason);
    return false;
}

void CCFGerarExportacaoCuponsDlg::OnOK() {
    // The fields are read once, so the dates checked are the very ones exported.
    const CCFGeradorArquivoExportacaoBase::REG_PARAMETROS_BASE parametros{
        .ulPonteiroFilial = m_filial.GetPosicao(),
        .ulPonteiro = m_ecf.GetPosicao(),
        .ulDataInicial = m_dataInicial.GetDataComoNumero(),
        .ulDataFinal = m_dataFinal.GetDataComoNumero(),
    };
    if (!VerificaDatas(parametros.ulDataInicial, parametros.ulDataFinal))
        return;
    CCFGeradorArquivoExportacaoCupom gerador;
    // On false the dialog stays open with its fields as they were, so the user can change them and
    // try again.
    if (GeraExportacao(*this, gerador, m_ponteiroExportacao, parametros, kLocalFalha, "CFGerarExportacaoCuponsDlg"))
        CCFDialogEx::OnOK();
}
