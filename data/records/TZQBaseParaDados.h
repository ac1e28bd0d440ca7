#pragma once

#include "base/TZQBase.h"

// Root of the data objects that are cleared and copied but never compared.
class TZQBaseParaDados : public TZQBaseObject {
public:
    void Limpar() { OnLimpar(); }
    void Copiar(const TZQBaseParaDados* origem) { OnCopiar(origem); }

protected:
    virtual void OnLimpar();
    virtual void OnCopiar(const TZQBaseParaDados* origem);
};
