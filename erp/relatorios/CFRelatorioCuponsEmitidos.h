#pragma once

#include "data/records/cupom/CFDadosCupomItem.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "erp/relatorios/CFRelatorioBase.h"
#include "erp/relatorios/DocumentoRelatorio.h"
#include "erp/relatorios/FiltroItens.h"

// The fiscal coupons of a period with their items: the first item travels in the coupon's record, the others as its
// detail lines (or as records of their own, repeating the coupon, when the generator takes no detail lines). Cancelled
// coupons and items are listed like the others.
class CCFRelatorioCuponsEmitidos : public CCFRelatorioBase {
private:
    std::string GetComponente() const override { return "CFE"; }
    HRESULT CarregaDados() override;
    bool EhCampoSubordinado(uint16_t campo) const override { return campo > 200; }
    HRESULT AdicionaCampo(uint16_t campo, int32_t registro) override;
    HRESULT AdicionaCampoSubordinado(uint16_t campo, int32_t registro) override;

    // Which groups of fields were chosen, and so which registers are read.
    HRESULT VerificaCamposEscolhidos();
    HRESULT AdicionaCupom(const CCFDadosCupom& cupom);
    void LimpaDados();
    void LimpaItem();

    relatorio::DocumentoRelatorio m_documento;
    CCFDadosPVDAV m_pvdav;
    CCFDadosCupomItem m_item;
    CCFDadosProdutoServico m_produto;
    CCFDadosUnidadeMedida m_unidade;
    relatorio::GruposDocumento m_grupos;
    bool m_campoCondicao = false;
    bool m_campoPVDAV = false;
    bool m_camposItem = false;
    CFiltroItens m_filtroItens;
};
