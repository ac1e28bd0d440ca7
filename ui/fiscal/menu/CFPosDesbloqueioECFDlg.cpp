/*
 * Shows one log entry beside the printer's current figures in read-only fields, with a fixed
 * explanation above them. Exibe is the whole path: it builds the dialog, starts it on the given
 * access, stores the three values and runs it modally. The setters only store, and OnInitDialog
 * copies the values into the fields once, so they have to be set before it runs.
 */
#include "ui/fiscal/menu/CFPosDesbloqueioECFDlg.h"

#include "base/money/Moeda.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "ui/devices/ecf/CFAcessoECF.h"

namespace {

constexpr std::string_view kExplicacao =
    "Atenção! A base foi bloqueada devido à divergências de informações entre nossos últimos\r\n"
    "registros constantes no log de COO e os dados atuais da impressora. Verifique o quadro\r\n"
    "abaixo, compare as diferenças e, caso seja necessário recuperar alguma informação perdida,\r\n"
    "entre em contato com o suporte ZQ, informando essa situação.\r\n"
    "Para identificar os registros perdidos, poderá ser emitido um espelho da impressora deste\r\n"
    "intervalo de COO.";

}  // namespace

CCFPosDesbloqueioECFDlg::CCFPosDesbloqueioECFDlg() : CCFDialogEx("Divergência da Impressora Fiscal") {
    m_texto.setReadOnly(true);
    for (CCFEditValor* valor : {&m_grandeTotalLog, &m_cooLog, &m_grandeTotalImpressoraEdit, &m_cooImpressoraEdit})
        valor->setReadOnly(true);
    Monta(Coluna(
        {Estica(Controle(m_texto, "texto")),
         Linha({Grupo("Log COO", Formulario({{"Totalizador Geral:", Controle(m_grandeTotalLog, "grandeTotalLog")},
                                             {"Último COO:", Controle(m_cooLog, "cooLog")}})),
                Grupo("Impressora", Formulario({{"Totalizador Geral:",
                                                 Controle(m_grandeTotalImpressoraEdit, "grandeTotalImpressora")},
                                                {"Último COO:", Controle(m_cooImpressoraEdit, "cooImpressora")}}))}),
         Linha({Espaco(), BotaoOk()})}));
    SetTamanhoInicial(92, 12);
}

bool CCFPosDesbloqueioECFDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    // Without an entry the log side keeps its initial state, while the printer side is still
    // filled from its own members.
    if (m_ultimo) {
        m_grandeTotalLog.SetValor(m_ultimo->GetGrandeTotal());
        // The number fields take CURRENCY, so a COO, which is a plain integer, is converted first.
        m_cooLog.SetValor(InteiroParaCY(m_ultimo->GetNumeroCOO()));
    }
    m_grandeTotalImpressoraEdit.SetValor(m_grandeTotalImpressora);
    m_cooImpressoraEdit.SetValor(InteiroParaCY(m_cooImpressora));
    m_texto.setPlainText(ParaQt(kExplicacao));
    return true;
}

void CCFPosDesbloqueioECFDlg::Exibe(CCFAcessoECF& acesso, const CCFDadosControleEmissorECF& ultimo,
                                    CURRENCY grandeTotalImpressora, uint32_t cooImpressora) {
    CCFPosDesbloqueioECFDlg dialogo;
    dialogo.InicializaDlgCom(acesso, false);
    // Only the pointer is kept. The entry is the caller's reference, which stays valid because
    // DoModal ends before Exibe returns.
    dialogo.SetControle(&ultimo);
    dialogo.SetGrandeTotalImpressora(grandeTotalImpressora);
    dialogo.SetUltimoCOOImpressora(cooImpressora);
    dialogo.DoModal();
}
