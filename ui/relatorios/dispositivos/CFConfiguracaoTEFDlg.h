#pragma once

#include "ui/framework/controles/edicao/CFEditArquivo.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// The two exchange folders of the PayGo TEF manager, kept in the installation's settings file. OK stores both, as they
// stand; a store that fails is reported and the dialog stays open.
class CCFConfiguracaoTEFDlg : public CCFDialogEx {
public:
    explicit CCFConfiguracaoTEFDlg(QWidget* pai = nullptr);

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    void OnClickedBtnOk();
    void GetDadosRegistry();
    bool SetDadosRegistry();

    CCFEditArquivo m_requisicao;
    CCFEditArquivo m_resposta;
};
