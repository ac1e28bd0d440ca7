/*
 * Collects a period or a COO range and has the file control write the mirror from the printer's
 * detail memory. An access must be set first, either by InstanciaAcessoECF or by SetAcessoECF, and
 * both ways end in the setter that builds the file control for it. OK then checks the filter,
 * packs it into an IntervaloMenuFiscal and hands it to the routine that generates the file.
 */
#include "ui/fiscal/menu/CFMenuFiscalMFDDlg.h"

#include "base/text/Mensagens.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/ecf/CFControleArquivosECF.h"
#include "ui/fiscal/menu/AcessoMenuFiscal.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr int32_t kLocalAcessoNaoIniciado = 403814;

}  // namespace

CCFMenuFiscalMFDDlg::CCFMenuFiscalMFDDlg()
    : CCFDialogEx("Relatórios - Espelho MFD"),
      m_porData(u"Por &período de data"_qs),
      m_porCOO(u"Por Intervalo de &número de COO"_qs) {
    for (CCFEditValor* numero : {&m_numeroInicial, &m_numeroFinal})
        numero->SetPodeNegativo(false);
    const auto porData = [this] { return m_porData.isChecked(); };
    const auto porCOO = [this] { return m_porCOO.isChecked(); };
    Monta(Coluna(
        {Grupo("Tipo de Filtro", Coluna({Controle(m_porData, "porData"), Controle(m_porCOO, "porCOO")})),
         Linha({Grupo("Período de Data",
                      Formulario(
                          {{"Data &Inicial:", Fixo(HabilitaQuando(Controle(m_dataInicial, "dataInicial"), porData))},
                           {"Data &Final:", Fixo(HabilitaQuando(Controle(m_dataFinal, "dataFinal"), porData))}})),
                Grupo("Intervalo de Número de COO",
                      Formulario(
                          {{"Nr. Inicia&l:", Fixo(HabilitaQuando(Controle(m_numeroInicial, "numeroInicial"), porCOO))},
                           {"Nr. Fin&al:", Fixo(HabilitaQuando(Controle(m_numeroFinal, "numeroFinal"), porCOO))}}))}),
         BotoesOkCancelar()}));
}

// Defined here because the header only forward-declares the access and the file control, and
// unique_ptr needs the whole types to delete them. Members go in reverse order, so m_arquivos is
// deleted before the access it was built on.
CCFMenuFiscalMFDDlg::~CCFMenuFiscalMFDDlg() = default;

bool CCFMenuFiscalMFDDlg::InstanciaAcessoECF(bool somenteSerial) {
    // The leading :: picks the free function; without it the name would resolve to this method.
    // When it gives no access, the one in use stays as it was.
    std::unique_ptr<CCFAcessoECF> acesso = ::InstanciaAcessoECF(*this, somenteSerial, kLocalAcessoNaoIniciado);
    if (!acesso)
        return false;
    m_acessoProprio = std::move(acesso);
    // The dialog's own access goes through the same setter as a lent one, so that m_acesso and
    // m_arquivos always belong together.
    SetAcessoECF(m_acessoProprio.get());
    return true;
}

// The pointer is dereferenced at once and so must not be null. The file control is bound to one
// access and has to be made anew with each change.
void CCFMenuFiscalMFDDlg::SetAcessoECF(CCFAcessoECF* acesso) {
    m_acesso = acesso;
    m_arquivos = CriaControleArquivosECF(*acesso, *this);
}

bool CCFMenuFiscalMFDDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_porData.setChecked(true);
    m_dataInicial.SetHoje();
    m_dataFinal.SetHoje();
    m_numeroInicial.SetValor(CURRENCY{0});
    m_numeroFinal.SetValor(CURRENCY{0});
    return true;
}

void CCFMenuFiscalMFDDlg::OnOK() {
    IntervaloMenuFiscal intervalo;
    // The first argument tells which pair is to be checked, the dates when it is true and the
    // numbers otherwise.
    if (!CriticaIntervaloMenuFiscal(m_porData.isChecked(), m_dataInicial, m_dataFinal, m_numeroInicial, m_numeroFinal))
        return;
    if (m_porData.isChecked())
        intervalo = {m_dataInicial.GetDataComoNumero(), m_dataFinal.GetDataComoNumero(), TipoIntervalo::Data};
    else if (m_porCOO.isChecked())
        intervalo = {static_cast<uint32_t>(m_numeroInicial.GetValorComoNumero()),
                     static_cast<uint32_t>(m_numeroFinal.GetValorComoNumero()), TipoIntervalo::COO};
    // The type is still unset when neither button is checked. Testing m_arquivos also covers
    // m_acesso, since SetAcessoECF sets the pointer before it makes the file control.
    if (!m_arquivos || !intervalo.tipo)
        return;
    // The member pointer selects the mirror among the files that the control can write.
    GeraArquivoMenuFiscal(*m_acesso, *m_arquivos, &CCFControleArquivosECF::GeraArquivoMFDEspelho, intervalo);
}
