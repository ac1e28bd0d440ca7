#pragma once

// The children and texts of a pre-sale or DAV, in the month that the table has open.

#include "data/files/Tabelas.h"
#include "data/records/pvdav/CFDadosPVDAV.h"

// Appends them all and points `reg` to them. They are on the disk when this returns, so `reg` may be written.
[[nodiscard]] HRESULT GravaAgregacoes(const _REG_CF_PVDAVPS& documento, REG_CF_PVDAV& reg, CCFArqBufferPVDAV& tabela);

// Reads those that `tipoLeitura` (LeituraPVDAV) names.
[[nodiscard]] HRESULT LeAgregacoes(const REG_CF_PVDAV& reg, _REG_CF_PVDAVPS* documento, uint16_t tipoLeitura,
                                   CCFArqBufferPVDAV& tabela);
