#pragma once

// The ERP's users and customers as stored records, for the import and for the live questions. The target is zeroed
// first; its positions and its seal are left to whoever stores it.

#include "erp/records/CFDFDadosCliente.h"
#include "erp/records/CFDFDadosUsuario.h"

struct REG_CF_CLIENTE;
struct REG_CF_USUARIO;

void DadosToReg(const CCFDFDadosUsuario& dados, REG_CF_USUARIO* destino);
void DadosToReg(const CCFDFDadosCliente& dados, REG_CF_CLIENTE* destino);
