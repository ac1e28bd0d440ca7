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

    // Empties the connection's last error before a generation, so that a failure is told by a reason of its own.
    void PreparaGeracao();
    // A generation that was refused or failed, as a warning: the reason that the generator or the data services left
    // in the connection, else `semMotivo`. The dialog stays open, for another branch, period or try.
    void ExibeFalhaGeracao(NumeroMensagem semMotivo);

    CCFEditFilial m_filial;
    CCFEditData m_dataInicial, m_dataFinal;
};
