#pragma once

// How the tax books read a stored sale.

#include "base/Codigos.h"
#include "base/money/Moeda.h"
#include "data/records/cupom/CFDadosCupom.h"

// The sales that are declared as consumer sale notes, model 02. The printer's are kOrigensCupomFiscal.
inline constexpr uint8_t kOrigensNotaConsumidor = OrigemVenda::TelaRVM | OrigemVenda::TelaCupom;

// COD_SIT of a document.
enum class SituacaoDocumento : uint8_t { Regular = 0, Cancelado = 2, Denegado = 4, Inutilizado = 5 };

// Also a coupon that was cancelled to give way to an invoice, which is then what is taxed.
inline bool EstaCancelado(const CCFDadosCupom& cupom) {
    return (cupom.GetSituacao() & SituacaoCupom::Cancelado) != 0;
}

inline bool EstaCancelado(const CCFDadosCupomItem& item) {
    return item.GetSituacaoItem() == SituacaoItem::Cancelado;
}

// The rate, in per cent, becomes a factor of four decimals before it multiplies. The result keeps four too.
inline CURRENCY AplicaAliquota(CURRENCY valor, CURRENCY aliquota) {
    return MultiplicaCY(valor, DoubleParaCY(CYParaDouble(aliquota) / 100));
}
