#pragma once

#include <QCheckBox>
#include <optional>
#include <string>

#include "ui/fiscal/livros/CFDialogoLivroFiscal.h"
#include "ui/framework/controles/CFComboBox.h"

struct _REG_CF_PARAMETROS_COTEPE_0908PS;

// The SPED Fiscal file (Ato COTEPE/ICMS 09/08) of a branch and period, signed; or, in its record-1600 mode, the file
// of record 1600, in the standard layout or in the KR layout. A failed generation is fatal.
class CCFSpedFiscalDlg : public CCFDialogoLivroFiscal {
public:
    CCFSpedFiscalDlg();

    // Before the dialog opens.
    void SetSped1600(bool sped1600) { m_sped1600 = sped1600; }
    bool GetSped1600() const { return m_sped1600; }

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    bool Valida();
    // The file's name; none after a refusal or failure, whose reason is in the connection.
    std::optional<std::string> Gera(const _REG_CF_PARAMETROS_COTEPE_0908PS& parametros);

    CCFComboBox m_perfil, m_finalidade;
    QCheckBox m_leiauteKR;
    bool m_sped1600 = false;
};
