#pragma once

#include <QRadioButton>

#include "data/records/CFArray.h"
#include "ui/framework/controles/consulta/CFEditProdutoServico.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/dialogo/CFDialogEx.h"
#include "ui/framework/grades/CFGridProdutoServico.h"

// Writes the PAF-ECF registers file of a branch and period, over every printer of the branch, with the stock of every
// product ("Total") or of those chosen ("Parcial"). It ends with OK once the file is written.
class CCFMenuFiscalRegistrosPAFDlg : public CCFDialogEx {
public:
    CCFMenuFiscalRegistrosPAFDlg();

    void OnOK() override;

protected:
    bool OnInitDialog() override;
    void OnLinhaSelecionadaGrid(uint32_t /*grade*/, int32_t /*linha*/) override { OnIdleUpdateCmdUI(); }

private:
    void OnAdicionar();
    void OnRemover();
    void OnTotal();
    // After a change of the list: the grid shows it, and the product box is empty for the next.
    void AtualizaLista();

    CCFEditFilial m_filial;
    CCFEditData m_dataInicial, m_dataFinal;
    QRadioButton m_total, m_parcial;
    CCFEditProdutoServico m_produto;
    CCFGridProdutoServico m_grade;
    CCFArray<uint32_t> m_produtos;
};
