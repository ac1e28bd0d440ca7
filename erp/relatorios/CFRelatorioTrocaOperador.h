#pragma once

#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/CFDadosTrocaOperador.h"
#include "erp/relatorios/CFRelatorioBase.h"

// The operator changes of the fiscal printers, with what was handed over per payment form as detail lines.
class CCFRelatorioTrocaOperador : public CCFRelatorioBase {
private:
    std::string GetComponente() const override { return "TRO"; }
    HRESULT CarregaDados() override;
    bool EhCampoSubordinado(uint16_t campo) const override { return campo > 200; }
    HRESULT AdicionaCampo(uint16_t campo, int32_t registro) override;
    HRESULT AdicionaCampoSubordinado(uint16_t campo, int32_t registro) override;

    HRESULT AdicionaTroca(const CCFDadosTrocaOperador& troca);
    // An empty name when the user cannot be read, so that the later columns keep their places.
    HRESULT AdicionaNomeUsuario(uint16_t campo, uint32_t usuario);

    CCFDadosFilial m_filial;
    CCFDadosEmissorECF m_ecf;
    CCFDadosTrocaOperador m_troca;
    CCFDadosTrocaOperadorPagto m_pagamento;
    bool m_camposFilial = false;
    bool m_camposECF = false;
};
