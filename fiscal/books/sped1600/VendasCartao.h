#pragma once

#include <string>

#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "fiscal/books/sped/Cartoes.h"

// The card sales of a branch's period, for record 1600 of the SPED file and for the record-1600 files: what was paid by
// card for every sale that the SPED file declares. That is the payments of the coupons that a printer issued and that
// stand, by movement date, as their reductions; of the consumer notes of the manual-sale and coupon screens that
// stand, by emission date; and the instalments of the invoices that stand. Cancelled coupons and NFC-e are out. False
// with the reason in the connection's last error.
bool SomaVendasCartao(CCFBufferDados& dados, const CCFDadosFilial& filial,
                      const _REG_CF_PARAMETROS_COTEPE_0908PS& parametros, TotaisCartoes& totais);

// What names the record-1600 files of a period, so that each period has files of its own and none is replaced by
// another's: "mmyyyy" for a whole month, "mmyyyy_mmyyyy" for whole months from the first to the last, and
// "ddmmyyyy_ddmmyyyy" for any other period.
std::string PeriodoDoNome(uint32_t dataInicial, uint32_t dataFinal);
