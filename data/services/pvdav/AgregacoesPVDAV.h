#pragma once

// The children and texts of a pre-sale or DAV, in the month that the table has open.

#include <map>

#include "data/files/Tabelas.h"
#include "data/records/pvdav/CFDadosPVDAV.h"

// Appends them all and points `reg` to them. They are on the disk when this returns, so `reg` may be written.
[[nodiscard]] HRESULT GravaAgregacoes(const _REG_CF_PVDAVPS& documento, REG_CF_PVDAV& reg, CCFArqBufferPVDAV& tabela);

// Reads those that `tipoLeitura` (LeituraPVDAV) names.
[[nodiscard]] HRESULT LeAgregacoes(const REG_CF_PVDAV& reg, _REG_CF_PVDAVPS* documento, uint16_t tipoLeitura,
                                   CCFArqBufferPVDAV& tabela);

// What a pre-sale holds of each product: the quantities of its product items that are not cancelled, those of a kit's
// lines in place of the kit's own. The stock moves only for lines that are products; the report of what is reserved
// takes a kit's lines whatever their kind.
enum class LinhasDoKit { Produtos, Todas };
std::map<uint32_t, CURRENCY> QuantidadesReservadas(const _REG_CF_PVDAVPS& documento, LinhasDoKit linhas);
