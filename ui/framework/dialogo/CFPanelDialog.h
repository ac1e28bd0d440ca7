#pragma once

#include "ui/framework/dialogo/CFDialogEx.h"

// A dialog that is placed in another's layout like a control, and given its OnInitDialog with Cria. The keys that it
// does not use, and those that would take the focus past its ends, go to the dialog that holds it.
class CCFPanelDialog : public CCFDialogEx {
public:
    CCFPanelDialog();

    bool PreTrataTecla(const MensagemTecla& mensagem) override;

protected:
    virtual void TrocarFocoPainel(bool anterior, const MensagemTecla& mensagem);
    virtual bool RepassaMensagemAoPai(const MensagemTecla& mensagem) { return RepassaAoDono(mensagem); }
};
