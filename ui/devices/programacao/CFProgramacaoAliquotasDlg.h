#pragma once

#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/programacao/CFGridAliquotaEmissorECF.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// The registered tax rates beside those that the fiscal printer holds, and the programming of the missing ones. The
// printer is opened once, when the dialog starts; without it, or after a failed reading of its rates, nothing can be
// programmed, so that no rate goes in twice.
class CCFProgramacaoAliquotasDlg : public CCFDialogEx {
public:
    explicit CCFProgramacaoAliquotasDlg(QWidget* pai = nullptr);
    ~CCFProgramacaoAliquotasDlg() override;

protected:
    HRESULT OnInicializa() override;
    HRESULT OnFinaliza() override;
    bool OnInitDialog() override;

private:
    void CarregaAliquotasCadastradas();
    void CarregaAliquotasImpressora();
    void ProgramarAliquotas();

    CCFAcessoECF m_ecf;
    bool m_impressoraAberta = false;
    CCFArray<CCFDadosEmissorECFAliquota> m_cadastradas;
    CCFArray<CCFDadosEmissorECFAliquota> m_impressora;
    CCFGridAliquotaEmissorECF m_gradeCadastradas;
    CCFGridAliquotaEmissorECF m_gradeImpressora;
};
