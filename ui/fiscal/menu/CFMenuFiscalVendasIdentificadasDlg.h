#pragma once

#include <QRadioButton>

#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/controles/edicao/CFEditMascara.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// Writes the file of a month's sales at a branch that a buyer's CPF or CNPJ identified; without a document, those of
// every identified buyer. It ends with OK once the file is written.
class CCFMenuFiscalVendasIdentificadasDlg : public CCFDialogEx {
public:
    CCFMenuFiscalVendasIdentificadasDlg();

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    // The mask and the check of the kind of person chosen; the document typed is dropped.
    void AplicaTipoPessoa();

    CCFEditFilial m_filial;
    CCFEditData m_mes{CCFTipoData::MesAno};
    QRadioButton m_fisica, m_juridica;
    CCFEditMascara m_documento{TipoCritica::CPF};
};
