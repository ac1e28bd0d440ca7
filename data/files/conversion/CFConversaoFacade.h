#pragma once

#include "base/ZQInicializador.h"

struct _REG_CF_INF_VERSAOPS;

// Tells whether the files of a company, or of the terminal's replica, are in this build's layouts.
class CCFConversaoFacade : public CZQInicializador {
public:
    void SetLocal(bool local) { m_local = local; }

    // Older files set ucNecessitaConversao; newer ones fail with Msg::VersaoIncompativel. When only the version of the
    // whole differs, it is brought up to date, under CF_MARCA_MESTRE.
    [[nodiscard]] HRESULT LeVersao(_REG_CF_INF_VERSAOPS& informacao);

private:
    HRESULT OnInicializa() override { return S_OK; }
    HRESULT OnFinaliza() override { return S_OK; }

    bool m_local = false;
};
