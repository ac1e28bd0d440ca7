#pragma once

// Between the stored shortcuts and export layouts and their interface records. Each overwrites the whole destination.
// Child lists and their counts are left to the caller.

#include "data/files/records/RegAtalho.h"
#include "data/files/records/RegExportacao.h"
#include "data/records/exportacao/CFDadosExportacao.h"
#include "data/records/exportacao/CFDadosExportacaoCampo.h"
#include "data/records/exportacao/CFDadosExportacaoCategoria.h"
#include "data/records/mestre/CFDadosAtalho.h"

void PsToReg(const _REG_CF_ATALHOPS& ps, REG_CF_ATALHO* reg);
void RegToPs(uint32_t posicao, const REG_CF_ATALHO& reg, _REG_CF_ATALHOPS* ps);

void PsToReg(const _REG_CF_EXPORTACAOPS& ps, REG_CF_EXPORTACAO* reg);
void RegToPs(uint32_t posicao, const REG_CF_EXPORTACAO& reg, _REG_CF_EXPORTACAOPS* ps);

void PsToReg(const _REG_CF_EXPORTACAO_CAMPOPS& ps, REG_CF_EXPORTACAO_CAMPO* reg);
void RegToPs(const REG_CF_EXPORTACAO_CAMPO& reg, _REG_CF_EXPORTACAO_CAMPOPS* ps);

void PsToReg(const _REG_CF_EXPORTACAO_CATEGORIAPS& ps, REG_CF_EXPORTACAO_CATEGORIA* reg);
void RegToPs(const REG_CF_EXPORTACAO_CATEGORIA& reg, _REG_CF_EXPORTACAO_CATEGORIAPS* ps);
