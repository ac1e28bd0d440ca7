#pragma once

#include "ui/fiscal/livros/CFDialogoLivroFiscal.h"
#include "ui/framework/controles/CFComboBox.h"

// The Convênio 57/95 (Sintegra) file of a branch and period, unsigned. It needs a branch and a period of the
// calendar, its end not before its start.
class CCFSintegraDlg : public CCFDialogoLivroFiscal {
public:
    CCFSintegraDlg();
    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    CCFComboBox m_natureza, m_finalidade;
};
