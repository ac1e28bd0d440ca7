#pragma once

#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "erp/relatorios/CFRelatorioBase.h"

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
    HRESULT LeParticipantes(const CCFDadosCupom& cupom);
    void LimpaDocumento();

    CCFDadosCupom m_cupom;
    CCFDadosEmissorECF m_ecf;
    CCFDadosFilial m_filial;
    CCFDadosVendedor m_vendedor;
    CCFDadosCliente m_cliente;
    CCFDadosFormaPagto m_formaPagto;
    CCFDadosCupomTEF m_tef;
    bool m_camposECF = false;
    bool m_camposFilial = false;
    bool m_camposVendedor = false;
    bool m_camposCliente = false;
};
