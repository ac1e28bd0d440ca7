#pragma once

#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "erp/relatorios/CFRelatorioBase.h"

// The daily summaries, one per fiscal printer and day, each with its ICMS and then its ISSQN totalisers as detail
// lines. Every field of the summary, its totals by kind included, is a record field.
class CCFRelatorioMapaResumo : public CCFRelatorioBase {
private:
    std::string GetComponente() const override { return "MAP"; }
    HRESULT CarregaDados() override;
    bool EhCampoSubordinado(uint16_t campo) const override { return campo > 300; }
    HRESULT AdicionaCampo(uint16_t campo, int32_t registro) override;
    HRESULT AdicionaCampoSubordinado(uint16_t campo, int32_t registro) override;

    HRESULT AdicionaMapa(const CCFDadosMapaResumo& mapa);

    CCFDadosFilial m_filial;
    CCFDadosEmissorECF m_ecf;
    CCFDadosMapaResumo m_mapa;
    CCFDadosMapaResumoTotalizador m_totalizador;
    bool m_camposFilial = false;
    bool m_camposECF = false;
    bool m_camposTotalizador = false;
};
