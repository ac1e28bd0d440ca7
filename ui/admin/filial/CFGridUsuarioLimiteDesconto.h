#pragma once

#include "data/records/mestre/CFDadosLimiteDesconto.h"
#include "ui/framework/grades/CFGridConsulta.h"

// The users' exceptions to a branch's discount limit, one row for each in list order. The user's nickname and name
// come from the connection's cache of users; a read that fails is fatal.
class CCFGridUsuarioLimiteDesconto : public CCFGridLista<CCFDadosLimiteDesconto> {
public:
    CCFGridUsuarioLimiteDesconto();

    std::string GetTextoCelula(int32_t registro, int coluna) override;
};
