/*
 * Turns the choices on the screen into one print call on the lent printer access. The constructor
 * ties the dates to one filter button and the numbers to the other, and the opening sets a default
 * in each group. OK checks the pair in use and reduces it to two plain numbers plus a
 * TipoIntervalo, which tells the printer whether they are days or reductions. SetAcessoECF has to
 * be called before OK for anything to be printed.
 */
#include "ui/fiscal/menu/CFMenuFiscalLeituraMemoriaFiscalDlg.h"

#include "base/text/Mensagens.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/fiscal/menu/AcessoMenuFiscal.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/dialogo/CriticaCampos.h"
#include "ui/framework/util/Espera.h"

CCFMenuFiscalLeituraMemoriaFiscalDlg::CCFMenuFiscalLeituraMemoriaFiscalDlg()
    : CCFDialogEx("Menu Fiscal - LMF"),
      m_simplificada(u"&Simplificada"_qs),
      m_completa(u"Co&mpleta"_qs),
      m_porPeriodo(u"Por &período"_qs),
      m_porCRZ(u"Por intervalo de C&RZ"_qs) {
    // OnOK casts these values to uint32_t, where a negative number would become a huge one.
    for (CCFEditValor* numero : {&m_numeroInicial, &m_numeroFinal})
        numero->SetPodeNegativo(false);
    // The conditions read the buttons whenever they are called, so the fields can follow a later
    // change of the filter.
    const auto porPeriodo = [this] { return m_porPeriodo.isChecked(); };
    const auto porCRZ = [this] { return m_porCRZ.isChecked(); };
    Monta(Coluna(
        {Linha({Grupo("Tipo de Leitura",
                      Coluna({Controle(m_simplificada, "simplificada"), Controle(m_completa, "completa")})),
                Grupo("Tipo do Filtro", Coluna({Controle(m_porPeriodo, "porPeriodo"), Controle(m_porCRZ, "porCRZ")}))}),
         Linha(
             {Formulario({{"Data &Inicial:", Fixo(HabilitaQuando(Controle(m_dataInicial, "dataInicial"), porPeriodo))},
                          {"Data &Final:", Fixo(HabilitaQuando(Controle(m_dataFinal, "dataFinal"), porPeriodo))}}),
              Formulario({{"&Nr. Inicial:", Fixo(HabilitaQuando(Controle(m_numeroInicial, "numeroInicial"), porCRZ))},
                          {"Nr. Fin&al:", Fixo(HabilitaQuando(Controle(m_numeroFinal, "numeroFinal"), porCRZ))}})}),
         BotoesOkCancelar()}));
}

bool CCFMenuFiscalLeituraMemoriaFiscalDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    if (GetAlterouTitulo())
        AtualizarTitulo();
    m_simplificada.setChecked(true);
    m_porPeriodo.setChecked(true);
    m_dataInicial.SetHoje();
    m_dataFinal.SetHoje();
    // Zero is a starting value, not a refused one: 0 to 0 is not a reversed range, so it is left
    // to the printer to judge.
    m_numeroInicial.SetValor(CURRENCY{0});
    m_numeroFinal.SetValor(CURRENCY{0});
    return true;
}

void CCFMenuFiscalLeituraMemoriaFiscalDlg::OnOK() {
    if (!m_acesso)
        return;
    // The same two variables carry dates or CRZ numbers; tipo has to be set together with them, or
    // the printer would read one as the other.
    uint32_t primeiro = 0, ultimo = 0;
    TipoIntervalo tipo{};
    if (m_porPeriodo.isChecked()) {
        if (!CriticaPeriodo(m_dataInicial, m_dataFinal))
            return;
        primeiro = m_dataInicial.GetDataComoNumero();
        ultimo = m_dataFinal.GetDataComoNumero();
        tipo = TipoIntervalo::Data;
    } else if (m_porCRZ.isChecked()) {
        if (!CriticaIntervalo(m_numeroInicial, m_numeroFinal, Msg::CRZInicialAposFinal))
            return;
        primeiro = static_cast<uint32_t>(m_numeroInicial.GetValorComoNumero());
        ultimo = static_cast<uint32_t>(m_numeroFinal.GetValorComoNumero());
        tipo = TipoIntervalo::Reducao;
    } else {
        return;
    }
    bool impressa = false;
    {
        // The inner block ends the wait cursor before a message box opens.
        const CCFCursorEspera espera;
        // The last argument is true for the simplified reading; with false the complete one is
        // asked for, so m_completa itself is never read.
        impressa = m_acesso->ImprimirLMF(primeiro, ultimo, tipo, m_simplificada.isChecked());
    }
    if (impressa)
        ExibeMensagem(Msg::LeituraMemoriaFiscalEmitida, kCaixaInformacao);
    else
        ExibeUltimoErro(*m_acesso);
}
