#pragma once

#include <map>

#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cupom/CFDadosCupomCheque.h"
#include "data/records/cupom/CFDadosCupomPagamento.h"
#include "erp/relatorios/CFRelatorioBase.h"
#include "erp/relatorios/DocumentoRelatorio.h"

// The fiscal coupons of a period with their payments, the forms of each payment, and the instalments and cheques of
// each form. Each level's first row travels in the row above it; the others are detail lines.
class CCFRelatorioPagamentosPorCupom : public CCFRelatorioBase {
private:
    std::string GetComponente() const override { return "PGT"; }
    HRESULT CarregaDados() override;
    bool EhCampoSubordinado(uint16_t campo) const override { return campo > 200; }
    HRESULT AdicionaCampo(uint16_t campo, int32_t registro) override;
    HRESULT AdicionaCampoSubordinado(uint16_t campo, int32_t registro) override;

    HRESULT AdicionaCupom(const CCFDadosCupom& cupom);
    HRESULT AdicionaPagamentos(const CCFDadosCupom& cupom);
    HRESULT AdicionaFormas(const CCFDadosCupomPagamento& pagamento);
    HRESULT AdicionaDetalhes(const CCFDadosCupomPagamento& pagamento, const CCFDadosCupomFormaPagamento& forma);
    // The coupon and its registers, which a detail line leaves empty; payment and form stay.
    void LimpaDados();
    // What one line of a form carries, which no later line may repeat.
    void LimpaDetalhe();
    void IniciaDetalhe(bool subordinada);

    relatorio::DocumentoRelatorio m_documento;
    // Instalment index (from 0) -> what is still to be allocated of it, for the payment being sent.
    std::map<uint32_t, CURRENCY> m_saldoParcelas;
    CCFDadosCupomPagamento m_pagamento;
    CCFDadosFormaPagto m_formaPagto;
    CCFDadosCupomFormaPagamento m_forma;
    CCFDadosCupomIndiceParcelaPagto m_indice;
    CCFDadosCupomParcela m_parcela;
    CCFDadosCupomCheque m_cheque;
    CURRENCY m_valorAlocado = 0;

    relatorio::GruposDocumento m_grupos;
    bool m_pagamentos = false, m_condicao = false, m_formas = false, m_parcelas = false, m_indices = false,
         m_cheques = false, m_tef = false;
};
