#pragma once

#include "ui/fiscal/livros/CFDialogoLivroFiscal.h"

// The LFPD file (Ato COTEPE/ICMS 35/05) of a branch and period. The dates are checked before the branch.
class CCFAtoCotepe3505Dlg : public CCFDialogoLivroFiscal {
public:
    CCFAtoCotepe3505Dlg();
    void OnOK() override;
};
