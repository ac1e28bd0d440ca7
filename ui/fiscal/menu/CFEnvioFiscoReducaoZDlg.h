#pragma once

#include <cstdint>

class CCFBufferDados;

#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// Builds anew, in the data services, the tax office's file of one day's Z reduction of a printer, ready to be sent.
class CCFEnvioFiscoReducaoZDlg : public CCFDialogEx {
public:
    CCFEnvioFiscoReducaoZDlg();

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    void OnSaidaFilial();
    void ExibeReducaoGerada(CCFBufferDados& dados, uint64_t chave, uint32_t ecf, uint32_t data);

    CCFEditFilial m_filial;
    CCFEditECF m_ecf;
    CCFEditData m_data;
    uint32_t m_ultimaFilial = 0;
};

// Builds anew, in the data services, the tax office's stock file of one month of a branch, ready to be sent.
class CCFEnvioFiscoEstoqueDlg : public CCFDialogEx {
public:
    CCFEnvioFiscoEstoqueDlg();

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    CCFEditFilial m_filial;
    CCFEditData m_mes{CCFTipoData::MesAno};
};
