#pragma once

#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "erp/relatorios/CFRelatorioBase.h"
#include "erp/relatorios/DocumentoRelatorio.h"

// The card (TEF) payments of the coupons of a period: one row per card entry of a payment, the first under the coupon's
// fields and the others as its detail lines. A coupon without a card entry gives no row; without a payment-form or card
// field chosen the report has none.
class CCFRelatorioTransacoesTEF : public CCFRelatorioBase {
private:
    std::string GetComponente() const override { return "TEF"; }
    HRESULT CarregaDados() override;
    bool EhCampoSubordinado(uint16_t campo) const override { return campo > 200; }
    HRESULT AdicionaCampo(uint16_t campo, int32_t registro) override;
    HRESULT AdicionaCampoSubordinado(uint16_t campo, int32_t registro) override;

    HRESULT AdicionaCupom(const CCFDadosCupom& cupom);

    relatorio::DocumentoRelatorio m_documento;
    CCFDadosFormaPagto m_formaPagto;
    CCFDadosCupomTEF m_tef;
    relatorio::GruposDocumento m_grupos;
};
