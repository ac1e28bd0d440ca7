/*
 * Runs the dialog of a report filtered by period, branch and printer. The controls are reset each
 * time the dialog starts, and OK passes their values to the report's own PreencheFiltro, checks
 * them and emits the report. The last branch seen is remembered, so that the printer is cleared
 * only when the branch really changes.
 */
#include "ui/relatorios/CFRelatorioPorECFDlg.h"

#include <QApplication>

#include "rules/fiscal/MsgInfoFiscal.h"

CCFRelatorioPorECFDlg::CCFRelatorioPorECFDlg(std::string_view titulo, std::string_view legendaManterFiltro)
    : CCFRelatorioBaseDlg(titulo), m_manterFiltro(ParaQt(legendaManterFiltro)) {
    // The factory shows the same dialog again after each Cancel while the filter is kept.
    m_filial.SetForcarInicializacao(true);
    m_ecf.SetForcarInicializacao(true);
    QObject::connect(&m_manterFiltro, &QCheckBox::clicked, this, [this](bool marcado) { GravaManterFiltro(marcado); });
    // The signal reports focus changes in the whole application, so the control that lost the
    // focus is compared with the branch box. Having this dialog as context ends the connection
    // when it is destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* /*agora*/) {
        if (antes == &m_filial)
            OnSaidaFilial();
    });
}

void CCFRelatorioPorECFDlg::MontaFiltro(ItemLayout extras, std::string_view periodo) {
    Monta(Coluna({Grupo(periodo, Formulario({{"Data &inicial:", Fixo(Controle(m_dataInicial, "dataInicial"))},
                                             {"Data &final:", Fixo(Controle(m_dataFinal, "dataFinal"))}})),
                  Formulario({{"Fi&lial:", m_filial.ComDescricao("filial")}, {"&ECF:", m_ecf.ComDescricao("ecf")}}),
                  extras, Controle(m_manterFiltro, "manterFiltro"), BotoesOkCancelar()}));
}

bool CCFRelatorioPorECFDlg::OnInitDialog() {
    if (!CCFRelatorioBaseDlg::OnInitDialog())
        return false;
    m_dataInicial.SetHoje();
    m_dataFinal.SetHoje();
    m_filial.InicializaCom(*this);
    m_filial.AceitarFilialZero(true);
    m_filial.SetPosicao(0);
    m_ecf.InicializaCom(*this);
    m_ecf.SetText("");
    m_ecf.SetStaticText();
    // Must agree with the branch position set above, or merely leaving the branch box would count
    // as a change.
    m_ultimaFilial = 0;
    m_manterFiltro.setChecked(GetManterFiltroAtivado() == 1);
    return true;
}

void CCFRelatorioPorECFDlg::OnSaidaFilial() {
    const uint32_t filial = m_filial.GetPosicao();
    if (filial == m_ultimaFilial)
        return;
    m_ecf.SetText("");
    m_ecf.SetStaticText();
    m_ultimaFilial = filial;
}

bool CCFRelatorioPorECFDlg::Recusa(NumeroMensagem mensagem, QWidget& foco) {
    ExibeMensagem(mensagem, kCaixaAviso);
    foco.setFocus();
    return false;
}

bool CCFRelatorioPorECFDlg::ValidaFiltro() {
    // Equal dates pass, so a period of a single day is valid.
    if (m_dataFinal.GetDataComoNumero() < m_dataInicial.GetDataComoNumero())
        return Recusa(Msg::PeriodoInvertido, m_dataInicial);
    return true;
}

void CCFRelatorioPorECFDlg::OnOK() {
    // The filter is filled before the check, since a report's own ValidaFiltro may examine the
    // filled fields.
    PreencheFiltro(m_dataInicial.GetDataComoNumero(), m_dataFinal.GetDataComoNumero(), m_filial.GetPosicao(),
                   m_ecf.GetPosicao());
    if (!ValidaFiltro())
        return;
    EmiteRelatorio();
    // A run without data also keeps the dialog open, even with the box clear.
    if (!m_manterFiltro.isChecked() && !GetSemDados())
        EndDialog(IDOK);
}
