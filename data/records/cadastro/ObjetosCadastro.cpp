/*
 * Expands CF_DEFINE_OBJETO once for each of five register classes; plain CCFDadosReg wrappers such
 * as CCFDadosVendedor have no line here.
 */
#include "data/records/DefineObjeto.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosEquipamento.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/cadastro/CFDadosPosicaoFinanceira.h"

CF_DEFINE_OBJETO(CCFDadosPosicaoFinanceira);
CF_DEFINE_OBJETO(CCFDadosCondicaoPagto);
CF_DEFINE_OBJETO(CCFDadosEmissorECF);
CF_DEFINE_OBJETO(CCFDadosEquipamento);
CF_DEFINE_OBJETO(CCFDadosMarcaModelo);
