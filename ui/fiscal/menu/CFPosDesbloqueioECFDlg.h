#pragma once

#include <QPlainTextEdit>

#include "base/Tipos.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/dialogo/CFDialogEx.h"

class CCFAcessoECF;
class CCFDadosControleEmissorECF;

// Shows side by side the last entry of the COO log and what the printer now says, after the data were blocked because
// the two differ. It compares nothing itself.
class CCFPosDesbloqueioECFDlg : public CCFDialogEx {
public:
    CCFPosDesbloqueioECFDlg();

    // The entry stays the opener's, and must outlive the dialog.
    void SetControle(const CCFDadosControleEmissorECF* ultimo) { m_ultimo = ultimo; }
    void SetGrandeTotalImpressora(CURRENCY grandeTotal) { m_grandeTotalImpressora = grandeTotal; }
    void SetUltimoCOOImpressora(uint32_t coo) { m_cooImpressora = coo; }

    // What the printer access shows a divergence with: the dialog for the access's company, on its connection.
    static void Exibe(CCFAcessoECF& acesso, const CCFDadosControleEmissorECF& ultimo, CURRENCY grandeTotalImpressora,
                      uint32_t cooImpressora);

protected:
    bool OnInitDialog() override;

private:
    QPlainTextEdit m_texto;
    CCFEditValor m_grandeTotalLog{2}, m_cooLog{0}, m_grandeTotalImpressoraEdit{2}, m_cooImpressoraEdit{0};
    const CCFDadosControleEmissorECF* m_ultimo = nullptr;
    CURRENCY m_grandeTotalImpressora = 0;
    uint32_t m_cooImpressora = 0;
};
