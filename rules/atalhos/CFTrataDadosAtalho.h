#pragma once

#include <map>

#include "data/records/CFArray.h"
#include "data/records/mestre/CFDadosAtalho.h"
#include "rules/CFTrataDados.h"

// The shortcuts of every screen, for editing.
class CCFTrataDadosAtalho : public CCFTrataDados {
public:
    // Every command of every screen, with its stored key. The commands are there even after a failure.
    HRESULT CarregarTabelaAtalhos();
    // Stores the table and loads it again.
    HRESULT GravarTabelaAtalhos();

    // To be changed in place, until the table is loaded or emptied. Null for a screen that it doesn't have.
    CCFArray<CCFDadosAtalho>* GetAtalhosTela(uint32_t tela);
    void Limpar() { m_tabela.clear(); }

private:
    std::map<uint32_t, CCFArray<CCFDadosAtalho>> m_tabela;
};
