/*
 * Asks for a kind of report and a range, then has the printer's file control write the file.
 * InstanciaAcessoECF has to succeed first, since it creates the access and the file control that
 * OnOK works with. The two range buttons drive AplicaTipoIntervalo, which leaves only one pair of
 * fields enabled, and OnOK reads that same pair into the interval. The kind of report becomes a
 * pointer to the method that GeraArquivoMenuFiscal is given.
 */
#include "ui/fiscal/menu/CFRelatorioCotepe1704Dlg.h"

#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/ecf/CFControleArquivosECF.h"
#include "ui/fiscal/menu/AcessoMenuFiscal.h"

namespace {

constexpr int32_t kLocalAcessoNaoIniciado = 403849;

}  // namespace

CCFRelatorioCotepe1704Dlg::CCFRelatorioCotepe1704Dlg()
    : CCFDialogEx("Relatórios - Ato Cotepe 17/04"),
      m_mf(u"&MF"_qs),
      m_mfd(u"MF&D"_qs),
      m_tdm(u"&TDM"_qs),
      m_porData(u"D&ata"_qs),
      m_porCOO(u"&COO"_qs) {
    for (CCFEditValor* numero : {&m_numeroInicial, &m_numeroFinal})
        numero->SetPodeNegativo(false);
    // Qt emits clicked for the user's click but not for setChecked, which is why OnInitDialog
    // calls AplicaTipoIntervalo itself.
    for (QRadioButton* tipo : {&m_porData, &m_porCOO})
        QObject::connect(tipo, &QRadioButton::clicked, this, [this] { AplicaTipoIntervalo(); });
    Monta(Coluna({Linha({Grupo("Tipo de Relatório",
                               Linha({Controle(m_mf, "mf"), Controle(m_mfd, "mfd"), Controle(m_tdm, "tdm")})),
                         Grupo("Tipo", Linha({Controle(m_porData, "porData"), Controle(m_porCOO, "porCOO")}))}),
                  Linha({Grupo("Período", Formulario({{"&Inicial:", Fixo(Controle(m_dataInicial, "dataInicial"))},
                                                      {"&Final:", Fixo(Controle(m_dataFinal, "dataFinal"))}})),
                         Grupo("COO", Formulario({{"I&nicial:", Fixo(Controle(m_numeroInicial, "numeroInicial"))},
                                                  {"Fina&l:", Fixo(Controle(m_numeroFinal, "numeroFinal"))}}))}),
                  // Every letter of "COO" has a button here: Cancelar gives up its C, as Esc cancels as well.
                  Linha({Espaco(), BotaoOk(), BotaoCancelar("Canc&elar")})}));
}

// Defined here because the header only forward-declares the classes its two unique_ptr members
// hold, and deleting them needs the complete types.
CCFRelatorioCotepe1704Dlg::~CCFRelatorioCotepe1704Dlg() = default;

// On failure no member is touched, so m_arquivos stays null in a new dialog and OnOK does nothing.
bool CCFRelatorioCotepe1704Dlg::InstanciaAcessoECF(bool somenteSerial) {
    std::unique_ptr<CCFAcessoECF> acesso = ::InstanciaAcessoECF(*this, somenteSerial, kLocalAcessoNaoIniciado);
    if (!acesso)
        return false;
    m_arquivos = CriaControleArquivosECF(*acesso, *this);
    m_arquivos->SetAssinar(true);
    // The move changes the owner, not the object's address, so what was made from the access above
    // still refers to a live object. As a member, m_arquivos is declared after the access and
    // therefore destroyed before it.
    m_acessoProprio = std::move(acesso);
    return true;
}

bool CCFRelatorioCotepe1704Dlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    (m_menuFiscal ? m_mfd : m_mf).setChecked(true);
    // A disabled button keeps its check, so OnOK still finds m_mfd chosen when the fiscal menu has
    // locked the choice. SetMenuFiscal must therefore come before this runs.
    for (QRadioButton* tipo : {&m_mf, &m_mfd, &m_tdm})
        tipo->setEnabled(!m_menuFiscal);
    m_porData.setChecked(true);
    AplicaTipoIntervalo();
    return true;
}

// Choosing dates sets both to today and both numbers to 0; choosing COO clears the dates and
// leaves the numbers as they are. Dates typed earlier are not kept: going to COO and back gives
// today again.
void CCFRelatorioCotepe1704Dlg::AplicaTipoIntervalo() {
    const bool porData = m_porData.isChecked();
    for (CCFEditData* data : {&m_dataInicial, &m_dataFinal}) {
        data->setEnabled(porData);
        if (porData)
            data->SetHoje();
        else
            data->SetData(0);
    }
    for (CCFEditValor* numero : {&m_numeroInicial, &m_numeroFinal}) {
        numero->setEnabled(!porData);
        if (porData)
            numero->SetValor(CURRENCY{0});
    }
}

void CCFRelatorioCotepe1704Dlg::OnOK() {
    if (!m_arquivos ||
        !CriticaIntervaloMenuFiscal(m_porData.isChecked(), m_dataInicial, m_dataFinal, m_numeroInicial, m_numeroFinal))
        return;
    // The same two numbers carry either dates or COO, and the third member tells the receiver
    // which.
    const IntervaloMenuFiscal intervalo =
        m_porData.isChecked()
            ? IntervaloMenuFiscal{m_dataInicial.GetDataComoNumero(), m_dataFinal.GetDataComoNumero(),
                                  TipoIntervalo::Data}
            : IntervaloMenuFiscal{static_cast<uint32_t>(m_numeroInicial.GetValorComoNumero()),
                                  static_cast<uint32_t>(m_numeroFinal.GetValorComoNumero()), TipoIntervalo::COO};
    GeracaoArquivoECF geracao = nullptr;
    if (m_mf.isChecked())
        geracao = &CCFControleArquivosECF::GeraArquivoLMFCotepe;
    else if (m_mfd.isChecked())
        geracao = &CCFControleArquivosECF::GeraArquivoMFDCotepe;
    else if (m_tdm.isChecked())
        geracao = &CCFControleArquivosECF::GeraArquivoTDMCotepe;
    else
        return;
    GeraArquivoMenuFiscal(*m_acessoProprio, *m_arquivos, geracao, intervalo);
}
