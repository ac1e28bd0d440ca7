#pragma once

// How the report feeds find and read the coupons of their filters.

#include <functional>

#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"

class CCFBufferDados;
class CCFDadosCliente;
struct _REG_CF_FILTRO_REL_CUPONS_EMITIDOSPS;

namespace relatorio {

// The origins that the reports take: till, pre-sale, DAV, DAV-OS and manual note.
inline constexpr uint8_t kOrigensRelatorio = 0x57;
// Issued coupons and those that became an invoice.
inline constexpr uint8_t kSituacoesEmitidas = 5;

// The coupon search of the reports that take the filter of the coupons issued, of every situation.
_REG_CF_FILTRO_CUPOMPS FiltroCupons(const _REG_CF_FILTRO_REL_CUPONS_EMITIDOSPS& filtro);

// Finds the coupons of `filtro` and reads them, in batches of at most 500, with `leitura`; `trata` sees each in the
// order of the positions found. The first failure, of a read or of `trata`, ends the walk; so does a stop of whoever
// waits for the connection's work, before a coupon, with TrabalhoCancelado.
HRESULT ParaCadaCupom(CCFBufferDados& conexoes, const _REG_CF_FILTRO_CUPOMPS& filtro, uint32_t leitura,
                      const std::function<HRESULT(const CCFDadosCupom&)>& trata);

// A coupon without a registered customer may carry the customer's data; this fills `cliente` from its first entry, as
// far as the register's fields hold it. Nothing changes when the coupon carries none.
void ClienteDosDados(const CCFDadosCupom& cupom, CCFDadosCliente& cliente);

}  // namespace relatorio
