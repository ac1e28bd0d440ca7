#pragma once

#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// Writes the products of a branch with the prices of one product price table into a file, in the layout of a stored
// product export definition, for a device that loads them, and names the file. The caller chooses the definition and
// sets its position before the dialog runs. Nothing is stored.
class CCFGerarExportacaoPerifericosDlg : public CCFDialogEx {
public:
    CCFGerarExportacaoPerifericosDlg();

    void SetPonteiroExportacao(uint32_t ponteiro) { m_ponteiroExportacao = ponteiro; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CCFEditFilial m_filial;
    CCFEditTabelaPreco m_tabelaPreco;
    uint32_t m_ponteiroExportacao = 0;
};
