#pragma once

#include <QCheckBox>
#include <array>

#include "data/records/mestre/CFDadosMestre.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/dialogo/CFTabDialog.h"
#include "ui/framework/dialogo/CFVinculoPagina.h"

// The page "Importação de Registros" of the general properties: whether the registers are imported from the ERP on
// their own, how often, and which. It edits the master record that SetDados gives it; the bits of registers that have
// no box are stored as 0.
class CCFPropriedadesTabImportacaoTalvo : public CCFTabDialog {
public:
    CCFPropriedadesTabImportacaoTalvo();

    void SetDados(CCFDadosMestre* mestre);
    void GetDados();

    CCFEditValor& GetMinutos() { return m_minutos; }
    QCheckBox& GetPrimeiroCadastro() { return m_cadastros[1]; }

protected:
    bool OnInitDialog() override;

private:
    // Off, it empties the interval and the registers, and both are disabled.
    void HabilitaCamposImportacao(bool habilita);

    QCheckBox m_habilita{ParaQt("Habilitar importação automática de registros")};
    CCFEditValor m_minutos;
    // In the order of their bits, as kCadastros lists them.
    std::array<QCheckBox, 13> m_cadastros;
    CCFVinculoPagina<_REG_CF_MESTREPS> m_vinculo;
    CCFDadosMestre* m_mestre = nullptr;
};
