/*
 * Shows two lists of tax rates and sends the printer the difference between them. Both grids read
 * member arrays through pointers given once at the start, so a load refills the array in place and
 * then tells its grid. m_impressoraAberta guards the way to the printer: the opening sets it, a
 * failed reading clears it, and nothing later sets it again.
 */
#include "ui/devices/programacao/CFProgramacaoAliquotasDlg.h"

#include "base/text/Mensagens.h"
#include "ui/devices/ecf/ProgramacaoECF.h"
#include "ui/devices/programacao/MsgProgramacao.h"
#include "ui/framework/util/Espera.h"

CCFProgramacaoAliquotasDlg::CCFProgramacaoAliquotasDlg(QWidget* pai) : CCFDialogEx("Programação de Alíquotas", pai) {
    Monta(Coluna({Linha({Estica(Grupo("Base de Dados Cadastrada", Controle(m_gradeCadastradas, "cadastradas"))),
                         Estica(Grupo("Memória ECF", Controle(m_gradeImpressora, "impressora")))}),
                  Linha({Espaco(),
                         HabilitaQuando(Botao("&Programar Alíquotas", "programar", [this] { ProgramarAliquotas(); }),
                                        [this] { return m_impressoraAberta; }),
                         BotaoCancelar("Fechar")})}));
    SetTamanhoInicial(80, 20);
}

// Done here because in the base's destructor m_ecf would be gone and virtual calls would no longer
// reach this class.
CCFProgramacaoAliquotasDlg::~CCFProgramacaoAliquotasDlg() {
    Finaliza();
}

HRESULT CCFProgramacaoAliquotasDlg::OnInicializa() {
    if (const HRESULT hr = CCFDialogEx::OnInicializa(); Failed(hr))
        return hr;
    m_ecf.SetConexoes(GetConexoes());
    return m_ecf.Inicializa(GetDadosInicializa());
}

HRESULT CCFProgramacaoAliquotasDlg::OnFinaliza() {
    // The reverse of the start: m_ecf works with the connections set up through the base, so it
    // ends first.
    m_ecf.Finaliza();
    return CCFDialogEx::OnFinaliza();
}

bool CCFProgramacaoAliquotasDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    for (CCFGridAliquotaEmissorECF* grade : {&m_gradeCadastradas, &m_gradeImpressora}) {
        grade->Inicializa(GetDadosInicializa());
        grade->SetConexoes(GetConexoes());
        grade->OnInitialUpdate();
    }
    m_gradeCadastradas.SetListaRegistros(&m_cadastradas);
    m_gradeImpressora.SetListaRegistros(&m_impressora);
    m_impressoraAberta = m_ecf.InicializaAcesso(false, true);
    // Must follow the opening, whose result decides whether the printer is asked at all.
    CarregaAliquotasImpressora();
    CarregaAliquotasCadastradas();
    return true;
}

void CCFProgramacaoAliquotasDlg::CarregaAliquotasCadastradas() {
    m_cadastradas = m_ecf.GetDadosEmissorECF()->GetRefListaAliquota();
    m_gradeCadastradas.OnCarregarArray();
}

// A rate list that could not be read is no list of rates: comparing with it would program them all again.
void CCFProgramacaoAliquotasDlg::CarregaAliquotasImpressora() {
    m_impressora.RemoveAll();
    if (m_impressoraAberta && !m_ecf.VerificaAliquotas(&m_impressora)) {
        m_impressora.RemoveAll();
        m_impressoraAberta = false;
    }
    m_gradeImpressora.OnCarregarArray();
}

void CCFProgramacaoAliquotasDlg::ProgramarAliquotas() {
    if (!m_impressoraAberta)
        return;
    CCFCursorEspera espera;
    const CCFArray<CCFDadosEmissorECFAliquota> faltam = GetAliquotasNaoProgramadas(m_cadastradas, m_impressora);
    // Nothing missing counts as success, without a call to the printer.
    const bool programou = faltam.IsEmpty() || m_ecf.ProgramaAliquotas(&faltam);
    // Both lists are read again even after a failure, so that the next comparison starts from what
    // the printer holds by then.
    CarregaAliquotasCadastradas();
    CarregaAliquotasImpressora();
    if (!programou)
        ExibeMensagem(Msg::AliquotasNaoProgramadas, kCaixaAviso);
}
