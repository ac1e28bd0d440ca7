#pragma once

#include <compare>
#include <map>

#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "erp/relatorios/CFRelatorioBase.h"
#include "erp/relatorios/FiltroItens.h"

// The items sold in a period that were not cancelled, summed over the dimensions whose fields were chosen (day, branch,
// printer, vendor, customer, product, CFOP). Each sum is one record; the report has no detail lines. Lines come in
// order of their dimensions.
class CCFRelatorioTotalVendas : public CCFRelatorioBase {
public:
    struct REG_KEY {
        uint32_t dia = 0;
        uint32_t filial = 0;
        uint32_t ecf = 0;
        uint32_t vendedor = 0;
        uint32_t cliente = 0;
        uint32_t produto = 0;
        // Of a coupon without a registered customer.
        std::string cnpjCpf;
        std::string nome;
        std::string cfop;

        auto operator<=>(const REG_KEY&) const = default;
    };
    struct REG_SUBORDINADOS {
        CURRENCY quantidade = 0;
        CURRENCY precoMedio = 0;
        CURRENCY desconto = 0;
        CURRENCY acrescimo = 0;
        CURRENCY valorFinal = 0;
        CURRENCY totalItens = 0;
        std::string cfop;  // of the last item added

        // Adds an item; the average price is weighted by the items' totals, and stays when they sum to 0.
        void Soma(const _REG_CF_CUPOM_ITEMPS& item);
    };

private:
    std::string GetComponente() const override { return "TVE"; }
    HRESULT CarregaDados() override;
    HRESULT AdicionaCampo(uint16_t campo, int32_t registro) override;
    HRESULT AdicionaCampoSubordinado(uint16_t, int32_t) override { return S_OK; }

    void SomaCupom(const CCFDadosCupom& cupom);
    HRESULT AdicionaTotal(const REG_KEY& chave, const REG_SUBORDINADOS& total);

    std::map<REG_KEY, REG_SUBORDINADOS> m_totais;
    CFiltroItens m_filtroItens;
    // The line being sent.
    uint32_t m_data = 0;
    CCFDadosFilial m_filial;
    CCFDadosEmissorECF m_ecf;
    CCFDadosVendedor m_vendedor;
    CCFDadosCliente m_cliente;
    CCFDadosProdutoServico m_produto;
    CCFDadosUnidadeMedida m_unidade;
    REG_SUBORDINADOS m_total;
    bool m_dia = false, m_porFilial = false, m_porECF = false, m_porVendedor = false, m_porCliente = false,
         m_porProduto = false, m_porCFOP = false;
};
