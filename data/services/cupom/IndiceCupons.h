#pragma once

#include "data/files/CFArqRegistros.h"
#include "data/files/records/RegCupom.h"

// Finds a coupon of a day by printer and COO without reading the whole day, so that storing one costs the same at
// closing time as at opening time.
//
// The index lives in the process's memory and nothing depends on it: it is rebuilt whenever the file's length or time
// is not what this module left, and every hit is read back from the file. The caller holds the coupons' lock.
namespace IndiceCupons {

using Arquivo = CCFArqRegistros<REG_CF_CUPOM>;

// The twin of a manual invoice carries the invoice's number in place of a COO, so twins are a series of their own.
enum class Serie { Impressora, NotaManual };
Serie SerieDe(uint8_t origem);

// The first coupon that is not removed; position 0 for none.
[[nodiscard]] HRESULT Procura(Arquivo& cupons, Serie serie, uint32_t emissorECF, uint32_t coo, uint32_t& posicao,
                              REG_CF_CUPOM& reg);

// Appends when the position is 0, and otherwise replaces a record that exists.
[[nodiscard]] HRESULT Grava(Arquivo& cupons, uint32_t& posicao, const REG_CF_CUPOM& reg);

// Writes back a coupon that exists, as `lido` was read from it, with a few fields changed (RegravaAlterado).
[[nodiscard]] HRESULT Altera(Arquivo& cupons, uint32_t posicao, const REG_CF_CUPOM& lido, const REG_CF_CUPOM& alterado);

}  // namespace IndiceCupons
