#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include "data/records/mestre/CFDadosMestre.h"
#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/dialogo/CFTabDialog.h"
#include "ui/framework/dialogo/CFVinculoPagina.h"

// The page "Balança" of the general properties: whether the back-office scale is used, and how the bar codes of its
// labels are read. While the scale is not used the stored bar-code settings are neither shown nor changed. It edits
// the master record that SetDados gives it.
class CCFPropriedadesTabBalancaDlg : public CCFTabDialog {
public:
    CCFPropriedadesTabBalancaDlg();

    void SetDados(CCFDadosMestre* mestre);
    // The control whose value its field can't hold, null when all were stored.
    QWidget* GetDados();

    CCFEditValor& GetDigitosCodigo() { return m_digitosCodigo; }
    CCFEditValor& GetDigitosInformacao() { return m_digitosInformacao; }
    CCFEditValor& GetDecimais() { return m_decimais; }

protected:
    bool OnInitDialog() override;

private:
    QCheckBox m_utiliza{ParaQt("Utiliza Balança Retaguarda")};
    // Digits whose leading zeros count, so a text box rather than a number; 3 are stored.
    CCFEdit m_identificador{3, CCFEdit::Estilo::SomenteDigitos};
    CCFEditValor m_verificadores;
    CCFEditValor m_digitosCodigo;
    QRadioButton m_numerico{ParaQt("Numérico")};
    QRadioButton m_alfanumerico{ParaQt("Alfanumérico")};
    CCFEditValor m_digitosInformacao;
    CCFEditValor m_decimais;
    QRadioButton m_valor{ParaQt("Valor")};
    QRadioButton m_peso{ParaQt("Peso")};
    CCFVinculoPagina<_REG_CF_MESTREPS> m_vinculoUso;
    // Shown and stored only while the scale is used.
    CCFVinculoPagina<_REG_CF_MESTREPS> m_vinculoCodigo;
    CCFDadosMestre* m_mestre = nullptr;
};
