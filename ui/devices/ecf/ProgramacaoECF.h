#pragma once

#include <string>

#include "data/records/CFArray.h"
#include "data/records/cadastro/CFDadosEmissorECFAliquota.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "printer/RegistrosImpressora.h"

// How the registers' rates and forms of payment compare with those that a fiscal printer holds.

// The name by which the printer knows the form, before it is cut to the printer's limit.
std::string GetNomeNaImpressora(const CCFDadosFormaPagto& forma);
// Whether the form is to be programmed as one that takes a bound receipt.
bool EhFormaVinculada(const CCFDadosFormaPagto& forma);

CCFArray<CCFDadosEmissorECFAliquota> GetAliquotasNaoProgramadas(
    const CCFArray<CCFDadosEmissorECFAliquota>& cadastradas, const CCFArray<CCFDadosEmissorECFAliquota>& programadas);

// One form for each name that is missing.
CCFArray<CCFDadosFormaPagto> GetFormasNaoProgramadas(const CCFArray<CCFDadosFormaPagto>& cadastradas,
                                                     const REG_PXPRINT_LISTA_FORMA_PAGAMENTO& programadas,
                                                     uint32_t tamanhoMaximoNome);
