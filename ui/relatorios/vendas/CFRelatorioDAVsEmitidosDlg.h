#pragma once

#include <QRadioButton>

#include "data/records/CFArray.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/dialogo/CFDialogEx.h"

class CCFAcessoECF;
class CCFDadosPVDAV;

// The DAVs issued in a period, printed as a management report on the fiscal printer or written as the signed
// electronic file. It stays open after each run, keeping its dates, so that the same period can be run again.
class CCFRelatorioDAVsEmitidosDlg : public CCFDialogEx {
public:
    explicit CCFRelatorioDAVsEmitidosDlg(QWidget* pai = nullptr);

    // Not owned; it must be open and outlive the dialog. Set it before the dialog is shown.
    void SetAcessoECF(CCFAcessoECF* acesso) { m_acessoECF = acesso; }

    void OnOK() override;

protected:
    bool OnInitDialog() override;

    // Each shows its own box when it fails.
    bool BuscaDAVs(CCFArray<CCFDadosPVDAV>* davs);
    bool GerarArquivo(CCFArray<CCFDadosPVDAV>* davs);
    bool ImprimirRelatorioGerencial(CCFArray<CCFDadosPVDAV>* davs);

private:
    CCFEditData m_dataFinal;
    CCFEditData m_dataInicial;
    CCFAcessoECF* m_acessoECF = nullptr;
    QRadioButton m_relatorioGerencial;
    QRadioButton m_arquivoEletronico;
};
