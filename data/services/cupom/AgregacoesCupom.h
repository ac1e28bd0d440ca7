#pragma once

// The children and texts of a coupon, in the day that the table has open.

#include "data/files/Tabelas.h"
#include "data/records/cupom/CFDadosCupom.h"

// Appends them all and points `reg` to them. They are on the disk when this returns, so `reg` may be written.
[[nodiscard]] HRESULT GravaAgregacoes(const _REG_CF_CUPOMPS& cupom, REG_CF_CUPOM& reg, CCFArqBufferCupom& tabela);

// Reads those that `tipoLeitura` (LeituraCupom) names.
[[nodiscard]] HRESULT LeAgregacoes(const REG_CF_CUPOM& reg, _REG_CF_CUPOMPS* cupom, uint32_t tipoLeitura,
                                   CCFArqBufferCupom& tabela);
