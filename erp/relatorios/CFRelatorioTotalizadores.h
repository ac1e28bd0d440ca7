#pragma once

#include <string>

#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "erp/relatorios/CFRelatorioBase.h"

// The cash movements (opening, supply, withdrawals) and the amounts received per payment form, with the change given,
// grouped per fiscal printer, branch and day. In a group the movements come first, then the forms, each in the order
// found; the groups come in order of printer, branch and day.
class CCFRelatorioTotalizadores : public CCFRelatorioBase {
public:
    // One line of the report.
    struct REG_RELATORIO {
        CCFDadosFilial filial;
        CCFDadosEmissorECF ecf;
        uint32_t data = 0;
        std::string texto;
        CURRENCY valorEntrada = 0;
        CURRENCY valorSaida = 0;
    };

private:
    std::string GetComponente() const override { return "TOT"; }
    HRESULT CarregaDados() override;
    bool EhCampoSubordinado(uint16_t campo) const override { return campo > 200; }
    HRESULT AdicionaCampo(uint16_t campo, int32_t registro) override;
    HRESULT AdicionaCampoSubordinado(uint16_t campo, int32_t registro) override;

    // The printer, and its branch, as far as their fields are chosen.
    HRESULT LeECF(uint32_t ecf, REG_RELATORIO& linha);

    REG_RELATORIO m_linha;
    bool m_camposFilial = false;
    bool m_camposECF = false;
    bool m_camposMovimento = false;
};
