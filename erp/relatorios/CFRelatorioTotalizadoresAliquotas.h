#pragma once

#include <map>
#include <utility>

#include "base/dates/CFDataEx.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/relatorios/CFDadosRelTotalizadoresAliquotas.h"
#include "erp/relatorios/CFRelatorioBase.h"

// The final value of the items that were not cancelled, summed per fiscal printer and day by tax rate and situation.
// Printers and days come in order of day and printer position, and the rates of each in order of rate and situation.
class CCFRelatorioTotalizadoresAliquotas : public CCFRelatorioBase {
private:
    std::string GetComponente() const override { return "TAQ"; }
    HRESULT CarregaDados() override;
    bool EhCampoSubordinado(uint16_t campo) const override { return campo > 200; }
    HRESULT AdicionaCampo(uint16_t campo, int32_t registro) override;
    HRESULT AdicionaCampoSubordinado(uint16_t campo, int32_t registro) override;

    // (day, printer position) and (rate, tax situation).
    using ChaveCabecalho = std::pair<uint32_t, uint32_t>;
    using ChaveAliquota = std::pair<CURRENCY, uint8_t>;
    // The totals of one printer and day.
    using REG_CABECALHO = std::map<ChaveAliquota, CURRENCY>;

    HRESULT AdicionaCabecalho(const ChaveCabecalho& chave, const REG_CABECALHO& totais);

    CCFDadosEmissorECF m_ecf;
    CCFDadosFilial m_filial;
    CCFDataEx m_data;
    CCFDadosRelTotalizadoresAliquotas m_linha;
    bool m_camposECF = false;
    bool m_camposFilial = false;
    bool m_campoData = false;
    bool m_camposTotal = false;
};
