#pragma once

#include "ui/framework/controles/edicao/CFEdit.h"

// A box that rules on every key and character before it takes effect. A read-only one is asked nothing.
class CCFTecladoEdit : public CCFEdit {
public:
    using CCFEdit::operator=;

protected:
    // True lets the key, or the character, have its usual effect. Backspace passes through both, as '\b' in the second.
    virtual bool ProcessKeys(const MensagemTecla& mensagem) = 0;
    virtual bool ProcessKeys(char caractere) = 0;

    void Digita(char caractere) override;
    void keyPressEvent(QKeyEvent* evento) override;
};
