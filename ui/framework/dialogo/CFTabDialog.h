#pragma once

#include "ui/framework/dialogo/CFDialog.h"

// A page of a CCFTabCtrl. The focus runs from its last control on to the next page, and from the last page out of the
// tab control; Ctrl with Tab or a page key turns the pages round.
class CCFTabDialog : public CCFDialog {
public:
    CCFTabDialog() { TornaEmbutido(); }

    bool PreTrataTecla(const MensagemTecla& mensagem) override;
    void TrocarFoco(bool anterior) override;

protected:
    virtual bool MudaPasta(bool anterior, bool circular);
    virtual bool RepassaMensagem(const MensagemTecla& mensagem) { return RepassaAoDono(mensagem); }
};
