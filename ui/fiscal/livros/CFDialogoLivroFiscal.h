#pragma once

#include <QCheckBox>
#include <string>
#include <string_view>

#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// What the dialogs of the tax bookkeeping files share: a branch and a period, today at opening. Each check shows its
// warning, puts the focus on its field and answers false.
class CCFDialogoLivroFiscal : public CCFDialogEx {
public:
    using CCFDialogEx::CCFDialogEx;

protected:
    bool OnInitDialog() override;

    // The branch and the two dates, for the dialog's layout.
    ItemLayout CamposFilialPeriodo();
    bool ValidaFilial();
    bool ValidaPeriodo();
    // The box that says so, filled with the file's name.
    static std::string TextoArquivoGerado(std::string_view arquivo);
    static void ExibeArquivoGerado(std::string_view arquivo);

    CCFEditFilial m_filial;
    CCFEditData m_dataInicial, m_dataFinal;
};
