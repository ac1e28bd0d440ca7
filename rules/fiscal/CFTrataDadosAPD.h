#pragma once

#include "base/dates/CFDataEx.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "rules/CFTrataDados.h"

// What has been sent to the tax office for one fiscal printer: its last Z reduction and its branch's last stock month.
class CCFTrataDadosAPD : public CCFTrataDados {
public:
    void LimpaDados();
    // Selects the printer and reads both values. A failure leaves 0 in those that were not read.
    HRESULT SetPonteiroECF(uint32_t ulPonteiroECF);
    // Records both, even when they go back, and reads them again.
    HRESULT GravaPendencias(CCFDataEx periodo, uint32_t crz);

    const CCFDadosEmissorECF& GetDadosEmissorECF() const { return m_emissor; }
    CCFDataEx GetPeriodoUltimoEnvioEstoque() const { return m_periodoEstoque; }
    uint32_t GetContadorUltimoEnvioReducaoZ() const { return m_crz; }

private:
    CCFDadosEmissorECF m_emissor;
    CCFDataEx m_periodoEstoque;
    uint32_t m_crz = 0;
};
