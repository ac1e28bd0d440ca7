#pragma once

#include "ui/devices/balanca/BibliotecaBalanca.h"
#include "ui/devices/serial/CFCombosSerial.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// The scale's settings, kept by the scale's library. "Testar" reads the stored settings, not those on the screen.
class CCFConfiguracaoBalancaCaixaDlg : public CCFDialogEx {
public:
    explicit CCFConfiguracaoBalancaCaixaDlg(QWidget* pai = nullptr);

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    void BuscaDados();
    // False, after telling why, when the settings were refused or could not be stored.
    bool GravaDados();
    bool DadosValidos(const REG_PXSCALE_CONFIGURACOES& configuracoes);
    void Testar();

    CCFComboBalanca m_modelo;
    CCFComboPortaCOM m_porta;
    CCFComboBitsPorSegundo m_bitsPorSegundo;
    CCFComboBitsDeDados m_bitsDeDados;
    CCFComboParidade m_paridade;
    CCFComboBitsDeParada m_bitsDeParada;
    CCFComboTimeout m_timeout;
};
