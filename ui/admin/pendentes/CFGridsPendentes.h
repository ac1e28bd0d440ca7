#pragma once

#include <map>
#include <string>

#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/CFDadosCupomCheque.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/CFDadosTrocaOperador.h"
#include "ui/framework/grades/CFGridConsulta.h"

// The grids of what a terminal's local base has not yet sent to the server. Each is only its table of columns.
struct CCFGridCuponsFiscaisPendentes : CCFGridLista<CCFDadosCupom> {
    CCFGridCuponsFiscaisPendentes();
};
struct CCFGridMovtCaixaPendentes : CCFGridLista<CCFDadosCupomMovimentoCaixa> {
    CCFGridMovtCaixaPendentes();
};
struct CCFGridChequesRetiradosPendentes : CCFGridLista<CCFDadosChequeRecebido> {
    CCFGridChequesRetiradosPendentes();
};
struct CCFGridLogCOOPendentes : CCFGridLista<CCFDadosControleEmissorECF> {
    CCFGridLogCOOPendentes();
};
struct CCFGridMapaResumoPendentes : CCFGridLista<CCFDadosMapaResumo> {
    CCFGridMapaResumoPendentes();
};

// Names the users on the grid's connection; a user that can't be read has an empty name. Each is read once.
class CCFGridTrocaOperadorPendente : public CCFGridLista<CCFDadosTrocaOperador> {
public:
    CCFGridTrocaOperadorPendente();

private:
    const std::string& GetNomeUsuario(uint32_t usuario);

    std::map<uint32_t, std::string> m_nomes;
};
