#pragma once

#include "data/records/cadastro/CFDadosEmissorECFAliquota.h"
#include "ui/framework/grades/CFGridConsulta.h"

// Tax rates: their kind, their value and the printer's code for them.
struct CCFGridAliquotaEmissorECF : CCFGridLista<CCFDadosEmissorECFAliquota> {
    CCFGridAliquotaEmissorECF();
};
