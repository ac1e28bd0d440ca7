#pragma once

#include "ui/fiscal/livros/CFDialogoLivroFiscal.h"

// The SEF II file of Pernambuco for a branch and period.
class CCFRelatorioSEFIIPEDlg : public CCFDialogoLivroFiscal {
public:
    CCFRelatorioSEFIIPEDlg();
    void OnOK() override;
};
