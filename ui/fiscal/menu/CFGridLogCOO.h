#pragma once

#include "data/records/CFArray.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "ui/framework/grades/CFGridConsulta.h"

// Lists entries of the COO log, one row for each element of its own list, in list order. Its owner fills the list
// and then reloads the grid with OnCarregarArray.
class CCFGridLogCOO : public CCFGridLista<CCFDadosControleEmissorECF> {
public:
    CCFGridLogCOO();

    CCFArray<CCFDadosControleEmissorECF>* GetListaDados() { return &m_lista; }
    // Empties the display; the list stays as it is.
    void Limpar() { SetQuantidadeLinhas(0); }

private:
    CCFArray<CCFDadosControleEmissorECF> m_lista;
};
