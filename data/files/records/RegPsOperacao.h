#pragma once

// Between the stored operation records and their interface records. Each overwrites the whole destination.
// Child lists, their counts and the seal are left to the caller.

#include "data/files/records/RegOperacao.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/CFDadosMonitoramentoSincronizacao.h"
#include "data/records/mestre/CFDadosTrocaOperador.h"
#include "data/records/mestre/CFDadosTrocaOperadorPagto.h"

// Where the entry is written decides cIntegradoBaseCentral: 0 in a terminal's replica, 1 on the server.
void PsToReg(const _REG_CF_CTRL_EMISSOR_ECFPS& ps, bool baseLocal, REG_CF_LOG_COO* reg);
void RegToPs(uint32_t posicao, const REG_CF_LOG_COO& reg, _REG_CF_CTRL_EMISSOR_ECFPS* ps);

void RegToPs(const REG_CF_MONITORAMENTO_SINCRONIZACAO& reg, _REG_CF_MONITORAMENTO_SINCRONIZACAOPS* ps);

void PsToReg(const _REG_CF_TROCA_OPERADORPS& ps, REG_CF_TROCA_OPERADOR* reg);
void RegToPs(uint64_t chave, const REG_CF_TROCA_OPERADOR& reg, _REG_CF_TROCA_OPERADORPS* ps);

void PsToReg(const _REG_CF_TROCA_OPERADOR_PAGTOPS& ps, REG_CF_TROCA_OPERADOR_PAGTO* reg);
void RegToPs(const REG_CF_TROCA_OPERADOR_PAGTO& reg, _REG_CF_TROCA_OPERADOR_PAGTOPS* ps);
