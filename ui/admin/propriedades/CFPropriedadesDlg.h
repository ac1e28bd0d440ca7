#pragma once

#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreAuxiliar.h"
#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"
#include "rules/configuracao/CFTrataDadosMestre.h"
#include "ui/admin/propriedades/CFPropriedadesTabBalancaDlg.h"
#include "ui/admin/propriedades/CFPropriedadesTabCupomFiscalDlg.h"
#include "ui/admin/propriedades/CFPropriedadesTabGeralDlg.h"
#include "ui/admin/propriedades/CFPropriedadesTabImportacaoTalvo.h"
#include "ui/admin/propriedades/CFPropriedadesTabIntegracaoZafirela.h"
#include "ui/admin/propriedades/CFPropriedadesTabPreVendaDlg.h"
#include "ui/framework/dialogo/CFDialogEx.h"
#include "ui/framework/dialogo/CFTabCtrl.h"

// The general properties: the company's master settings, its auxiliary settings and, for the one customer that has
// it, the intranet export, on five or six pages. The settings are read once, as the dialog starts (a failed read is
// fatal), and written whole, so what no page shows is written back as it was read. Aplicar copies every page back,
// checks with the master-record rules and writes; a refused value is told, its page and control shown, and nothing is
// written. OK is Aplicar followed by closing, unless something was refused; Cancelar writes nothing more.
class CCFPropriedadesDlg : public CCFDialogEx {
public:
    // The customer whose settings include the intranet export.
    static constexpr uint32_t kClienteIntegracaoIntranet = 89;
    // Only such a company has the intranet export's page, where its folder is set.
    static bool TemIntegracaoIntranet(const CCFDadosMestre& mestre) {
        return mestre.GetCodigoCliente() == kClienteIntegracaoIntranet;
    }

    CCFPropriedadesDlg();
    ~CCFPropriedadesDlg() override;

    void OnOK() override;

protected:
    HRESULT OnInicializa() override;
    bool OnInitDialog() override;

private:
    bool TemIntegracaoIntranet() const { return TemIntegracaoIntranet(m_mestre); }
    void OnClickedBtnAplicar();
    bool AplicarParametrosIntegracaoZafirela();
    // Shows the rules' last error, and the page and control of its field.
    void MostraRecusa();
    void FalhaGravacao();
    void Recusa(NumeroMensagem mensagem, int pagina, QWidget* controle);

    CCFTabCtrl m_pastas;
    CCFTrataDadosMestre m_regras;
    CCFDadosMestre m_mestre;
    CCFDadosMestreAuxiliar m_auxiliar;
    CCFDadosParametrosIntegracaoZafirela m_parametros;
    CCFPropriedadesTabGeralDlg m_pastaGeral;
    CCFPropriedadesTabPreVendaDlg m_pastaPreVenda;
    CCFPropriedadesTabCupomFiscalDlg m_pastaCupomFiscal;
    CCFPropriedadesTabBalancaDlg m_pastaBalanca;
    CCFPropriedadesTabImportacaoTalvo m_pastaImportacao;
    CCFPropriedadesTabIntegracaoZafirela m_pastaIntegracao;
    bool m_erro = false;
};
