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
    // Stores the table and loads it again. A screen runs its commands by their keys, so a table in which two commands
    // of one screen share a combination is refused whole, naming both, and nothing is stored.
    HRESULT GravarTabelaAtalhos();

    // Gives each command of the screen that has no key its default, unless another command of the screen holds that
    // combination: that one stays without a key.
    void RestaurarAtalhosSemTecla(uint32_t tela);

    // To be changed in place, until the table is loaded or emptied. Null for a screen that it doesn't have.
    CCFArray<CCFDadosAtalho>* GetAtalhosTela(uint32_t tela);
    void Limpar() { m_tabela.clear(); }

private:
    // False, with the reason in the last error, when two commands of one screen share a combination.
    bool ValidaTeclasUnicas();
    void LembraPosicoes();

    std::map<uint32_t, CCFArray<CCFDadosAtalho>> m_tabela;
    // By screen and command: the stored position of each shortcut that this object has seen, kept across loads.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> m_posicoes;
};
