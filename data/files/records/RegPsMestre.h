#pragma once

// Between the stored settings and their interface records. Sealing is left to the writer.

#include "data/files/records/RegMestre.h"
#include "data/records/mestre/CFDadosCredenciamentoPAF.h"
#include "data/records/mestre/CFDadosLimiteDesconto.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreAuxiliar.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"

// ---- These write over the record as it was read: what has no counterpart keeps its value

// The date and time of the last automatic update are only read out.
void PsToReg(const _REG_CF_MESTREPS& ps, REG_CF_MESTRE* reg);
void RegToPs(const REG_CF_MESTRE& reg, _REG_CF_MESTREPS* ps);

void PsToReg(const _REG_CF_MESTRE_AUXILIARPS& ps, REG_CF_MESTRE_AUXILIAR* reg);
void RegToPs(const REG_CF_MESTRE_AUXILIAR& reg, _REG_CF_MESTRE_AUXILIARPS* ps);

// ulDataInicioOperacaoECF is only read out. The discount limits and their count are left to the caller.
void PsToReg(const _REG_CF_MESTRE_FILIALPS& ps, REG_CF_MESTRE_FILIAL* reg);
void RegToPs(const REG_CF_MESTRE_FILIAL& reg, _REG_CF_MESTRE_FILIALPS* ps);

// ---- These overwrite the whole destination

void PsToReg(const _REG_CF_LIMITE_DESCONTOPS& ps, REG_CF_LIMITE_DESCONTO* reg);
void RegToPs(const REG_CF_LIMITE_DESCONTO& reg, _REG_CF_LIMITE_DESCONTOPS* ps);

void PsToReg(const _REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS& ps, REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELA* reg);
void RegToPs(const REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELA& reg, _REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS* ps);

void RegToPs(const REG_CF_CREDENCIAMENTO_PAF& reg, _REG_CF_CODIGO_PAFPS* ps);
