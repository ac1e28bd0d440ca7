#pragma once

#include "base/ZQInicializador.h"
#include "data/files/CFArquivos.h"

// Base of the clean-ups that drop the child records to which nothing points any more. They build the new files in the
// company's work folder, which is emptied when they start and when they end, unless it holds finished work that is
// still to be copied back. Nobody else may be writing.
class CCFExpurgaDependenciasBase : public CZQInicializador {
public:
    ~CCFExpurgaDependenciasBase() override { Finaliza(); }

    virtual HRESULT Executa() = 0;

protected:
    HRESULT OnInicializa() override;
    HRESULT OnFinaliza() override;

    CCFArquivos m_arquivos;

private:
    HRESULT LimpaTransferencia() const;
};
