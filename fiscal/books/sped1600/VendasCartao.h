#pragma once

#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "fiscal/books/sped/Cartoes.h"

// The card sales of a branch's period, for the two files of record 1600: the payments of the coupons that a printer
// issued and that stand (cancelled ones, NFC-e and those typed on the manual-sale screen are out), by movement date,
// and the instalments of the invoices that stand. False with the reason in the connection's last error.
bool SomaVendasCartao(CCFBufferDados& dados, const CCFDadosFilial& filial,
                      const _REG_CF_PARAMETROS_COTEPE_0908PS& parametros, TotaisCartoes& totais);
