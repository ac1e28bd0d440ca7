#pragma once

#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "erp/relatorios/CFRelatorioBase.h"

// The fiscal printers of a branch, each with the entries of its operation log in the period. With a log field chosen,
// a printer that logged nothing in the period is left out.
class CCFRelatorioLogCOO : public CCFRelatorioBase {
private:
    std::string GetComponente() const override { return "COO"; }
    HRESULT CarregaDados() override;
    bool EhCampoSubordinado(uint16_t campo) const override { return campo > 200; }
    HRESULT AdicionaCampo(uint16_t campo, int32_t registro) override;
    HRESULT AdicionaCampoSubordinado(uint16_t campo, int32_t registro) override;

    HRESULT AdicionaEntradas();

    CCFDadosEmissorECF m_ecf;
    CCFDadosControleEmissorECF m_entrada;
    bool m_camposRegistro = false;
    bool m_camposSubordinados = false;
};
